#include "platform/file/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace zv {

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() { Abandon(); }

std::FILE* AtomicFile::Open() {
  Abandon();
  std::string pattern = path_ + ".XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd < 0) return nullptr;
  // Keep the permissions of the file being replaced; a new file gets the usual 0666 & ~umask.
  struct stat old {};
  if (stat(path_.c_str(), &old) == 0) {
    fchmod(fd, old.st_mode & 07777);
  } else {
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
  }
  file_ = fdopen(fd, "wb");
  if (!file_) {
    close(fd);
    unlink(pattern.c_str());
    return nullptr;
  }
  tempPath_ = pattern;
  return file_;
}

bool AtomicFile::Commit() {
  if (!file_) return false;
  bool ok = !std::ferror(file_) && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
  ok = (std::fclose(file_) == 0) && ok;
  file_ = nullptr;
  if (ok && std::rename(tempPath_.c_str(), path_.c_str()) == 0) {
    tempPath_.clear();
    return true;
  }
  Abandon();
  return false;
}

void AtomicFile::Abandon() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!tempPath_.empty()) {
    unlink(tempPath_.c_str());
    tempPath_.clear();
  }
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
  AtomicFile file(path);
  std::FILE* out = file.Open();
  if (!out) return false;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) return false;
  return file.Commit();
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  std::string data;
  char chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0) data.append(chunk, n);
  bool ok = !std::ferror(in);
  std::fclose(in);
  if (ok) bytes.swap(data);
  return ok;
}

}  // namespace zv
