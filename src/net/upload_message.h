#pragma once
// The message of a lyric upload, before its Base64 wire form:
// "2%09S:artist|M:title|A:album|LRC:content", every line break of it written as "<br>".
// All texts are ANSI bytes (GBK) and travel without any other escaping.
#include <optional>
#include <string>
#include <string_view>

namespace zv {

struct UploadFields {
  std::string artist;
  std::string title;
  std::string album;
};

// The message for the fields and the lyric file's bytes. Each text ends at its first zero
// byte, as a C string would.
std::string ComposeUploadMessage(const UploadFields& fields, std::string_view lyric);

// Every CR LF pair, then every remaining CR, then every remaining LF becomes "<br>".
std::string ReplaceLineBreaks(std::string_view text);

// The message for the lyric file at `path`, or nullopt when the path is empty or the file
// cannot be read (nothing is then uploaded).
std::optional<std::string> ComposeUploadMessageFromFile(const std::string& path, const UploadFields& fields);

}  // namespace zv
