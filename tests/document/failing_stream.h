#pragma once
// A real stdio stream (glibc's fopencookie) that hands out the given bytes and then fails the
// next read with a system error, as a disk or network file system does part-way through a file.
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace zv::test {

class FailingStream {
 public:
  FailingStream(std::string bytes, int error) : bytes_(std::move(bytes)), error_(error) {
    cookie_io_functions_t functions{};
    functions.read = &FailingStream::Read;
    stream_ = fopencookie(this, "rb", functions);
  }
  ~FailingStream() {
    if (stream_) std::fclose(stream_);
  }
  FailingStream(const FailingStream&) = delete;
  FailingStream& operator=(const FailingStream&) = delete;

  std::FILE* Stream() const { return stream_; }

 private:
  static ssize_t Read(void* cookie, char* buffer, std::size_t size) {
    auto* self = static_cast<FailingStream*>(cookie);
    std::size_t n = std::min(size, self->bytes_.size() - self->at_);
    if (n == 0) {
      errno = self->error_;
      return -1;
    }
    std::memcpy(buffer, self->bytes_.data() + self->at_, n);
    self->at_ += n;
    return static_cast<ssize_t>(n);
  }

  std::string bytes_;
  std::size_t at_ = 0;
  int error_;
  std::FILE* stream_ = nullptr;
};

}  // namespace zv::test
