/*
 * Tests the handover text that names a song and a lyric as "song|lyric". ParseHandoverPayload
 * reads it, ShouldOfferImport decides whether to offer the import, HandoverText builds the text,
 * and HandoverNeedsSending skips an empty pair. ImportQuestion picks the prompt according to
 * whether the editor holds text.
 */
#include "mainwnd/logic/host_handover.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(HostHandover, PayloadIsReadUpToItsNulAndSplitAtTheFirstWholeBar) {
  struct Case {
    std::string bytes;
    bool named;
    std::string song;
    std::string lyric;
  };
  // Reading stops at the first NUL and splits at the first bar that is not part of a double-byte
  // character, so "a.mp3|b|c.lrc" keeps "b|c.lrc" as the lyric. An empty song, no bar, or a NUL
  // before the bar gives no pair; an empty lyric is allowed.
  const Case cases[] = {
      {"a.mp3|a.lrc", true, "a.mp3", "a.lrc"},
      {std::string("a.mp3|a.lrc\0b.mp3|b.lrc", 23), true, "a.mp3", "a.lrc"},
      {"a.mp3|b|c.lrc", true, "a.mp3", "b|c.lrc"},
      {"/x y/a.mp3|/x y/a.lrc", true, "/x y/a.mp3", "/x y/a.lrc"},
      {"a.mp3|", true, "a.mp3", ""},
      {"\x81\x7C.mp3|a.lrc", true, "\x81\x7C.mp3", "a.lrc"},  // 0x7C there is the trail of a GBK character
      {"|a.lrc", false, "", ""},
      {"|", false, "", ""},
      {"a.mp3", false, "", ""},
      {"", false, "", ""},
      {std::string("\0a|b", 4), false, "", ""},
      {std::string("a\0|b", 4), false, "", ""},
  };
  for (const Case& c : cases) {
    const std::optional<HandoverPair> pair = ParseHandoverPayload(c.bytes);
    ASSERT_EQ(pair.has_value(), c.named) << c.bytes;
    if (!pair) continue;
    EXPECT_EQ(pair->song, c.song) << c.bytes;
    EXPECT_EQ(pair->lyric, c.lyric) << c.bytes;
  }
}

TEST(HostHandover, OnlyThePairInHandInHostModeIsIgnored) {
  const std::string song = "a.mp3";
  const std::string lyric = "a.lrc";
  const HostPairState host{true, song, lyric};
  const HostPairState own{false, song, lyric};
  // The import is skipped only in host mode, and only when both names equal the pair in hand
  // exactly, case included.
  EXPECT_FALSE(ShouldOfferImport("a.mp3|a.lrc", host));
  EXPECT_TRUE(ShouldOfferImport("a.mp3|a.lrc", own));
  EXPECT_TRUE(ShouldOfferImport("a.mp3|b.lrc", host));
  EXPECT_TRUE(ShouldOfferImport("A.mp3|a.lrc", host));  // compared exactly
  EXPECT_TRUE(ShouldOfferImport("a.mp3|", host));
  EXPECT_FALSE(ShouldOfferImport("|a.lrc", own));
  EXPECT_FALSE(ShouldOfferImport("a.mp3", own));
}

TEST(HostHandover, ALoneBarIsNeverSent) {
  EXPECT_EQ(HandoverText("a.mp3", "b.lrc"), "a.mp3|b.lrc");
  // Two empty names make a lone bar, which is not sent.
  EXPECT_FALSE(HandoverNeedsSending(HandoverText("", "")));
  EXPECT_TRUE(HandoverNeedsSending(HandoverText("a", "")));
  EXPECT_TRUE(HandoverNeedsSending(HandoverText("", "b")));
}

TEST(HostHandover, QuestionDependsOnWhetherTheEditorHoldsText) {
  EXPECT_STREQ(ImportQuestion(false), "是否导入Tunora中所播放的歌曲与歌词文件？");
  EXPECT_STREQ(ImportQuestion(true), "是否保存当前编辑的歌词文件并导入Tunora中所播放的歌曲与歌词文件？");
  EXPECT_STREQ(kImportCaption, "导入提示");
}

}  // namespace
}  // namespace zv
