/*
 * Tests the recently opened lyrics list: its order and limit, how it is stored in and loaded from
 * the configuration file, and how files are sorted into lyrics, songs and others by their
 * extension.
 */
#include "document/recent_lyrics.h"

#include <gtest/gtest.h>

#include "document/file_kinds.h"
#include "document/temp_folder.h"

namespace zv {
namespace {

using List = std::vector<std::string>;

TEST(RecentLyrics, NewestFirstWithoutRepeatsAndAtMostEight) {
  List list;
  // A repeated path moves to the front, so a, b, c, b gives b, c, a. The empty path and the path
  // holding a line break are ignored.
  for (const char* path : {"a", "b", "c", "b", "", "bad\nname"}) list = WithRecentLyric(list, path);
  EXPECT_EQ(list, (List{"b", "c", "a"}));
  // Ten more entries push out the older ones, leaving only the newest eight.
  for (int i = 0; i < 10; ++i) list = WithRecentLyric(list, std::to_string(i));
  EXPECT_EQ(list, (List{"9", "8", "7", "6", "5", "4", "3", "2"}));
  EXPECT_EQ(WithoutRecentLyric(list, "5"), (List{"9", "8", "7", "6", "4", "3", "2"}));
}

TEST(RecentLyrics, StoredInTheConfigurationAndShortenedLists) {
  test::TempFolder folder;
  const std::string config = folder.Write("config.ini", "[General]\r\nAuthor=Me\r\n");
  EXPECT_TRUE(LoadRecentLyrics(config).empty());
  // Paths with spaces and quotes must round-trip unchanged.
  const List long_ = {"/a b/x.lrc", "/y.lrc", "/z \"q\".lrc", "3", "4", "5", "6", "7"};
  SaveRecentLyrics(config, long_);
  EXPECT_EQ(LoadRecentLyrics(config), long_);
  // Saving a shorter list leaves no older entries behind, and other keys in the file are kept.
  SaveRecentLyrics(config, {"/only.lrc"});
  EXPECT_EQ(LoadRecentLyrics(config), List{"/only.lrc"});
  EXPECT_NE(test::ReadFile(config).find("Author=Me"), std::string::npos);
}

TEST(FileKinds, ByExtensionInAnyCase) {
  struct Case {
    const char* path;
    FileKind kind;
  };
  // The extension is matched in any case and only from the file name. A folder named like a lyric,
  // or a name with no dot, counts as Other.
  for (const Case& c : {Case{"/a/b.lrc", FileKind::Lyric}, Case{"B.TXT", FileKind::Lyric}, Case{"s.Mp3", FileKind::Song},
                        Case{"s.opus", FileKind::Song}, Case{"s.ape", FileKind::Song}, Case{"s.flac", FileKind::Song},
                        Case{"x.jpg", FileKind::Other}, Case{"/dir.lrc/noext", FileKind::Other},
                        Case{"lrc", FileKind::Other}, Case{"", FileKind::Other}})
    EXPECT_EQ(KindOfFile(c.path), c.kind) << c.path;
}


}  // namespace
}  // namespace zv
