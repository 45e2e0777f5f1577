/*
 * Tests finding web and mail addresses in lyric text, returned as start and length ranges in
 * UTF-16 units.
 */
#include "editor/colorizer/url_finder.h"

#include <gtest/gtest.h>

namespace {

using zv::UrlRange;

TEST(UrlFinderTest, FindsAddressesAtWordStarts) {
  struct Case {
    std::u16string text;
    std::vector<UrlRange> urls;
  };
  const Case cases[] = {
      {u"see http://a.example/x?y=1.", {{4, 22}}},
      {u"[by:www.lyrics.cn]", {{4, 13}}},
      {u"HTTPS://A.B, ftp://c", {{0, 11}, {13, 7}}},
      {u"\u6B4C\u8BCDwww.x.cn\u4E2D", {{2, 8}}},
      {u"mailto:me@x.cn", {{0, 14}}},
      {u"awww.x.cn http:// www.", {}},
      {u"(see www.a.cn)", {{5, 8}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zv::FindUrls(c.text), c.urls) << std::string(c.text.begin(), c.text.end());
  }
}

}  // namespace
