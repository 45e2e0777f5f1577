/*
 * Tests how ParseCommandLine turns an argument list into a song and lyric pair, a quit request, or
 * a single file to open. Pieces after the song are joined with spaces into the lyric name, and
 * -quit wins wherever it appears. A missing, empty or blank part leaves the pair not valid.
 */
#include "mainwnd/logic/command_line.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(CommandLine, SongAndLyricGiveAValidPair) {
  const CommandLine line = ParseCommandLine({"/music/a b.mp3", "/lyrics/a b.lrc"});
  EXPECT_TRUE(line.valid);
  EXPECT_FALSE(line.quit);
  EXPECT_EQ(line.song, "/music/a b.mp3");
  EXPECT_EQ(line.lyric, "/lyrics/a b.lrc");
}

TEST(CommandLine, UnquotedLyricWithBlanksIsRejoined) {
  // The trailing blank argument is dropped, so only "my" and "lyric.lrc" are joined, with one
  // space between them.
  const CommandLine line = ParseCommandLine({"a.mp3", "my", "lyric.lrc", " "});
  EXPECT_TRUE(line.valid);
  EXPECT_EQ(line.lyric, "my lyric.lrc");
}

TEST(CommandLine, QuitWinsAnywhere) {
  // Quit is valid on its own and leaves the song empty, even when a song is given.
  for (const auto& args : std::vector<std::vector<std::string>>{{"-quit"}, {"a.mp3", "-quit"}}) {
    const CommandLine line = ParseCommandLine(args);
    EXPECT_TRUE(line.valid);
    EXPECT_TRUE(line.quit);
    EXPECT_TRUE(line.song.empty());
  }
}

TEST(CommandLine, IncompletePairsAreNotValid) {
  // No arguments, a song alone, a song with a blank lyric, and an empty song each give no pair,
  // and no quit.
  for (const auto& args : std::vector<std::vector<std::string>>{{}, {"a.mp3"}, {"a.mp3", "  "}, {"", "a.lrc"}}) {
    const CommandLine line = ParseCommandLine(args);
    EXPECT_FALSE(line.valid);
    EXPECT_FALSE(line.quit);
    EXPECT_TRUE(line.song.empty());
    EXPECT_TRUE(line.lyric.empty());
  }
}

TEST(CommandLine, ASingleArgumentIsAFileToOpenNotAHostPair) {
  for (const char* file : {"/lyrics/a b.lrc", "a.mp3", "-"}) {
    const CommandLine line = ParseCommandLine({file});
    EXPECT_FALSE(line.valid);
    EXPECT_EQ(line.file, file);
    EXPECT_TRUE(line.song.empty());
  }
  // `file` is set only for a lone argument; a pair or -quit leaves it empty.
  EXPECT_EQ(ParseCommandLine({"a.mp3", "a.lrc"}).file, "");
  EXPECT_EQ(ParseCommandLine({"-quit"}).file, "");
}

}  // namespace
}  // namespace zv
