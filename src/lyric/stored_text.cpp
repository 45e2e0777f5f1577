/*
 * Implements the four ways a StoredText holds its text: bytes left where the loader keeps them
 * (kept, or shared once seen from outside), a byte string of its own, or UTF-16 units of its own.
 * Each operation first checks whether every side is plain bytes and, if so, works on bytes,
 * turning unit positions into byte offsets through PlainAnsiOffset. Otherwise it decodes to units,
 * edits those, and rebuilds through FromUtf16, which returns to plain bytes whenever the units
 * have a plain form. Kept bytes are never freed here; they are copied into a string of the piece's
 * own once a change alters their count or they have been shared.
 */
#include "lyric/stored_text.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/codepage/codepage.h"

namespace zv {
namespace {

// Where the units [from, to) of plain ANSI text lie in its bytes: the first byte and the count.
std::pair<std::size_t, std::size_t> BytesOfUnits(std::string_view plain, long from, long to) {
  // The count is measured from `begin`, so the second call counts the `to - from` units in the
  // bytes after the first `from` units; the result is a byte span, not a unit span.
  const std::size_t begin = PlainAnsiOffset(plain, static_cast<std::size_t>(from));
  return {begin, PlainAnsiOffset(plain.substr(begin), static_cast<std::size_t>(to - from))};
}

}  // namespace

StoredText StoredText::FromAnsi(std::string_view ansi, long* length) {
  // Plain bytes are copied as they are, with their unit count from PlainAnsiLength; other bytes
  // are decoded once, and the decoded size is the length.
  const std::size_t plainLength = PlainAnsiLength(ansi);
  if (plainLength != kNotPlainAnsi) {
    if (length) *length = static_cast<long>(plainLength);
    return FromPlainAnsi(std::string(ansi));
  }
  std::u16string units;
  AppendAnsiAsUtf16(ansi, units);
  if (length) *length = static_cast<long>(units.size());
  return FromUtf16(std::move(units));
}

StoredText StoredText::FromUncheckedKeptAnsi(char* kept, std::size_t size) {
  StoredText text;
  text.data_ = kept;
  // The size goes above the two kind bits and kKept is zero, so the piece points into the loader's
  // bytes without owning them; Release never frees them.
  text.sizeAndKind_ = (static_cast<std::uint64_t>(size) << kKindBits) | kKept;
  return text;
}

bool StoredText::ShareKept(std::string_view& bytes) {
  if (!IsKept()) return false;
  bytes = Plain();
  // kKept is 0 and kShared is 1, so setting the bit turns a kept piece into a shared one and
  // leaves a shared one shared; both return true.
  sizeAndKind_ |= kShared;
  return true;
}

long StoredText::CheckBytes() {
  const std::string_view bytes = Plain();
  const std::size_t plainLength = PlainAnsiLength(bytes);
  // Plain bytes stay where the loader keeps them, with no copy.
  if (plainLength != kNotPlainAnsi) return static_cast<long>(plainLength);
  // The view into the kept bytes stays valid through FromAnsi, since assigning over a kept piece
  // frees nothing; the piece then holds its decoded form.
  long length = 0;
  *this = FromAnsi(bytes, &length);
  return length;
}

void StoredText::ReplaceUncheckedBytes(std::size_t begin, std::size_t count, std::string_view bytes) {
  ReplacePlain(begin, count, bytes);
}

StoredText StoredText::FromPlainAnsi(std::string plain) {
  StoredText text;
  text.data_ = new std::string(std::move(plain));
  text.sizeAndKind_ = kOwn;
  return text;
}

StoredText StoredText::FromUtf16(std::u16string units) {
  std::string plain;
  if (AppendUtf16AsPlainAnsi(units, plain)) return FromPlainAnsi(std::move(plain));
  StoredText text;
  text.data_ = new std::u16string(std::move(units));
  text.sizeAndKind_ = kWide;
  return text;
}

long StoredText::Length() const {
  // The length is recounted from the bytes on each call, since a byte count need not equal the
  // unit count.
  if (IsPlain()) return static_cast<long>(PlainAnsiLength(Plain()));
  return static_cast<long>(Wide().size());
}

std::size_t StoredText::AnsiSizeBound() const {
  // A unit is encoded in four bytes at most (a four-byte code of its own, or half of one that
  // stands for a pair of units). Lines kept as units are rare, so the room is of little weight.
  return IsPlain() ? Plain().size() : 4 * Wide().size();
}

StoredText StoredText::Slice(long from, long to) const {
  if (IsPlain()) {
    const auto [begin, count] = BytesOfUnits(Plain(), from, to);
    // Even a slice of kept bytes becomes a string of its own, so the result never points into the
    // loader's memory.
    return FromPlainAnsi(std::string(Plain().substr(begin, count)));
  }
  return FromUtf16(Wide().substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

void StoredText::Replace(long from, long to, const StoredText& inserted) {
  // Only when both sides are plain can the edit stay in bytes; a wide side sends the whole text
  // through units.
  if (IsPlain() && inserted.IsPlain()) {
    const auto [begin, count] = BytesOfUnits(Plain(), from, to);
    ReplacePlain(begin, count, inserted.Plain());
    return;
  }
  // FromUtf16 may bring the edited units back to plain bytes.
  std::u16string units = Units();
  units.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), inserted.Units());
  *this = FromUtf16(std::move(units));
}

long StoredText::Replace(long from, long to, std::string_view ansi) {
  // A wide piece forces kNotPlainAnsi, so the inserted bytes are decoded rather than spliced.
  const std::size_t plainLength = IsPlain() ? PlainAnsiLength(ansi) : kNotPlainAnsi;
  if (plainLength != kNotPlainAnsi) {
    const auto [begin, count] = BytesOfUnits(Plain(), from, to);
    ReplacePlain(begin, count, ansi);
    // The returned length is that of the inserted text, not of the whole piece.
    return static_cast<long>(plainLength);
  }
  long length = 0;
  Replace(from, to, FromAnsi(ansi, &length));
  return length;
}

long StoredText::ReplaceAfterAscii(long from, long to, std::string_view ansi) {
  const std::size_t plainLength = IsPlain() ? PlainAnsiLength(ansi) : kNotPlainAnsi;
  if (plainLength == kNotPlainAnsi) return Replace(from, to, ansi);
  // With only ASCII before `to`, unit positions equal byte offsets: a tag [01:02.03] from 0 to 10
  // replaces bytes 0 to 10 directly.
  ReplacePlain(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), ansi);
  return static_cast<long>(plainLength);
}

