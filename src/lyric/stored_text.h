#pragma once
// A piece of the plain buffer's UTF-16 text, kept as its code-page bytes when it has plain ANSI
// bytes (codepage.h: ASCII and known pairs, which decode and encode unit for unit) and as UTF-16
// units otherwise. Those are rare: four-byte codes, escaped bytes, codes that decode to a
// character written otherwise, and text with no exact byte form at all (an escaped lead byte
// before 'A' would be read back as one character). Every operation means what it means on the
// UTF-16 text, whichever way either side is kept.
//
// Plain bytes of a text just loaded stay where the loader keeps them (a LineArena), belonging to
// that piece alone (a piece is moved, never copied), until a change alters their count; such a
// piece must not outlive them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

class StoredText {
 public:
  StoredText() = default;
  StoredText(StoredText&& other) noexcept : data_(other.data_), sizeAndKind_(other.sizeAndKind_) { other.Forget(); }
  StoredText& operator=(StoredText&& other) noexcept {
    if (this != &other) {
      Release();
      data_ = other.data_;
      sizeAndKind_ = other.sizeAndKind_;
      other.Forget();
    }
    return *this;
  }
  ~StoredText() { Release(); }
  // The text that AppendAnsiAsUtf16 decodes the bytes to; its UTF-16 length goes to `length`
  // when asked for, found on the way.
  static StoredText FromAnsi(std::string_view ansi, long* length = nullptr);
  // Bytes left where they are kept, for this piece alone, taken as they are without a look: such
  // a piece holds bytes, not yet a text. Only AppendAnsiTo (the bytes), ReplaceUncheckedBytes and
  // CheckBytes may be used on it until CheckBytes has made it the text its bytes decode to.
  static StoredText FromUncheckedKeptAnsi(char* kept, std::size_t size);
  // Makes a piece of unchecked bytes the text that AppendAnsiAsUtf16 decodes them to (kept as
  // the bytes where they are plain) and returns its UTF-16 length.
  long CheckBytes();
  // Replaces `count` bytes from `begin` on in a piece not checked yet.
  void ReplaceUncheckedBytes(std::size_t begin, std::size_t count, std::string_view bytes);
  static StoredText FromUtf16(std::u16string units);
  // Whether the piece is bytes kept by the loader: then they go to `bytes`, and from now on they
  // are seen from outside too (a LineText viewing them), so that no change is made where they are.
  bool ShareKept(std::string_view& bytes);

  long Length() const;  // in UTF-16 units
  // At least the bytes AppendAnsiTo appends, and exactly those when the text is kept as its bytes.
  std::size_t AnsiSizeBound() const;
  // The units [from, to).
  StoredText Slice(long from, long to) const;
  // Replaces the units [from, to) by `inserted`.
  void Replace(long from, long to, const StoredText& inserted);
  // The same with the text that the ANSI bytes decode to; returns its UTF-16 length.
  long Replace(long from, long to, std::string_view ansi);
  // The same where every character before `to` is ASCII, so that there units are bytes and need
  // no counting: a tag rewritten at the start of a line.
  long ReplaceAfterAscii(long from, long to, std::string_view ansi);
  void Append(const StoredText& more);

  // Appends the text as AppendUtf16AsAnsi encodes it.
  void AppendAnsiTo(std::string& out) const;
  // Writes the same bytes at `out`, where room for AnsiSizeBound bytes must be, and returns the
  // place after them.
  char* CopyAnsiTo(char* out) const;
  void AppendUtf16To(std::u16string& out) const;

 private:
  // What `data_` points to, in the low two bits of `sizeAndKind_`.
  enum Kind : std::uint64_t {
    kKept = 0,    // plain bytes kept by the loader, their count in the other bits (null, 0: the empty text)
    kShared = 1,  // the same, seen from outside too: changed by a copy, never where they are
    kOwn = 2,     // a string of its own with the plain bytes
    kWide = 3,    // a string of its own with the units
  };
  static constexpr int kKindBits = 2;

  static StoredText FromPlainAnsi(std::string plain);
  Kind KindOf() const { return static_cast<Kind>(sizeAndKind_ & ((1u << kKindBits) - 1)); }
  bool IsPlain() const { return KindOf() != kWide; }
  bool IsKept() const { return KindOf() <= kShared; }
  // The units; only when not IsPlain.
  const std::u16string& Wide() const { return *static_cast<const std::u16string*>(data_); }
  // The plain bytes, wherever they are kept; only when IsPlain.
  std::string_view Plain() const;
  // The plain bytes as a string of the text's own, to be changed; only when IsPlain.
  std::string& OwnPlain();
  // Replaces `count` plain bytes from `begin` on; only when IsPlain.
  void ReplacePlain(std::size_t begin, std::size_t count, std::string_view bytes);
  std::u16string Units() const;
  // Frees a string of its own; Forget then makes the piece the empty text without freeing it.
  // Inline for kept bytes, which are nearly all pieces and need nothing.
  void Release() {
    if (!IsKept()) ReleaseOwn();
  }
  void ReleaseOwn();
  void Forget() {
    data_ = nullptr;
    sizeAndKind_ = kKept;
  }

  // Sixteen bytes, not the 24 of a variant: a long text has a piece a line. Strings of its own are
  // held by a pointer for the same reason.
  void* data_ = nullptr;
  std::uint64_t sizeAndKind_ = kKept;
};

}  // namespace zv
