#include "platform/codepage/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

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
std::size_t EndOfNonAsciiRun(std::string_view ansi, std::size_t from) {
  std::size_t i = from;
  while (i < ansi.size() && static_cast<unsigned char>(ansi[i]) >= 0x80) i += AnsiCharLength(ansi, i);
  return i < ansi.size() ? i : ansi.size();
}

// The longest GB18030 sequence and the most UTF-16 units one character takes.
constexpr std::size_t kLongestSequence = 4;
constexpr std::size_t kMostUnits = 2;

// Answers of iconv that are asked often, each learnt the first time it is needed: nearly every
// character of a lyric is a two-byte one, and a call into iconv per character costs many times
// a look-up. An answer of 0 stands for "not asked yet", so no answer may be 0.
template <typename Answer, std::size_t kCount>
class LearntAnswers {
 public:
  template <typename Ask>
  Answer At(std::size_t index, Ask ask) {
    Answer& known = answers_[index];
    if (known == 0) known = ask();
    return known;
  }
  // The answer learnt, or 0: a look-up short enough to stand inside a conversion loop.
  Answer Known(std::size_t index) const { return answers_[index]; }

 private:
  std::vector<Answer> answers_ = std::vector<Answer>(kCount);
};

// What iconv encodes each UTF-16 unit to: its two bytes (lead << 8 | trail), or kEncodeByIconv
// when it takes one or four bytes or cannot be encoded on its own (every surrogate).
constexpr std::uint16_t kEncodeByIconv = 1;
using UnitEncodings = LearntAnswers<std::uint16_t, 0x10000>;

// The thread's answers are looked up once per conversion, not once per character: reaching a
// thread_local object costs a check of its initialisation each time.
UnitEncodings& ThreadUnitEncodings() {
  thread_local UnitEncodings units;
  return units;
}

std::uint16_t EncodedUnit(UnitEncodings& units, char16_t unit) {
  return units.At(unit, [&] {
    std::string bytes;
    const bool whole = Encoder().Convert(reinterpret_cast<const char*>(&unit), 2, bytes) == 2 && bytes.size() == 2;
    return whole ? static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) << 8 |
                                              static_cast<unsigned char>(bytes[1]))
                 : kEncodeByIconv;
  });
}

// The same, the learnt answer when there is one, so that the look-up stays short inside a loop.
inline std::uint16_t KnownEncoding(UnitEncodings& units, char16_t unit) {
  const std::uint16_t code = units.Known(unit);
  return code != 0 ? code : EncodedUnit(units, unit);
}

// What iconv decodes each two bytes to, when they are a lead (0x81-0xFE) and a trail (0x40-0xFE)
// byte, or kAskIconv when they are not, or the pair is not one character on its own, or that
// character is written otherwise, so that it goes through iconv every time. A text decoded from
// known pairs and ASCII alone thus encodes back to the very bytes, and needs no check that it
// does. Every two bytes have a place, so a look-up needs no check of them first.
constexpr char16_t kAskIconv = 0xFFFF;  // a noncharacter: no GB18030 pair decodes to it
using PairDecodings = LearntAnswers<char16_t, 0x10000>;

PairDecodings& ThreadPairDecodings() {
  thread_local PairDecodings pairs;
  return pairs;
}

std::size_t PairIndex(unsigned char lead, unsigned char trail) { return static_cast<std::size_t>(lead << 8 | trail); }

char16_t DecodedPair(PairDecodings& pairs, unsigned char lead, unsigned char trail) {
  return pairs.At(PairIndex(lead, trail), [&] {
    if (!IsLead(lead) || !IsTrail(trail)) return kAskIconv;
    const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    std::u16string unit;
    const bool one = Decoder().Convert(pair, 2, unit) == 2 && unit.size() == 1 && unit[0] != 0;
    return one && EncodedUnit(ThreadUnitEncodings(), unit[0]) == (lead << 8 | trail) ? unit[0] : kAskIconv;
  });
}