void StoredText::Append(const StoredText& more) {
  if (IsPlain() && more.IsPlain()) {
    // OwnPlain first copies kept bytes into a string of the piece's own, since an append changes
    // their count.
    OwnPlain().append(more.Plain());
    return;
  }
  // The other piece's units follow this piece's, and FromUtf16 picks the kind of the result.
  std::u16string units = Units();
  more.AppendUtf16To(units);
  *this = FromUtf16(std::move(units));
}

void StoredText::AppendAnsiTo(std::string& out) const {
  if (IsPlain()) {
    out.append(Plain());
    return;
  }
  AppendUtf16AsAnsi(Wide(), out);
}

char* StoredText::CopyAnsiTo(char* out) const {
  if (IsPlain()) {
    const std::string_view plain = Plain();
    return std::copy(plain.begin(), plain.end(), out);
  }
  std::string encoded;
  AppendUtf16AsAnsi(Wide(), encoded);
  // The room is AnsiSizeBound: an encoding longer than that would write past it.
  if (encoded.size() > AnsiSizeBound()) throw std::length_error("a line encoded beyond its size bound");
  return std::copy(encoded.begin(), encoded.end(), out);
}

void StoredText::AppendUtf16To(std::u16string& out) const {
  if (IsPlain()) {
    AppendAnsiAsUtf16(Plain(), out);
    return;
  }
  out.append(Wide());
}

std::string_view StoredText::Plain() const {
  // For kept pieces the size lives in the bits above the kind; null with size 0 gives the empty
  // view.
  if (IsKept()) return {static_cast<const char*>(data_), static_cast<std::size_t>(sizeAndKind_ >> kKindBits)};
  return *static_cast<const std::string*>(data_);
}

std::string& StoredText::OwnPlain() {
  if (IsKept()) {
    // The loader's bytes are copied, not freed; the size bits are cleared, since the string
    // carries its own size.
    data_ = new std::string(Plain());
    sizeAndKind_ = kOwn;
  }
  return *static_cast<std::string*>(data_);
}

void StoredText::ReplacePlain(std::size_t begin, std::size_t count, std::string_view bytes) {
  // Kept bytes not shared are this piece's alone: a change of as many bytes, as a shift of a tag
  // mostly is, is made where they are.
  if (KindOf() == kKept && count > 0 && bytes.size() == count) {
    std::memmove(static_cast<char*>(data_) + begin, bytes.data(), count);
    return;
  }
  // Shared bytes, an empty count or a change of count end here, on a string of the piece's own.
  OwnPlain().replace(begin, count, bytes);
}

void StoredText::ReleaseOwn() {
  // Only strings of the piece's own are deleted; kept and shared bytes belong to the loader.
  if (KindOf() == kOwn) delete static_cast<std::string*>(data_);
  if (KindOf() == kWide) delete static_cast<std::u16string*>(data_);
}

std::u16string StoredText::Units() const {
  std::u16string units;
  AppendUtf16To(units);
  return units;
}

}  // namespace zv
