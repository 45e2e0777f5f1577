/*
 * Converts bytes to and from Base64 text. Encoding packs each three bytes into four alphabet
 * characters and pads a short last group with '='. Decoding looks each character up in a table
 * built once and turns each four characters back into up to three bytes.
 */
#include "net/base64.h"

#include <array>

namespace zv {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotInAlphabet = -1;

// Maps every byte value to its index in kAlphabet, or to kNotInAlphabet; the table is built on the
// first call and reused after that.
const std::array<int, 256>& DecodingTable() {
  static const std::array<int, 256> table = [] {
    std::array<int, 256> t{};
    t.fill(kNotInAlphabet);
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = i;
    return t;
  }();
  return table;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Only the last group may hold one or two bytes; e.g. 4 bytes make groups of 3 and 1, and the
    // one-byte group ends in "==".
    const std::size_t count = bytes.size() - i < 3 ? bytes.size() - i : 3;
    unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
    if (count > 1) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (count > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += count > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    text += count > 2 ? kAlphabet[group & 63] : '=';
  }
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  const std::array<int, 256>& table = DecodingTable();
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int padding = 0;
    // Padding is looked for only in the last group; an '=' anywhere else is not in the table and
    // fails the decode.
    if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
    unsigned group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const int value = k < 4u - padding ? table[static_cast<unsigned char>(text[i + k])] : 0;
      if (value == kNotInAlphabet) return std::nullopt;
      group = group << 6 | static_cast<unsigned>(value);
    }
    bytes += static_cast<char>(group >> 16);
    if (padding < 2) bytes += static_cast<char>(group >> 8 & 0xFF);
    if (padding < 1) bytes += static_cast<char>(group & 0xFF);
  }
  return bytes;
}

}  // namespace zv
