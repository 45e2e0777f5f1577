/*
 * Moves bytes between a FILE and the editor through EditStreamCallback functions. The default
 * producer and consumer wrap fread and fwrite. ReadThroughProducer pulls pieces into a stack
 * buffer and hands each to `take` until an empty answer arrives. WriteThroughConsumer pushes a
 * string in request-sized slices.
 */
#include "editor/edit_stream.h"

#include <algorithm>

namespace zv {

int DefaultProducer(std::FILE* file, char* buffer, long count, long* transferred) {
  *transferred = static_cast<long>(std::fread(buffer, 1, static_cast<std::size_t>(count), file));
  // A read error is reported only after the count read so far is stored; end of file alone still
  // returns 0.
  return std::ferror(file) ? 1 : 0;
}

int DefaultConsumer(std::FILE* file, char* buffer, long count, long* transferred) {
  *transferred = static_cast<long>(std::fwrite(buffer, 1, static_cast<std::size_t>(count), file));
  // A short write still returns 0. WriteThroughConsumer catches it through the count instead.
  return 0;
}

bool ReadThroughProducer(const EditStreamCallback& producer, std::FILE* file,
                         const std::function<void(std::string_view piece)>& take) {
  char buffer[kStreamRequestBytes];
  for (;;) {
    long transferred = 0;
    if (producer(file, buffer, kStreamRequestBytes, &transferred) != 0) return false;
    // A negative count becomes 0 and so ends the read as a success.
    transferred = std::clamp(transferred, 0L, kStreamRequestBytes);
    if (transferred == 0) return true;
    take(std::string_view(buffer, static_cast<std::size_t>(transferred)));
  }
}

bool WriteThroughConsumer(const EditStreamCallback& consumer, std::FILE* file, std::string bytes) {
  // Bytes of 2.5 times the request size go out as two full slices and a half slice. An empty
  // string calls the consumer zero times and returns true.
  for (std::size_t at = 0; at < bytes.size(); at += kStreamRequestBytes) {
    long count = static_cast<long>(std::min<std::size_t>(kStreamRequestBytes, bytes.size() - at));
    long transferred = 0;
    // `bytes` is taken by value so a non-const char pointer can be handed to the callback.
    if (consumer(file, &bytes[at], count, &transferred) != 0 || transferred != count) return false;
  }
  return true;
}

}  // namespace zv
