#pragma once
// Base64 with the standard alphabet "A–Z a–z 0–9 + /", "=" padding and no line breaks: the wire
// form of an uploaded lyric.
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// 4 × ceil(n / 3) characters for n bytes.
std::string EncodeBase64(std::string_view bytes);

// The bytes of a Base64 text, or nullopt when it is not one: a length that is not a multiple of
// four, a character outside the alphabet, or padding anywhere but in the last one or two places.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace zv
