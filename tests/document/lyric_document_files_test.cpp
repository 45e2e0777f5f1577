// Reading and writing lyric files through the document.
#include <cerrno>
#include <cstring>

#include "document/document_fixture.h"
#include "document/failing_stream.h"
#include "document/fed_pipe.h"
#include "document/ordinary_file_access.h"

namespace zv::test {
namespace {

using LyricDocumentFilesTest = DocumentTest;

// On load the header tags leave the editor text, and on save they are rebuilt from the fields and
// written in front of the text in the order title, artist, album.
TEST_F(LyricDocumentFilesTest, HeaderLinesGoToTheFieldsAndComeBackInFrontOnSave) {
  std::string path = folder_.Write("a.lrc", "[ti:Song]\r\n[ar:Singer]\r\n[00:01.00]a\r\n");
  // The editor field is filled beforehand so the load can be seen to empty a field whose tag the
  // file lacks.
  fields_.ShowField(kEditorField, "old editor");
  EXPECT_TRUE(document_.LoadLyric(path));
  // Only the timed line is left in the text, with its CR LF turned into LF, and filling the editor
  // does not set the modified flag.
  EXPECT_EQ(Text(), "[00:01.00]a\n");
  EXPECT_FALSE(editor_.GetModify());
  EXPECT_EQ(document_.LyricPath(), path);
  EXPECT_EQ(fields_.FieldText(kTitleField), "Song");
  EXPECT_EQ(fields_.FieldText(kArtistField), "Singer");
  EXPECT_EQ(fields_.FieldText(kEditorField), "");  // no [by: line empties the field

  fields_.ShowField(kAlbumField, "Album");
  // This text ends without a line break, and the saved file ends the same way: no CR LF is added
  // after the last line.
  Type("[00:01.00]a\r\n[00:02.00]b");
  EXPECT_EQ(document_.SaveLyric(), SaveResult::Saved);
  EXPECT_EQ(ReadFile(path), "[ti:Song]\r\n[ar:Singer]\r\n[al:Album]\r\n[00:01.00]a\r\n[00:02.00]b");
  EXPECT_FALSE(editor_.GetModify());
  // Saving stores the editor field as the author in the configuration, here the empty value.
  EXPECT_EQ(LoadDocumentSettings(configPath_).author, "");
  EXPECT_NE(ReadFile(configPath_).find("Author="), std::string::npos);  // stored, although empty
}

// The offset of 500 ms applies only to tags after it: 10.00 becomes 10.50, and 75.00 becomes
// 75.50, shown as 01:15.50 with the seconds carried into minutes. The earlier x line keeps its
// time, and the offset line itself is dropped.
TEST_F(LyricDocumentFilesTest, TheOffsetIsAppliedOnReadingAndNeverWritten) {
  std::string path = folder_.Write("a.lrc", "[00:10.00]x\n[offset:500]\n[00:10.00]y\n[00:75.00]z\n");
  document_.LoadLyric(path);
  EXPECT_EQ(Text(), "[00:10.00]x\n[00:10.50]y\n[01:15.50]z\n");
  fields_.ShowField(kEditorField, "me");
  ASSERT_TRUE(document_.WriteLyric(path));
  // Title and artist are empty because the load emptied fields the file had no tag for, so only
  // the [by:] line is written. Every line, the last included, ends in CR LF.
  EXPECT_EQ(ReadFile(path), "[by:me]\r\n[00:10.00]x\r\n[00:10.50]y\r\n[01:15.50]z\r\n");
  EXPECT_EQ(LoadDocumentSettings(configPath_).author, "me");
}

// A missing file is not reported. The text and its flag stay, the header fields are emptied, and
// the path becomes the lyric path for a later save.
TEST_F(LyricDocumentFilesTest, AFileThatDoesNotExistLeavesTheTextButBecomesTheLyricPath) {
  Type("kept");
  fields_.ShowField(kTitleField, "old");
  EXPECT_FALSE(document_.LoadLyric(folder_.Path("missing.lrc")));
  EXPECT_EQ(Text(), "kept");
  EXPECT_TRUE(editor_.GetModify());
  EXPECT_EQ(document_.LyricPath(), folder_.Path("missing.lrc"));
  EXPECT_EQ(fields_.FieldText(kTitleField), "");
  EXPECT_EQ(document_.LastReadStatus().problem, LyricReadProblem::Missing);
  EXPECT_TRUE(prompter_.messages.empty());
}

// A lyric that is there but cannot be read whole changes nothing: text, flag, header, fields and
// lyric path stay, and the user is told which file and why.
class FailedLoadTest : public DocumentTest {
 protected:
  // A good lyric is loaded and then typed over, so each failed load below can be checked against a
  // known modified state.
  void SetUp() override {
    DocumentTest::SetUp();
    good_ = folder_.Write("good.lrc", "[ti:Good]\r\n[00:01.00]a\r\n");
    ASSERT_TRUE(document_.LoadLyric(good_));
    Type("kept");
  }

