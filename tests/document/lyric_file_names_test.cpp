/*
 * Checks the naming rules. A song's lyric path replaces the last three characters of the path with
 * lrc. The name proposed for saving joins artist and title with a dash, converts GBK to UTF-8 and
 * replaces slashes with underscores.
 */
#include "document/lyric_file_names.h"

#include <gtest/gtest.h>

namespace {

TEST(LyricFileNamesTest, ASongsLyricReplacesTheLastThreeCharacters) {
  EXPECT_EQ(zv::LyricPathForSong("/music/x.mp3"), "/music/x.lrc");
  EXPECT_EQ(zv::LyricPathForSong("/music/x.WMA"), "/music/x.lrc");
  // A four-letter extension keeps its first letter, so x.flac becomes x.flrc, and a path shorter
  // than three characters becomes just lrc.
  EXPECT_EQ(zv::LyricPathForSong("/music/x.flac"), "/music/x.flrc");
  EXPECT_EQ(zv::LyricPathForSong("ab"), "lrc");
}

TEST(LyricFileNamesTest, TheProposedNameIsArtistDashTitleInUtf8) {
  EXPECT_EQ(zv::ProposedLyricName("", ""), "-.lrc");
  EXPECT_EQ(zv::ProposedLyricName("Singer", "Song"), "Singer-Song.lrc");
  EXPECT_EQ(zv::ProposedLyricName("\xd5\xc5\xc8\xfd", "\xb8\xe8"), "张三-歌.lrc");  // GBK in, UTF-8 out
  EXPECT_EQ(zv::ProposedLyricName("AC/DC", "a/b"), "AC_DC-a_b.lrc");
  EXPECT_EQ(zv::ProposedLyricName("\x81", "x"), "\x81-x.lrc");  // an undecodable byte stays
}

}  // namespace
