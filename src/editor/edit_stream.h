#pragma once
// Moving the editor text through the rich-edit stream callbacks.
#include <functional>
#include <string_view>

#include "lyric/lyric_buffer.h"

namespace zv {

// Reads up to the requested count from the file.
int DefaultProducer(std::FILE* file, char* buffer, long count, long* transferred);
// Writes the whole block to the file; the count written is what fwrite managed.
int DefaultConsumer(std::FILE* file, char* buffer, long count, long* transferred);

// Hands each piece the producer supplies to `take`, asking for kStreamRequestBytes at a time,
// until it answers with 0 bytes; a count above the request is taken as the request. False when
// the producer fails (answers non-zero).
bool ReadThroughProducer(const EditStreamCallback& producer, std::FILE* file,
                         const std::function<void(std::string_view piece)>& take);
// Hands `bytes` to the consumer kStreamRequestBytes at a time. False when the consumer fails or
// takes less than it was given.
bool WriteThroughConsumer(const EditStreamCallback& consumer, std::FILE* file, std::string bytes);

}  // namespace zv