// The character of the known pair that starts with `lead`, or kAskIconv: the learnt answer when
// there is one, so that the look-up stays short inside a loop.
inline char16_t KnownPair(PairDecodings& pairs, unsigned char lead, unsigned char trail) {
  const char16_t unit = pairs.Known(PairIndex(lead, trail));
  return unit != 0 ? unit : DecodedPair(pairs, lead, trail);
}

// Decodes a run of bytes into `out`, which has room for a unit per byte (no sequence gives more
// units than it has bytes), and returns the end of what was written; each byte where iconv stops
// becomes an escape. A sequence is decoded on its own, which is what iconv does within a run:
// GB18030 has no state between characters. Those that are not a known pair go through iconv
// with the bytes a sequence can take, and only the characters that lie whole within them are kept.
char16_t* DecodeRun(const char* run, std::size_t size, PairDecodings& pairs, char16_t* out, bool& askedIconv) {
  std::u16string piece;
  std::size_t i = 0;
  while (i < size) {
    const auto c = static_cast<unsigned char>(run[i]);
    if (c < 0x80) {
      *out++ = c;
      ++i;
      continue;
    }
    if (i + 1 < size && IsLead(c) && IsTrail(static_cast<unsigned char>(run[i + 1]))) {
      const char16_t unit = DecodedPair(pairs, c, static_cast<unsigned char>(run[i + 1]));
      if (unit != kAskIconv) {
        *out++ = unit;
        i += 2;
        continue;
      }
    }
    askedIconv = true;
    piece.clear();
    const std::size_t window = std::min(kLongestSequence, size - i);
    const std::size_t done = Decoder().Convert(run + i, window, piece);
    if (done > 0) {
      out = std::copy(piece.begin(), piece.end(), out);
      i += done;
    } else {
      *out++ = static_cast<char16_t>(kEscapeBase + c);
      ++i;
    }
  }
  return out;
}

// Decodes every character on its own and keeps only those that encode back to the very same
// bytes; the rest are escaped byte by byte.
void DecodeCharacterByCharacter(std::string_view ansi, std::u16string& out) {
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
      const std::u16string decoded = out.substr(at);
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
}

// Eight bytes, or four UTF-16 units, at a time: whether all of them are ASCII.
constexpr std::uint64_t kHighBitOfEachByte = 0x8080808080808080ULL;
constexpr std::uint64_t kNonAsciiBitsOfEachUnit = 0xFF80FF80FF80FF80ULL;

template <typename Unit>
bool AllAscii(const Unit* at, std::uint64_t nonAsciiBits) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return (word & nonAsciiBits) == 0;
}

// How many of the eight bytes at `at` come before the first that is not ASCII (8: none is).
std::size_t LeadingAsciiBytes(const unsigned char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  const std::uint64_t high = word & kHighBitOfEachByte;
  if (high == 0) return 8;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  return static_cast<std::size_t>(__builtin_ctzll(high)) / 8;
#else
  return static_cast<std::size_t>(__builtin_clzll(high)) / 8;
#endif
}

// Appends the decoded text; true when iconv was asked for some of it. ASCII bytes (tags, line
// breaks, most of a lyric's punctuation) are copied eight at a time where they can be, and known
// pairs are looked up one after another; a run of other bytes that holds anything else is
// decoded as DecodeRun does.
bool DecodeRuns(std::string_view ansi, std::u16string& out) {
  PairDecodings& pairs = ThreadPairDecodings();
  bool askedIconv = false;
  const std::size_t size = ansi.size();
  // Written into the thread's scratch space and appended at once: growing `out` first would fill
  // it with zeros, unit by unit, only to write over them.
  thread_local std::vector<char16_t> scratch;
  if (scratch.size() < size) scratch.resize(std::max(size, 2 * scratch.size()));
  char16_t* const begin = scratch.data();
  char16_t* written = begin;
  const auto* bytes = reinterpret_cast<const unsigned char*>(ansi.data());
  std::size_t i = 0;
  while (i < size) {
    if (i + 8 <= size && AllAscii(bytes + i, kHighBitOfEachByte)) {
      for (std::size_t k = 0; k < 8; ++k) written[k] = bytes[i + k];
      written += 8;
      i += 8;
      continue;
    }
    const unsigned char c = bytes[i];
    if (c < 0x80) {
      *written++ = c;
      ++i;
      continue;
    }
    // A known pair at the start of a run, or after the known pairs that began it, stands where
    // DecodeRun would look it up too.
    if (i + 1 < size) {
      const char16_t unit = KnownPair(pairs, c, bytes[i + 1]);
      if (unit != kAskIconv) {
        *written++ = unit;
        i += 2;
        continue;
      }
    }
    const std::size_t end = EndOfNonAsciiRun(ansi, i);
    written = DecodeRun(ansi.data() + i, end - i, pairs, written, askedIconv);
    i = end;
  }
  out.append(begin, static_cast<std::size_t>(written - begin));
  return askedIconv;
}

