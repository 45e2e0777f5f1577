#include "document/timing_settings.h"

#include <algorithm>

#include "lyric/reaction_clock.h"
#include "platform/profile/profile.h"

namespace zv {
namespace {

constexpr char kSection[] = "General";

}  // namespace

int LoadReactionMs(const std::string& configPath) {
  const int stored = GetPrivateProfileInt(kSection, "ReactionMs", kDefaultReactionMs, configPath);
  return std::clamp(stored, 0, kLargestReactionMs);
}

void SaveReactionMs(const std::string& configPath, int milliseconds) {
  WritePrivateProfileString(kSection, "ReactionMs", std::to_string(std::clamp(milliseconds, 0, kLargestReactionMs)), configPath);
}

}  // namespace zv
