#pragma once
// The recently used lyric files, newest first, kept in section "Recent" of config.ini as
// Lyric1 … Lyric8.
#include <string>
#include <vector>

namespace zv {

inline constexpr std::size_t kRecentLyricCount = 8;

// `list` with `path` put first: an earlier entry of the same path is dropped and the list is cut
// to kRecentLyricCount. An empty path, or one with a line break (a configuration line cannot
// hold it), leaves the list as it is.
std::vector<std::string> WithRecentLyric(std::vector<std::string> list, const std::string& path);

// `list` without `path` (a lyric that could not be opened).
std::vector<std::string> WithoutRecentLyric(std::vector<std::string> list, const std::string& path);

// The stored list; it ends at the first missing or empty entry.
std::vector<std::string> LoadRecentLyrics(const std::string& configPath);
// Stores the list (at most kRecentLyricCount entries; the slots after it are emptied).
void SaveRecentLyrics(const std::string& configPath, const std::vector<std::string>& list);

}  // namespace zv
