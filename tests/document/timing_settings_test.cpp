#include "document/timing_settings.h"

#include <gtest/gtest.h>

#include "document/temp_folder.h"
#include "platform/profile/profile.h"

namespace {

TEST(TimingSettingsTest, ReactionMsDefaultsToZeroAndStaysWithinItsRange) {
  zv::test::TempFolder folder;
  const std::string ini = folder.Path("config.ini");
  EXPECT_EQ(zv::LoadReactionMs(ini), 0);
  const struct {
    const char* stored;
    int read;
  } cases[] = {{"120", 120}, {"0", 0}, {"1000", 1000}, {"1001", 1000}, {"-5", 0}, {"85ms", 85}, {"abc", 0}};
  for (const auto& c : cases) {
    zv::WritePrivateProfileString("General", "ReactionMs", c.stored, ini);
    EXPECT_EQ(zv::LoadReactionMs(ini), c.read) << c.stored;
  }
  zv::SaveReactionMs(ini, 250);
  EXPECT_EQ(zv::GetPrivateProfileString("General", "ReactionMs", "", 32, ini), "250");
  zv::SaveReactionMs(ini, 5000);
  EXPECT_EQ(zv::LoadReactionMs(ini), 1000);
}

}  // namespace
