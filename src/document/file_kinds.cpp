/*
 * Classifies a path as lyric, song or other by its lower-cased extension. Builds the song dialog's
 * filter string once from the same song list, so the dialog offers exactly the formats KindOfFile
 * calls songs.
 */
#include "document/file_kinds.h"

#include <algorithm>
#include <cctype>

namespace zv {
namespace {

constexpr const char* kLyricExtensions[] = {"lrc", "txt"};
constexpr const char* kSongExtensions[] = {"mp3", "wma", "flac", "ogg", "opus", "m4a", "aac", "wav", "ape"};

// The lower-case extension after the last "." of the file name; empty when there is none.
std::string ExtensionOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // Only the last dot counts, so "x.lrc.mp3" is a song. A dot before the last slash belongs to a
  // folder, so "/a.b/song" has no extension. A trailing dot gives an empty extension, which
  // matches no list.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

template <std::size_t N>
bool IsOneOf(const std::string& extension, const char* const (&list)[N]) {
  // std::find compares each const char* with the std::string through operator==, so contents are
  // compared, not pointers.
  return std::find(std::begin(list), std::end(list), extension) != std::end(list);
}

std::string MakeSongDialogFilter() {
  std::string patterns;
  // Joins with ";" and no leading separator, giving "*.mp3;*.wma;..." in list order.
  for (const char* extension : kSongExtensions) patterns += std::string(patterns.empty() ? "" : ";") + "*." + extension;
  return "音乐文件 (*.mp3;*.wma)|*.mp3;*.wma|所有音频文件 (" + patterns + ")|" + patterns + "|所有文件 (*)|*||";
}

}  // namespace

FileKind KindOfFile(const std::string& path) {
  const std::string extension = ExtensionOf(path);
  if (IsOneOf(extension, kLyricExtensions)) return FileKind::Lyric;
  if (IsOneOf(extension, kSongExtensions)) return FileKind::Song;
  return FileKind::Other;
}

const std::string& SongDialogFilter() {
  // Built on the first call and kept for the program's lifetime, so callers may hold on to the
  // returned reference.
  static const std::string filter = MakeSongDialogFilter();
  return filter;
}

}  // namespace zv
