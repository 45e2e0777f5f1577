#include "platform/codepage/codepage.h"

#include <iconv.h>


namespace zv {
namespace {

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
constexpr const char* kUtf16 = "UTF-16BE";
#else
constexpr const char* kUtf16 = "UTF-16LE";
#endif
constexpr const char* kAnsi = "GB18030";

constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kFirstByteEscape = 0xDC80;
constexpr char16_t kLastByteEscape = 0xDCFF;

bool IsLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }
bool IsDigit(unsigned char c) { return c >= 0x30 && c <= 0x39; }

// One conversion descriptor per direction and thread: iconv_open is costly and a descriptor
// carries state, so it is neither reopened per call nor shared between threads.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much of [in, in + size) as possible, appending to `out`. Returns the count of
  // input bytes consumed; it stops before the first sequence that cannot be converted.
  // Output room: a GB18030 byte never yields more than one UTF-16 unit (two bytes), and a
  // UTF-16 unit never more than two GB18030 bytes (a four-byte code comes from a pair).
  template <typename Out>
  std::size_t Convert(const char* in, std::size_t size, Out& out) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return 0;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::size_t at = out.size();
    std::size_t roomBytes = 2 * size;
    out.resize(at + roomBytes / sizeof(typename Out::value_type));
    char* src = const_cast<char*>(in);
    std::size_t left = size;
    char* dst = reinterpret_cast<char*>(&out[at]);
    char* const begin = dst;
    iconv(cd_, &src, &left, &dst, &roomBytes);
    out.resize(at + static_cast<std::size_t>(dst - begin) / sizeof(typename Out::value_type));
    return size - left;
  }

 private:
  iconv_t cd_;
};

Converter& Decoder() {
  thread_local Converter decoder(kUtf16, kAnsi);
  return decoder;
}

Converter& Encoder() {
  thread_local Converter encoder(kAnsi, kUtf16);
  return encoder;
}

// End of the non-ASCII run that starts at `from`: the first ASCII byte that stands on a
// character boundary.
std::size_t EndOfNonAsciiRun(const std::string& ansi, std::size_t from) {
  std::size_t i = from;
  while (i < ansi.size() && static_cast<unsigned char>(ansi[i]) >= 0x80) i += AnsiCharLength(ansi, i);
  return i < ansi.size() ? i : ansi.size();
}

// Decodes a run of bytes through iconv; each byte where it stops becomes an escape.
void DecodeRun(const char* run, std::size_t size, std::u16string& out) {
  std::size_t i = 0;
  while (i < size) {
    i += Decoder().Convert(run + i, size - i, out);
    if (i < size) out.push_back(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(run[i++])));
  }
}

// Decodes every character on its own and keeps only those that encode back to the very same
// bytes; the rest are escaped byte by byte.
std::u16string DecodeCharacterByCharacter(const std::string& ansi) {
  std::u16string out;
  std::string back;
  std::size_t i = 0;
  while (i < ansi.size()) {
    std::size_t length = AnsiCharLength(ansi, i);
    std::size_t at = out.size();
    bool exact = length == 1 && static_cast<unsigned char>(ansi[i]) < 0x80;
    if (exact) {
      out.push_back(static_cast<unsigned char>(ansi[i]));
    } else if (Decoder().Convert(ansi.data() + i, length, out) == length) {
      back.clear();
      std::u16string decoded = out.substr(at);
      exact = Encoder().Convert(reinterpret_cast<const char*>(decoded.data()), decoded.size() * 2, back) ==
                  decoded.size() * 2 &&
              back == ansi.substr(i, length);
    }
    if (exact) {
      i += length;
    } else {
      out.resize(at);
      out.push_back(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(ansi[i++])));
    }
  }
  return out;
}

std::u16string DecodeRuns(const std::string& ansi, bool& sawNonAscii) {
  std::u16string out;
  sawNonAscii = false;
  out.reserve(ansi.size());
  std::size_t i = 0;
  while (i < ansi.size()) {
    if (static_cast<unsigned char>(ansi[i]) < 0x80) {
      out.push_back(static_cast<char16_t>(ansi[i++]));
      continue;
    }
    sawNonAscii = true;
    std::size_t end = EndOfNonAsciiRun(ansi, i);
    DecodeRun(ansi.data() + i, end - i, out);
    i = end;
  }
  return out;
}

bool IsByteEscape(char16_t unit) { return unit >= kFirstByteEscape && unit <= kLastByteEscape; }

}  // namespace

std::u16string AnsiToUtf16(const std::string& ansi) {
  bool sawNonAscii = false;
  std::u16string text = DecodeRuns(ansi, sawNonAscii);
  // A few GB18030 sequences decode to a character whose own encoding is another sequence; so
  // that every byte comes back on saving, a text that does not encode back exactly is decoded
  // again character by character.
  if (sawNonAscii && Utf16ToAnsi(text) != ansi) return DecodeCharacterByCharacter(ansi);
  return text;
}

std::string Utf16ToAnsi(const std::u16string& text) {
  std::string out;
  out.reserve(text.size() * 2);
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] < 0x80) {
      out.push_back(static_cast<char>(text[i++]));
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] >= 0x80) ++end;
    const char* run = reinterpret_cast<const char*>(text.data() + i);
    std::size_t bytes = (end - i) * 2;
    std::size_t done = 0;
    while (done < bytes) {
      done += Encoder().Convert(run + done, bytes - done, out);
      if (done >= bytes) break;
      char16_t unit = text[i + done / 2];
      out.push_back(IsByteEscape(unit) ? static_cast<char>(unit - kEscapeBase) : '?');
      done += 2;
    }
    i = end;
  }
  return out;
}

std::size_t AnsiCharLength(std::string_view ansi, std::size_t i) {
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(ansi[k]); };
  if (i + 1 >= ansi.size() || !IsLead(at(i))) return 1;
  if (IsTrail(at(i + 1))) return 2;
  if (i + 3 < ansi.size() && IsDigit(at(i + 1)) && IsLead(at(i + 2)) && IsDigit(at(i + 3))) return 4;
  return 1;
}

std::size_t FindAnsiChar(std::string_view ansi, char c, std::size_t from) {
  for (std::size_t i = from; i < ansi.size(); i += AnsiCharLength(ansi, i)) {
    if (ansi[i] == c) return i;
  }
  return std::string_view::npos;
}

}  // namespace zv
