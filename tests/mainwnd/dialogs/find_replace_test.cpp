#include "mainwnd/find/find_replace.h"

#include <gtest/gtest.h>

#include <utility>

#include "editor/syntax_rich_edit_ctrl.h"
#include "lyric/string_producer.h"
#include "mainwnd/dialogs/editor_text_finder.h"
#include "mainwnd/dialogs/lyric_text.h"

namespace {

// The search operations on the real editor control, with the text loaded as a file is.
class FindReplaceTest : public ::testing::Test {
 protected:
  void Load(const std::string& ansi) {
    editor_.StreamInText(zv::testing::StringProducer(ansi));
  }
  std::string Text() { return zv::testing::WholeText(editor_); }
  // The selection as a pair, which the checks can compare and print.
  std::pair<long, long> Selection() const {
    zv::CharRange range = editor_.GetExSel();
    return {range.cpMin, range.cpMax};
  }
  static zv::SearchRequest Request(const char* find, const char* replace, bool down = true,
                                   bool matchCase = false, bool wholeWord = false) {
    zv::SearchRequest request;
    request.findText = find;
    request.replaceText = replace;
    request.options.down = down;
    request.options.matchCase = matchCase;
    request.options.wholeWord = wholeWord;
    return request;
  }

  zv::CSyntaxRichEditCtrl editor_;
  zv::EditorTextFinder finder_{editor_};
};

TEST_F(FindReplaceTest, FindNextSearchesAfterOrBeforeTheSelectionOnly) {
  Load("la LA\r\nla");  // matches at 0, 3 and 6
  editor_.SetSel(3, 5);
  EXPECT_TRUE(zv::FindNext(editor_, finder_, Request("la", "")));
  EXPECT_EQ(Selection(), std::make_pair(6L, 8L));
  EXPECT_FALSE(zv::FindNext(editor_, finder_, Request("la", "")));
  EXPECT_EQ(Selection(), std::make_pair(6L, 8L));  // nothing found: the selection stays

  editor_.SetSel(3, 5);
  EXPECT_TRUE(zv::FindNext(editor_, finder_, Request("la", "", false)));
  EXPECT_EQ(Selection(), std::make_pair(0L, 2L));
  EXPECT_FALSE(zv::FindNext(editor_, finder_, Request("la", "", false)));

  editor_.SetSel(0, 0);
  EXPECT_TRUE(zv::FindNext(editor_, finder_, Request("LA", "", true, true)));
  EXPECT_EQ(Selection(), std::make_pair(3L, 5L));
  editor_.SetSel(0, 0);
  EXPECT_FALSE(zv::FindNext(editor_, finder_, Request("", "")));  // an empty text finds nothing
}

TEST_F(FindReplaceTest, ReplaceTakesASelectedMatchAtOnce) {
  Load("one la two La three la");
  editor_.SetSel(11, 13);  // "La", equal to "la" without regard to case
  EXPECT_TRUE(zv::Replace(editor_, finder_, Request("la", "LU")));
  EXPECT_EQ(Text(), "one la two LU three la");
  EXPECT_EQ(Selection(), std::make_pair(20L, 22L));  // the next match is selected
  EXPECT_TRUE(editor_.GetModify());

  editor_.SetSel(11, 13);  // "LU" is no match: the next one is replaced
  EXPECT_FALSE(zv::Replace(editor_, finder_, Request("la", "xx")));  // and nothing follows it
  EXPECT_EQ(Text(), "one la two LU three xx");

  editor_.Undo();
  EXPECT_EQ(Text(), "one la two LU three la");
}

TEST_F(FindReplaceTest, ReplaceWithMatchCaseSearchesPastADifferentlyCasedSelection) {
  Load("La la");
  editor_.SetSel(0, 2);
  EXPECT_FALSE(zv::Replace(editor_, finder_, Request("la", "x", true, true)));
  EXPECT_EQ(Text(), "La x");
}

TEST_F(FindReplaceTest, ReplaceUpwardLeavesTheCaretBeforeTheInsertedText) {
  Load("la la la");
  editor_.SetSel(8, 8);
  EXPECT_TRUE(zv::Replace(editor_, finder_, Request("la", "la la", false)));
  EXPECT_EQ(Text(), "la la la la");
  EXPECT_EQ(Selection(), std::make_pair(3L, 5L));  // the match before the replaced one
}

TEST_F(FindReplaceTest, ReplaceAllNeverReplacesWhatItInserted) {
  Load("la\r\nLa la\r\nno");
  EXPECT_EQ(zv::ReplaceAll(editor_, finder_, Request("la", "lala", false)), 3);
  EXPECT_EQ(Text(), "lala\r\nlala lala\r\nno");
  EXPECT_EQ(Selection(), std::make_pair(0L, 0L));
  EXPECT_TRUE(editor_.GetModify());
  EXPECT_FALSE(editor_.CanUndo());  // not undoable

  EXPECT_EQ(zv::ReplaceAll(editor_, finder_, Request("lala", "x", true, false, true)), 3);
  EXPECT_EQ(Text(), "x\r\nx x\r\nno");
}

TEST_F(FindReplaceTest, ReplaceAllWithoutMatchesChangesNothing) {
  Load("la la");
  editor_.SetSel(2, 4);
  EXPECT_EQ(zv::ReplaceAll(editor_, finder_, Request("zz", "x")), 0);
  EXPECT_EQ(Text(), "la la");
  EXPECT_EQ(Selection(), std::make_pair(0L, 0L));
  EXPECT_FALSE(editor_.GetModify());
}

}  // namespace
