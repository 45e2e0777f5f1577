#pragma once
// Moving the editor text through the rich-edit stream callbacks.
#include <string>

#include "lyric/lyric_buffer.h"

namespace zv {

// Reads up to the requested count from the file.
int DefaultProducer(std::FILE* file, char* buffer, long count, long* transferred);
// Writes the whole block to the file; the count written is what fwrite managed.
int DefaultConsumer(std::FILE* file, char* buffer, long count, long* transferred);

// Collects what the producer supplies, kStreamRequestBytes at a time, until it answers with 0
// bytes; a count above the request is taken as the request. False when the producer fails
// (answers non-zero).
bool ReadThroughProducer(const EditStreamCallback& producer, std::FILE* file, std::string& bytes);
// Hands `bytes` to the consumer kStreamRequestBytes at a time. False when the consumer fails or
// takes less than it was given.
bool WriteThroughConsumer(const EditStreamCallback& consumer, std::FILE* file, std::string bytes);

}  // namespace zv
