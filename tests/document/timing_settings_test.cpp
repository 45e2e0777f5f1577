/*
 * Tests the timing settings kept in the configuration file: the reaction delay in milliseconds,
 * kept within 0..1000, and the playback speed, which only takes one of the offered speeds.
 */
#include "document/timing_settings.h"

#include <gtest/gtest.h>

#include "document/temp_folder.h"
#include "platform/profile/profile.h"

namespace {

TEST(TimingSettingsTest, ReactionMsDefaultsToZeroAndStaysWithinItsRange) {
  zv::test::TempFolder folder;
  const std::string ini = folder.Path("config.ini");
  // A missing file reads as 0.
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
  // Loading clamps 5000 to the upper bound 1000.
  zv::SaveReactionMs(ini, 5000);
  EXPECT_EQ(zv::LoadReactionMs(ini), 1000);
}

TEST(TimingSettingsTest, PlaybackSpeedReadsOnlyTheOfferedSpeeds) {
  const struct {
    const char* stored;
    double read;
  } cases[] = {
      {"0.5", 0.5},  {"0.75", 0.75}, {"1.0", 1.0},  {"1.25", 1.25}, {"1.5", 1.5},   {" 1.250 ", 1.25}, {"1", 1.0},
      {".5", 0.5},   {"2.0", 1.0},   {"0.6", 1.0},  {"", 1.0},      {".", 1.0},     {"1,5", 1.0},      {"-0.5", 1.0},
      {"0.5x", 1.0}, {"1e0", 1.0},   {"99999999999999999999.5", 1.0}, {"0.500000000000000000001", 0.5},
  };
  // Only text naming one of kPlaybackSpeeds is accepted, with surrounding spaces and trailing
  // zeros allowed. Anything else, including "1e0", commas, signs and trailing letters, falls back
  // to 1.0.
  for (const auto& c : cases) EXPECT_EQ(zv::ParsePlaybackSpeed(c.stored), c.read) << c.stored;

  zv::test::TempFolder folder;
  const std::string ini = folder.Path("config.ini");
  EXPECT_EQ(zv::LoadPlaybackSpeed(ini), 1.0);
  for (double speed : zv::kPlaybackSpeeds) {
    zv::SavePlaybackSpeed(ini, speed);
    EXPECT_EQ(zv::LoadPlaybackSpeed(ini), speed);
  }
  // The loop saved the speeds in order, so the file holds the text of the last one.
  EXPECT_EQ(zv::GetPrivateProfileString("General", "PlaybackSpeed", "", 32, ini), "1.5");
  EXPECT_EQ(zv::PlaybackSpeedText(0.5), "0.5");
  EXPECT_EQ(zv::PlaybackSpeedText(0.75), "0.75");
  // Whole speeds keep one decimal place.
  EXPECT_EQ(zv::PlaybackSpeedText(1.0), "1.0");
}

}  // namespace
