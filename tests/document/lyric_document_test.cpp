// Set-up, settings and the tag operations of the document.
#include "document/document_fixture.h"
#include "platform/profile/profile.h"

namespace zv::test {
namespace {

using LyricDocumentTest = DocumentTest;

// Without a configuration file, NewLineAfterModify is 1 and the editor field is empty. With a
// file, both values are read, and the author fills the field and the shared header.
TEST_F(LyricDocumentTest, SetUpReadsTheSettingsAndShowsTheAuthor) {
  document_.SetUp();  // no configuration file: the defaults
  EXPECT_EQ(document_.NewLineAfterModify(), 1);
  EXPECT_EQ(fields_.FieldText(kEditorField), "");

  folder_.Write("config.ini", "[General]\r\nNewLineAfterModify=0\r\nAuthor=Maker\r\n");
  document_.SetUp();
  EXPECT_EQ(document_.NewLineAfterModify(), 0);
  EXPECT_EQ(fields_.FieldText(kEditorField), "Maker");
  EXPECT_EQ(LyricHeader::Instance().editor, "Maker");
}

TEST_F(LyricDocumentTest, ToggledFlagIsWrittenAtOnce) {
  document_.SetNewLineAfterModify(0);
  // Changing the flag writes the configuration file at once.
  EXPECT_EQ(GetPrivateProfileInt("General", "NewLineAfterModify", 1, configPath_), 0);
  document_.SetNewLineAfterModify(1);
  EXPECT_EQ(document_.NewLineAfterModify(), 1);
  EXPECT_NE(ReadFile(configPath_).find("NewLineAfterModify=1"), std::string::npos);
}

// At position 75.25 s the added tag reads [01:15.25]. With the flag at 1 the caret moves to the
// next line, so the replace that follows, with the flag at 0, tags world.
TEST_F(LyricDocumentTest, TagOperationsUseThePlayersPositionAndTheFlag) {
  editor_.ReplaceSelection("hello\r\nworld", false);
  editor_.SetSel(0, 0);
  player_.position = 75.25;
  document_.AddTimeTag();
  EXPECT_EQ(Text(), "[01:15.25]hello\nworld");
  EXPECT_EQ(editor_.LineFromChar(-1), 1);  // the caret moved on
  document_.SetNewLineAfterModify(0);
  player_.position = 1.0;
  document_.ReplaceTimeTag();
  EXPECT_EQ(Text(), "[01:15.25]hello\n[00:01.00]world");
  document_.DeleteTimeTag();
  EXPECT_EQ(Text(), "[01:15.25]hello\nworld");
  // The argument is in milliseconds: 500.0 moves 01:15.25 to 01:15.75.
  document_.ShiftAllTimeTags(500.0);
  EXPECT_EQ(Text(), "[01:15.75]hello\nworld");
}

// With a reaction time, add and replace write the tag that much earlier, never below zero;
// nothing else moves. At another speed the song has moved on by the reaction time times the
// speed.
TEST_F(LyricDocumentTest, AddAndReplaceWriteTheTagEarlierByTheReactionTime) {
  // Worked cases: 12.345 - 0.120 = 12.225 is written as 12.22. At rate 1.5 a 200 ms reaction
  // becomes 300 ms, so 12.34 gives 12.04, and at rate 0.5, 120 ms becomes 60 ms, giving 12.28. 0.5
  // - 1.000 falls below zero and is held at 00.00.
  const struct {
    int reactionMs;
    double rate;
    double position;
    const char* added;
  } cases[] = {
      {0, 1.0, 12.345, "[00:12.34]"},   {120, 1.0, 12.345, "[00:12.22]"}, {120, 1.0, 12.34, "[00:12.22]"},
      {120, 1.0, 60.055, "[00:59.93]"}, {1000, 1.0, 0.5, "[00:00.00]"},   {30, 1.0, 0.03, "[00:00.00]"},
      {10, 1.0, 1.0, "[00:00.99]"},     {120, 0.5, 12.34, "[00:12.28]"},  {200, 1.5, 12.34, "[00:12.04]"},
  };
  // With the flag at 0 the caret stays on the line, so Add puts its tag in front of the one
  // Replace just wrote.
  document_.SetNewLineAfterModify(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reactionMs);
    Type("[00:09.00]x");
    document_.SetReactionMs(c.reactionMs);
    player_.rate = c.rate;
    player_.position = c.position;
    document_.ReplaceTimeTag();
    EXPECT_EQ(Text(), std::string(c.added) + "x");
    document_.AddTimeTag();
    EXPECT_EQ(Text(), std::string(c.added) + c.added + "x");
  }
}

// A document without an editor ignores every tag operation, writes no file and still lets the
// window close.
TEST_F(LyricDocumentTest, WithoutAnEditorNothingHappens) {
  LyricDocument document(&player_, &fields_, &prompter_, nullptr);
  document.AddTimeTag();
  document.ReplaceTimeTag();
  document.DeleteTimeTag();
  document.ShiftAllTimeTags(500.0);
  document.SortLyric(2);
  EXPECT_FALSE(document.WriteLyric(folder_.Path("x.lrc")));
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("x.lrc")));
  EXPECT_TRUE(document.SaveBeforeClose(false));
}

// Sort mode 1 joins the two A lines into one line carrying both tags in time order, without
// setting the modified flag. Loading a lyric resets the mode to 0.
TEST_F(LyricDocumentTest, SortingLeavesTheTextUnmodifiedAndLoadingResetsTheMode) {
  std::string path = folder_.Write("s.lrc", "[00:30.00]A\n[00:10.00]A\n[00:20.00]B\n");
  document_.LoadLyric(path);
  document_.SortLyric(1);
  EXPECT_EQ(document_.SortMode(), 1);
  EXPECT_EQ(editor_.GetLine(0), "[00:10.00][00:30.00]A");
  EXPECT_FALSE(editor_.GetModify());
  document_.LoadLyric(path);
  EXPECT_EQ(document_.SortMode(), 0);
}

}  // namespace
}  // namespace zv::test