bool IsByteEscape(char16_t unit) { return unit >= kFirstByteEscape && unit <= kLastByteEscape; }
bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// Encodes the unit at text[i] that has no two-byte code of its own (a four-byte code, a
// surrogate, an escape, or none) by iconv, appending to `out`, and returns the count of units
// taken. A surrogate goes through iconv with the unit after it, when that is not ASCII either,
// so that a pair becomes one character; a unit iconv cannot encode becomes its escaped byte,
// or '?'.
std::size_t EncodeByIconv(std::u16string_view text, std::size_t i, std::string& out) {
  const char16_t unit = text[i];
  const bool pairs = IsSurrogate(unit) && i + 1 < text.size() && text[i + 1] >= 0x80;
  const std::size_t window = pairs ? kMostUnits : 1;
  const std::size_t done = Encoder().Convert(reinterpret_cast<const char*>(text.data() + i), window * 2, out) / 2;
  if (done > 0) return done;
  out.push_back(IsByteEscape(unit) ? static_cast<char>(unit - kEscapeBase) : '?');
  return 1;
}

}  // namespace

void AppendAnsiAsUtf16(std::string_view ansi, std::u16string& out) {
  const std::size_t at = out.size();
  // A few GB18030 sequences decode to a character whose own encoding is another sequence; so
  // that every byte comes back on saving, a text that does not encode back exactly is decoded
  // again character by character.
  if (DecodeRuns(ansi, out) && Utf16ToAnsi(out.substr(at)) != ansi) {
    out.resize(at);
    DecodeCharacterByCharacter(ansi, out);
  }
}

std::u16string AnsiToUtf16(const std::string& ansi) {
  std::u16string text;
  text.reserve(ansi.size());
  AppendAnsiAsUtf16(ansi, text);
  return text;
}

std::string Utf16ToAnsi(const std::u16string& text) {
  std::string out;
  AppendUtf16AsAnsi(text, out);
  return out;
}

// Each unit is encoded on its own, as iconv does: ASCII as it is, a unit with a two-byte code
// from the learnt codes, the others by iconv. The output is written in place, with two bytes of
// room per unit; the few longer codes of iconv make more room, growing it by half at a time.
void AppendUtf16AsAnsi(std::u16string_view text, std::string& out) {
  UnitEncodings& units = ThreadUnitEncodings();
  std::size_t written = out.size();
  out.resize(written + 2 * text.size());
  std::string byIconv;
  std::size_t i = 0;
  while (i < text.size()) {
    char* to = out.data() + written;
    while (i + 4 <= text.size() && AllAscii(text.data() + i, kNonAsciiBitsOfEachUnit)) {
      for (std::size_t k = 0; k < 4; ++k) to[k] = static_cast<char>(text[i + k]);
      to += 4;
      i += 4;
    }
    while (i < text.size() && text[i] < 0x80) *to++ = static_cast<char>(text[i++]);
    while (i < text.size() && text[i] >= 0x80) {
      const std::uint16_t code = KnownEncoding(units, text[i]);
      if (code == kEncodeByIconv) break;
      *to++ = static_cast<char>(code >> 8);
      *to++ = static_cast<char>(code & 0xFF);
      ++i;
    }
    written = static_cast<std::size_t>(to - out.data());
    if (i == text.size() || text[i] < 0x80) continue;
    byIconv.clear();
    i += EncodeByIconv(text, i, byIconv);
    const std::size_t needed = written + byIconv.size() + 2 * (text.size() - i);
    if (needed > out.size()) out.resize(std::max(needed, out.size() + out.size() / 2));
    written = static_cast<std::size_t>(std::copy(byIconv.begin(), byIconv.end(), out.begin() + written) - out.begin());
  }
  out.resize(written);
}