  // bad is the path named on the first line of the warning, and reason is its second line. Exactly
  // one message may have been shown.
  void ExpectNothingChanged(const std::string& bad, const std::string& reason) {
    EXPECT_EQ(Text(), "kept");
    EXPECT_TRUE(editor_.GetModify());
    EXPECT_EQ(document_.LyricPath(), good_);
    EXPECT_EQ(fields_.FieldText(kTitleField), "Good");
    EXPECT_EQ(LyricHeader::Instance().title, "Good");
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, "歌词文件读取失败：" + bad + "\n" + reason);
    EXPECT_EQ(prompter_.messages[0].caption, kProductTitle);
    EXPECT_EQ(prompter_.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(prompter_.messages[0].icon, MessageIcon::Warning);
  }

  std::string good_;
};

TEST_F(FailedLoadTest, AFolderIsRefused) {
  std::string folder = folder_.Path("x.lrc");
  std::filesystem::create_directory(folder);
  prompter_.messageAnswers.push_back(MessageAnswer::Ok);
  EXPECT_FALSE(document_.LoadLyric(folder));
  ExpectNothingChanged(folder, "这是一个文件夹，不是文件。");
  // The errno of the failed attempt is kept in the read status.
  EXPECT_EQ(document_.LastReadStatus().error, EISDIR);
}

TEST_F(FailedLoadTest, AReadErrorPartWayIsRefusedAndThePathIsNeverWrittenOnClose) {
  std::string lyric = "[ti:Other]\r\n";
  for (int i = 0; i < 1000; ++i) lyric += "[00:02.00]other\r\n";
  std::string bad = folder_.Write("bad.lrc", lyric);
  // The stream delivers the first half of the lyric and then reports EIO, so a read that has
  // already produced text must still be refused.
  FailingStream stream(lyric.substr(0, lyric.size() / 2), EIO);
  prompter_.messageAnswers.push_back(MessageAnswer::Ok);
  EXPECT_FALSE(document_.LoadLyricFrom(stream.Stream(), bad));
  ExpectNothingChanged(bad, "读取时出错。");
  EXPECT_EQ(document_.LastReadStatus().problem, LyricReadProblem::ReadError);

  // A host-mode close writes to the lyric path, which is still good_, so bad.lrc is left as it
  // was.
  EXPECT_TRUE(document_.SaveBeforeClose(true));
  EXPECT_EQ(ReadFile(bad), lyric);
  // The header from good.lrc goes in front of the kept text, which has no line break after it.
  EXPECT_EQ(ReadFile(good_), "[ti:Good]\r\nkept");
}

// /dev/zero has no end, and the pipe carries 4096 bytes past the limit. Both must stop at kLimit,
// 1 << 20 = 1 048 576 bytes, which the message shows as 1 MB.
TEST_F(FailedLoadTest, ReadingStopsAtTheLimitForDevicesAndPipes) {
  constexpr std::size_t kLimit = 1 << 20;
  document_.SetReadLimit(kLimit);
  FedPipe pipe(std::string(kLimit + 4096, 'x'));
  for (const std::string& bad : {std::string("/dev/zero"), pipe.Path()}) {
    // Messages are cleared on each pass so ExpectNothingChanged sees only this pass's warning.
    prompter_.messages.clear();
    prompter_.messageAnswers.push_back(MessageAnswer::Ok);
    EXPECT_FALSE(document_.LoadLyric(bad));
    ExpectNothingChanged(bad, "文件超过 1 MB，读取已停止。");
    EXPECT_EQ(document_.LastReadStatus().problem, LyricReadProblem::TooLarge);
  }
}

TEST_F(FailedLoadTest, AFileTheUserMayNotReadIsRefusedAndNeverWrittenOnClose) {
  std::string bad = folder_.Write("locked.lrc", "[00:01.00]someone's work\r\n");
  // Only write permission is left for the owner. The test needs this to take effect and is skipped
  // when ordinary.Bound() says it cannot.
  std::filesystem::permissions(bad, std::filesystem::perms::owner_write);
  OrdinaryFileAccess ordinary;
  if (!ordinary.Bound()) GTEST_SKIP() << "file permissions cannot be made to bind this thread";
  prompter_.messageAnswers.push_back(MessageAnswer::Ok);
  EXPECT_FALSE(document_.LoadLyric(bad));
  ExpectNothingChanged(bad, "没有读取这个文件的权限。");
  EXPECT_EQ(document_.LastReadStatus().problem, LyricReadProblem::CannotOpen);

  // A fresh document of the host player, whose lyric cannot be read, closes without writing it.
  LyricHeader::Instance().Clear();
  // LyricHeader::Instance() is shared, so it is cleared before a second document is built on the
  // same player, fields and prompter with an editor of its own.
  TextBuffer hostEditor;
  LyricDocument host(&player_, &fields_, &prompter_, &settings_);
  host.AttachEditor(&hostEditor);
  prompter_.messageAnswers.push_back(MessageAnswer::Ok);
  EXPECT_FALSE(host.LoadLyric(bad));
  EXPECT_TRUE(host.SaveBeforeClose(true));
  // The two messages are the two load warnings. The close adds no message and opens no save
  // dialog.
  EXPECT_EQ(prompter_.messages.size(), 2u);
  EXPECT_TRUE(prompter_.dialogs.empty());
  // Read permission is given back only so the file can be checked as untouched.
  std::filesystem::permissions(bad, std::filesystem::perms::owner_read, std::filesystem::perm_options::add);
  EXPECT_EQ(ReadFile(bad), "[00:01.00]someone's work\r\n");
}

TEST_F(LyricDocumentFilesTest, ATextOfManyWriteBlocksGetsTheHeaderOnceAtTheStart) {
  fields_.ShowField(kTitleField, "T");
  std::string text;
  // Lines are added until the text reaches three stream requests, so the write spans several
  // blocks. The header must still appear only once, and every LF becomes CR LF.
  for (int line = 0; text.size() < 3 * kStreamRequestBytes; ++line) text += "[00:01.00]line " + std::to_string(line) + "\n";
  Type(text);
  ASSERT_TRUE(document_.WriteLyric(folder_.Path("long.lrc")));
  std::string expected = "[ti:T]\r\n";
  for (char c : text) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(ReadFile(folder_.Path("long.lrc")), expected);
}

TEST_F(LyricDocumentFilesTest, AnEmptyTextStillGetsItsHeaderBlock) {
  fields_.ShowField(kTitleField, "T");
  fields_.ShowField(kEditorField, "E");
  // The flag is set on an empty editor. The write still puts out the title and editor lines, then
  // clears the flag.
  editor_.SetModify(true);
  ASSERT_TRUE(document_.WriteLyric(folder_.Path("e.lrc")));
  EXPECT_EQ(ReadFile(folder_.Path("e.lrc")), "[ti:T]\r\n[by:E]\r\n");
  EXPECT_FALSE(editor_.GetModify());
}

TEST_F(LyricDocumentFilesTest, AFailedWriteKeepsTheModifiedFlagTellsTheUserAndStillStoresTheAuthor) {
  std::string path = folder_.Path("busy.lrc");
  // The folder makes the write fail with EISDIR. The flag and the folder both stay, yet the author
  // from the editor field is stored.
  std::filesystem::create_directory(path);  // a file cannot replace a folder
  Type("text");
  fields_.ShowField(kEditorField, "me");
  EXPECT_FALSE(document_.WriteLyric(path));
  // WriteFailure holds the system text for the errno of the failed write.
  EXPECT_EQ(document_.WriteFailure(), std::strerror(EISDIR));
  EXPECT_TRUE(editor_.GetModify());
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(LoadDocumentSettings(configPath_).author, "me");

  prompter_.pathAnswers.push_back(path);
  prompter_.messageAnswers.push_back(MessageAnswer::Ok);
  // The path answer picks the folder, and the Ok answers the failure message that names the path
  // and the same system text.
  EXPECT_EQ(document_.SaveLyricAs(), SaveResult::WriteFailed);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "歌词文件保存失败，修改仍然保留：\n" + path + "\n" + std::strerror(EISDIR));
  EXPECT_EQ(prompter_.messages[0].caption, kProductTitle);
  EXPECT_EQ(prompter_.messages[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(document_.LyricPath(), path);  // the chosen path, although the write failed
  EXPECT_TRUE(editor_.GetModify());
}

// The proposed name is built from the artist and title fields, giving "-.lrc" when both are empty.
// A cancelled dialog gives Cancelled and leaves the lyric path alone.
TEST_F(LyricDocumentFilesTest, SaveAsProposesArtistDashTitleAndAlwaysAsks) {
  std::string path = folder_.Write("a.lrc", "[ar:Singer]\n[ti:Song]\nx\n");
  document_.LoadLyric(path);
  // A null path answer cancels the dialog.
  prompter_.pathAnswers.push_back(std::nullopt);
  EXPECT_EQ(document_.SaveLyricAs(), SaveResult::Cancelled);
  ASSERT_EQ(prompter_.dialogs.size(), 1u);
  const FileDialogRequest& request = prompter_.dialogs[0].request;
  EXPECT_TRUE(prompter_.dialogs[0].save);
  EXPECT_EQ(request.initialName, "Singer-Song.lrc");
  EXPECT_EQ(request.filter, "歌词文件 (*.lrc;*.txt)|*.lrc;*.txt||");
  EXPECT_EQ(request.defaultExtension, ".lrc");
  EXPECT_TRUE(request.overwritePrompt);
  EXPECT_EQ(document_.LyricPath(), path);

  fields_.ShowField(kArtistField, "");
  fields_.ShowField(kTitleField, "");
  prompter_.pathAnswers.push_back(folder_.Path("b.lrc"));
  EXPECT_EQ(document_.SaveLyricAs(), SaveResult::Saved);
  EXPECT_EQ(prompter_.dialogs[1].request.initialName, "-.lrc");
  EXPECT_EQ(document_.LyricPath(), folder_.Path("b.lrc"));
  // With both fields emptied, no header is written, and the loaded "x" line ends in CR LF.
  EXPECT_EQ(ReadFile(folder_.Path("b.lrc")), "x\r\n");
}

// With no lyric path yet, SaveLyric asks for one through the dialog and writes to the answer.
TEST_F(LyricDocumentFilesTest, AnUntitledSaveGoesThroughTheDialog) {
  Type("x");
  prompter_.pathAnswers.push_back(folder_.Path("new.lrc"));
  EXPECT_EQ(document_.SaveLyric(), SaveResult::Saved);
  EXPECT_EQ(ReadFile(folder_.Path("new.lrc")), "x");
}

}  // namespace
}  // namespace zv::test
