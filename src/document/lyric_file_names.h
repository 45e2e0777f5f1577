#pragma once
// The file names that the lyric document makes up.
#include <string>

namespace zv {

// The song's own lyric file: the song path with its last three characters replaced by "lrc"
// (x.mp3 gives x.lrc); "lrc" alone for a path shorter than three characters.
std::string LyricPathForSong(const std::string& songPath);

// The name proposed when saving, "artist-title.lrc", from the ANSI header values, as a file-system
// name (UTF-8). A "/" in a value becomes "_", so the name never points into another folder.
std::string ProposedLyricName(const std::string& ansiArtist, const std::string& ansiTitle);

}  // namespace zv
