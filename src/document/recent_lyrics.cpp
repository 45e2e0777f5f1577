/*
 * Treats the recent list as values, changed by WithRecentLyric and WithoutRecentLyric, and moves
 * it to and from the keys Lyric1 to Lyric8 of the profile section "Recent".
 */
#include "document/recent_lyrics.h"

#include <algorithm>

#include "platform/profile/profile.h"

namespace zv {
namespace {

constexpr char kSection[] = "Recent";
constexpr std::size_t kPathBufferBytes = 4096;

// Keys are 1-based, so index 0 is "Lyric1".
std::string KeyOf(std::size_t index) { return "Lyric" + std::to_string(index + 1); }

}  // namespace

std::vector<std::string> WithRecentLyric(std::vector<std::string> list, const std::string& path) {
  if (path.empty() || path.find_first_of("\r\n") != std::string::npos) return list;  // not storable
  // Every equal entry is removed before the insert, so each path is kept at most once.
  list.erase(std::remove(list.begin(), list.end(), path), list.end());
  list.insert(list.begin(), path);
  if (list.size() > kRecentLyricCount) list.resize(kRecentLyricCount);
  return list;
}

std::vector<std::string> WithoutRecentLyric(std::vector<std::string> list, const std::string& path) {
  list.erase(std::remove(list.begin(), list.end(), path), list.end());
  return list;
}

std::vector<std::string> LoadRecentLyrics(const std::string& configPath) {
  std::vector<std::string> list;
  for (std::size_t i = 0; i < kRecentLyricCount; ++i) {
    std::string path = GetPrivateProfileString(kSection, KeyOf(i), "", kPathBufferBytes, configPath);
    // The first empty value ends the list, so any entry stored after an empty slot is not loaded.
    if (path.empty()) break;
    list.push_back(std::move(path));
  }
  return list;
}

void SaveRecentLyrics(const std::string& configPath, const std::vector<std::string>& list) {
  // All eight keys are written, with an empty value for each slot past the list, so entries of an
  // earlier, longer list are overwritten.
  for (std::size_t i = 0; i < kRecentLyricCount; ++i)
    WritePrivateProfileString(kSection, KeyOf(i), i < list.size() ? list[i] : std::string(), configPath);
}

}  // namespace zv
