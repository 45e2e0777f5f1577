#pragma once
// The settings of the timing tools in section "General" of config.ini: ReactionMs, the
// milliseconds by which F9 and F10 write a tag earlier than the playing position (0 to 1000,
// default 0).
#include <string>

namespace zv {

constexpr int kDefaultReactionMs = 0;

// A stored ReactionMs: its leading number, within 0 to 1000.
int LoadReactionMs(const std::string& configPath);
void SaveReactionMs(const std::string& configPath, int milliseconds);

}  // namespace zv
