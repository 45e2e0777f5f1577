#pragma once
// Header tags of an LRC file: title, artist, album, editor and the offset of the file last read.
#include <functional>
#include <string>
#include <string_view>

namespace zv {

struct LyricHeader {
  std::string title;
  std::string artist;
  std::string album;
  std::string editor;
  int offset = 0;  // milliseconds

  void Clear() { *this = LyricHeader(); }

  // The one record of the process.
  static LyricHeader& Instance();
};

// Codes of the main window's four edit fields.
enum HeaderField : int {
  kTitleField = 1,
  kArtistField = 2,
  kAlbumField = 3,
  kEditorField = 7,
};

// The main window's four edit fields, which show and edit the header values.
class HeaderFields {
 public:
  virtual ~HeaderFields() = default;
  virtual void ShowField(int code, const std::string& ansi) = 0;
  virtual std::string FieldText(int code) const = 0;
};

// When `line` is a header line ("[ti:", "[ar:", "[al:", "[by:" or "[offset:" in any case, up
// to its first "]"), stores its value in `header` and returns true; false for lyric text.
bool ParseHeaderLine(std::string_view line, LyricHeader& header = LyricHeader::Instance());

// Hands the header lines of the non-empty values to `sink`, each ending in "\r\n"; never an
// offset line.
void WriteHeader(const std::function<void(const std::string&)>& sink,
                 const LyricHeader& header = LyricHeader::Instance());

// Shows title, artist, album and editor in the fields, empty ones included.
void ShowHeader(HeaderFields& fields, const LyricHeader& header = LyricHeader::Instance());

// Reads the four fields back into the header.
void CollectHeader(const HeaderFields& fields, LyricHeader& header = LyricHeader::Instance());

}  // namespace zv