std::size_t PlainAnsiLength(std::string_view ansi) {
  PairDecodings& pairs = ThreadPairDecodings();
  const auto* bytes = reinterpret_cast<const unsigned char*>(ansi.data());
  const std::size_t size = ansi.size();
  std::size_t pairCount = 0;
  std::size_t i = 0;
  while (i < size) {
    if (bytes[i] < 0x80) {
      // Up to the next byte that is not ASCII, eight bytes at a time: a lyric's tags, spaces
      // and Latin words come between its double-byte words.
      i += i + 8 <= size ? LeadingAsciiBytes(bytes + i) : 1;
    } else {
      // A run of pairs, such as the words of a Chinese lyric, in a loop of its own.
      const std::size_t runStart = i;
      for (const std::size_t lastLead = size - 1; i < lastLead && bytes[i] >= 0x80; i += 2) {
        // Not learnt yet (0) and not known (kAskIconv) are told apart from a known pair by one test.
        const char16_t unit = pairs.Known(PairIndex(bytes[i], bytes[i + 1]));
        const bool plain = static_cast<char16_t>(unit - 1) < kAskIconv - 1 ||
                           DecodedPair(pairs, bytes[i], bytes[i + 1]) != kAskIconv;
        if (!plain) return kNotPlainAnsi;
      }
      if (i + 1 == size && bytes[i] >= 0x80) return kNotPlainAnsi;  // a lead byte without its trail
      pairCount += (i - runStart) / 2;
    }
  }
  return size - pairCount;
}

std::size_t PlainAnsiOffset(std::string_view plain, std::size_t units) {
  std::size_t i = 0;
  for (; units > 0 && i < plain.size(); --units) i += static_cast<unsigned char>(plain[i]) < 0x80 ? 1 : 2;
  return std::min(i, plain.size());
}

bool AppendUtf16AsPlainAnsi(std::u16string_view text, std::string& out) {
  UnitEncodings& units = ThreadUnitEncodings();
  PairDecodings& pairs = ThreadPairDecodings();
  const std::size_t at = out.size();
  out.resize(at + 2 * text.size());
  char* to = out.data() + at;
  for (const char16_t unit : text) {
    if (unit < 0x80) {
      *to++ = static_cast<char>(unit);
      continue;
    }
    const std::uint16_t code = KnownEncoding(units, unit);
    const auto lead = static_cast<unsigned char>(code >> 8);
    const auto trail = static_cast<unsigned char>(code & 0xFF);
    if (code == kEncodeByIconv || KnownPair(pairs, lead, trail) != unit) {
      out.resize(at);
      return false;
    }
    *to++ = static_cast<char>(lead);
    *to++ = static_cast<char>(trail);
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
  return true;
}

std::size_t AnsiCharLength(std::string_view ansi, std::size_t i) {
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(ansi[k]); };
  if (i + 1 >= ansi.size() || !IsLead(at(i))) return 1;
  if (IsTrail(at(i + 1))) return 2;
  if (i + 3 < ansi.size() && IsDigit(at(i + 1)) && IsLead(at(i + 2)) && IsDigit(at(i + 3))) return 4;
  return 1;
}

std::size_t FindAnsiChar(std::string_view ansi, char c, std::size_t from) {
  std::size_t i = from;
  while (i < ansi.size()) {
    if (ansi[i] == c) return i;
    // An ASCII byte is a character of its own; only a byte above it may start a longer one.
    i += static_cast<unsigned char>(ansi[i]) < 0x80 ? 1 : AnsiCharLength(ansi, i);
  }
  return std::string_view::npos;
}

}  // namespace zv
