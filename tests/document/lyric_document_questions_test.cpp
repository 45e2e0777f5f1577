// The questions the document asks before unsaved work is replaced, and what each answer does.
#include "document/document_fixture.h"

namespace zv::test {
namespace {

// This is the song dialog's filter as label and pattern pairs separated by pipes, ending in an
// empty pair. OpenSong must pass it exactly.
constexpr char kSongFilter[] =
    "音乐文件 (*.mp3;*.wma)|*.mp3;*.wma|"
    "所有音频文件 (*.mp3;*.wma;*.flac;*.ogg;*.opus;*.m4a;*.aac;*.wav;*.ape)|"
    "*.mp3;*.wma;*.flac;*.ogg;*.opus;*.m4a;*.aac;*.wav;*.ape|所有文件 (*)|*||";
constexpr char kAskSaveModified[] = "歌词文件已修改，是否保存？";
// This question is asked instead of kAskSaveModified when the chosen song has a lyric file beside
// it.
constexpr char kAskSaveBeforeSongLyric[] = "该歌曲有对应的歌词文件。是否先保存当前的歌词文件然后打开新的？";

class LyricDocumentQuestionsTest : public DocumentTest {
 protected:
  // A song whose own lyric file exists (unless `withLyric` is false).
  std::string Song(bool withLyric = true) {
    // x.lrc is the name the document derives from x.mp3, so writing it gives the song a lyric of
    // its own.
    std::string song = folder_.Write("x.mp3", "not really a song");
    if (withLyric) folder_.Write("x.lrc", "[ti:X]\r\n[00:01.00]new\r\n");
    return song;
  }
  // Checks that message index exists and is a yes/no/cancel question with the product caption and
  // the question icon.
  void ExpectQuestion(std::size_t index, const std::string& text) {
    ASSERT_LT(index, prompter_.messages.size());
    EXPECT_EQ(prompter_.messages[index].text, text);
    EXPECT_EQ(prompter_.messages[index].caption, kProductTitle);
    EXPECT_EQ(prompter_.messages[index].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(prompter_.messages[index].icon, MessageIcon::Question);
  }
};

// The song opens in the player and x.lrc replaces the unmodified text without a question. The song
// dialog has no default extension and no initial name the first time.
TEST_F(LyricDocumentQuestionsTest, OpenSongWithAnUnmodifiedTextLoadsItsLyricWithoutAQuestion) {
  prompter_.pathAnswers.push_back(Song());
  document_.OpenSong();
  EXPECT_EQ(player_.opened, std::vector<std::string>{folder_.Path("x.mp3")});
  EXPECT_EQ(document_.SongPath(), folder_.Path("x.mp3"));
  EXPECT_EQ(Text(), "[00:01.00]new\n");
  EXPECT_EQ(document_.LyricPath(), folder_.Path("x.lrc"));
  EXPECT_EQ(fields_.FieldText(kTitleField), "X");
  const FileDialogRequest& request = prompter_.dialogs.at(0).request;
  EXPECT_FALSE(prompter_.dialogs[0].save);
  EXPECT_EQ(request.filter, kSongFilter);
  EXPECT_EQ(request.defaultExtension, "");
  EXPECT_EQ(request.initialName, "");

  prompter_.pathAnswers.push_back(std::nullopt);  // cancelled: nothing changes
  document_.OpenSong();
  // The cancelled second dialog proposes the song opened before, and the player opens nothing
  // more.
  EXPECT_EQ(prompter_.dialogs.at(1).request.initialName, folder_.Path("x.mp3"));
  EXPECT_EQ(player_.opened.size(), 1u);
}

// Without a lyric file beside the song, the text stays and the header fields are reset. The lyric
// path still becomes x.lrc, ready for a later save.
TEST_F(LyricDocumentQuestionsTest, OpenSongWithoutItsLyricKeepsTheTextButResetsTheHeader) {
  // The text is set and then marked unmodified, so no question is due.
  editor_.ReplaceSelection("old text", false);
  editor_.SetModify(false);
  fields_.ShowField(kArtistField, "old");
  prompter_.pathAnswers.push_back(Song(false));
  document_.OpenSong();
  EXPECT_EQ(Text(), "old text");
  EXPECT_EQ(fields_.FieldText(kArtistField), "");
  EXPECT_EQ(document_.LyricPath(), folder_.Path("x.lrc"));

  Type("modified");  // modified and no lyric beside the song: no question, text kept
  prompter_.pathAnswers.push_back(folder_.Path("x.mp3"));
  document_.OpenSong();
  EXPECT_EQ(Text(), "modified");
  EXPECT_TRUE(prompter_.messages.empty());
}

// With a modified text and a lyric beside the song, the question comes first. No and Cancel both
// keep the text and leave current.lrc unchanged, yet the player still takes the new song. Yes
// saves the text to current.lrc and then loads x.lrc.
TEST_F(LyricDocumentQuestionsTest, OpenSongWithAModifiedTextAsksFirst) {
  std::string song = Song();
  std::string current = folder_.Write("current.lrc", "old");
  document_.LoadLyric(current);
  for (MessageAnswer keep : {MessageAnswer::No, MessageAnswer::Cancel}) {
    Type("changed");
    prompter_.pathAnswers.push_back(song);
    prompter_.messageAnswers.push_back(keep);
    document_.OpenSong();
    EXPECT_EQ(Text(), "changed");
    EXPECT_EQ(document_.SongPath(), song);  // the new song with the old lyric
    EXPECT_EQ(ReadFile(current), "old");
  }
  // Index 0 holds the question from the No pass.
  ExpectQuestion(0, kAskSaveBeforeSongLyric);

  prompter_.pathAnswers.push_back(song);
  prompter_.messageAnswers.push_back(MessageAnswer::Yes);
  document_.OpenSong();
  EXPECT_EQ(ReadFile(current), "changed");
  EXPECT_EQ(Text(), "[00:01.00]new\n");
}

// Yes asks for a save first, but the text is untitled. When the save dialog is cancelled, or the
// chosen path is a folder, x.lrc is not loaded and the text keeps its flag.
TEST_F(LyricDocumentQuestionsTest, OpenSongKeepsTheLyricWhenTheSaveFirstDidNotHappen) {
  std::string song = Song();
  Type("untitled work");
  // The first answer picks the song, and the second answers the save dialog.
  prompter_.pathAnswers = {song, std::nullopt};  // the save dialog is cancelled
  prompter_.messageAnswers.push_back(MessageAnswer::Yes);
  document_.OpenSong();
  EXPECT_EQ(Text(), "untitled work");

  std::string busy = folder_.Path("busy.lrc");
  std::filesystem::create_directory(busy);
  prompter_.pathAnswers = {song, busy};  // the write fails
  // Ok acknowledges the message about the failed write to the folder.
  prompter_.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Ok};
  document_.OpenSong();
  EXPECT_EQ(Text(), "untitled work");
  EXPECT_TRUE(editor_.GetModify());
}

// With a null player the song is not opened, so neither the song path nor the lyric path is set.
TEST_F(LyricDocumentQuestionsTest, WithoutAPlayerTheSongIsNotOpened) {
  LyricDocument document(nullptr, &fields_, &prompter_, nullptr);
  document.AttachEditor(&editor_);
  prompter_.pathAnswers.push_back(Song());
  document.OpenSong();
  EXPECT_EQ(document.SongPath(), "");
  EXPECT_EQ(document.LyricPath(), "");
}

// Cancel stops before the open dialog and No loads the new file without saving. Yes saves to the
// current lyric path before loading.
TEST_F(LyricDocumentQuestionsTest, OpenLyricAsksAboutAModifiedText) {
  std::string first = folder_.Write("first.lrc", "one");
  std::string second = folder_.Write("second.lrc", "two");
  prompter_.pathAnswers.push_back(first);  // unmodified: no question
  document_.OpenLyric();
  EXPECT_EQ(Text(), "one");
  const FileDialogRequest& request = prompter_.dialogs.at(0).request;
  EXPECT_EQ(request.filter, "歌词文件 (*.lrc;*.txt)|*.lrc;*.txt||");
  EXPECT_EQ(request.defaultExtension, ".lrc");

  Type("edited");
  prompter_.messageAnswers.push_back(MessageAnswer::Cancel);  // cancel: no dialog at all
  document_.OpenLyric();
  ExpectQuestion(0, kAskSaveModified);
  EXPECT_EQ(prompter_.dialogs.size(), 1u);

  prompter_.messageAnswers.push_back(MessageAnswer::No);  // no: the changes are dropped
  prompter_.pathAnswers.push_back(second);
  document_.OpenLyric();
  // The second open dialog proposes the current lyric path as its initial name.
  EXPECT_EQ(prompter_.dialogs.at(1).request.initialName, first);
  EXPECT_EQ(Text(), "two");
  EXPECT_EQ(ReadFile(first), "one");

  Type("edited again");
  prompter_.messageAnswers.push_back(MessageAnswer::Yes);  // yes: saved first
  prompter_.pathAnswers.push_back(first);
  document_.OpenLyric();
  EXPECT_EQ(ReadFile(second), "edited again");
  EXPECT_EQ(Text(), "one");
}

// Yes followed by a cancelled save dialog makes QuerySave return false.
TEST_F(LyricDocumentQuestionsTest, QuerySaveStopsWhenTheSaveDidNotHappen) {
  Type("untitled");
  prompter_.messageAnswers.push_back(MessageAnswer::Yes);
  prompter_.pathAnswers.push_back(std::nullopt);
  EXPECT_FALSE(document_.QuerySave());

  // An empty text counts as nothing to ask about, even while the flag is set.
  editor_.SetSel(0, -1);
  editor_.ReplaceSelection("", true);  // modified but empty: nothing to ask about
  EXPECT_TRUE(editor_.GetModify());
  EXPECT_TRUE(document_.QuerySave());
}

// Filling the fields on load is no change, but HeaderFieldEdited sets the editor's flag. OpenLyric
// therefore asks, and Yes writes the new artist into a.lrc before b.lrc is loaded.
TEST_F(LyricDocumentQuestionsTest, AnEditedHeaderFieldIsAChangeEvenWithoutText) {
  std::string path = folder_.Write("a.lrc", "[ar:Singer]\r\n");
  std::string other = folder_.Write("b.lrc", "[ar:Other]\r\nb");
  ASSERT_TRUE(document_.LoadLyric(path));
  EXPECT_FALSE(document_.IsModified());  // filling the fields is no change

  fields_.ShowField(kArtistField, "Better");
  document_.HeaderFieldEdited();
  EXPECT_TRUE(editor_.GetModify());
  EXPECT_TRUE(document_.IsModified());
  prompter_.messageAnswers.push_back(MessageAnswer::Yes);
  prompter_.pathAnswers.push_back(other);
  document_.OpenLyric();
  ExpectQuestion(0, kAskSaveModified);
  // The file holds only the header line because the text is empty.
  EXPECT_EQ(ReadFile(path), "[ar:Better]\r\n");
  EXPECT_EQ(fields_.FieldText(kArtistField), "Other");
  EXPECT_FALSE(document_.IsModified());

  // Written, the edit is no longer a change; an emptied text is again nothing to ask about.
  document_.HeaderFieldEdited();
  ASSERT_TRUE(document_.WriteLyric(other));
  editor_.SetSel(0, -1);
  editor_.ReplaceSelection("", true);
  // IsModified is false even though clearing the text set the flag, because the text is now empty.
  EXPECT_FALSE(document_.IsModified());
}

// Outside host mode, an untitled modified text goes straight to the save dialog with no question.
// The second close writes the text, and the third, with the flag cleared, shows nothing.
TEST_F(LyricDocumentQuestionsTest, ClosingAModifiedUntitledDocumentOffersTheSaveDialog) {
  Type("work");
  prompter_.pathAnswers.push_back(std::nullopt);
  EXPECT_TRUE(document_.SaveBeforeClose(false));  // cancelled: the window closes all the same
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_TRUE(prompter_.dialogs.at(0).save);

  prompter_.pathAnswers.push_back(folder_.Path("saved.lrc"));
  EXPECT_TRUE(document_.SaveBeforeClose(false));
  EXPECT_EQ(ReadFile(folder_.Path("saved.lrc")), "work");

  EXPECT_TRUE(document_.SaveBeforeClose(false));  // unmodified: no question
}

TEST_F(LyricDocumentQuestionsTest, AFailedWriteOnClosingKeepsTheWindowOpen) {
  std::string busy = folder_.Path("busy.lrc");
  std::filesystem::create_directory(busy);
  Type("work");
  prompter_.pathAnswers.push_back(busy);
  prompter_.messageAnswers.push_back(MessageAnswer::Ok);
  // After a failed write and its message, SaveBeforeClose returns false, so the window stays open
  // and the flag remains.
  EXPECT_FALSE(document_.SaveBeforeClose(false));
  EXPECT_EQ(prompter_.messages.size(), 1u);
  EXPECT_TRUE(editor_.GetModify());
}

// In host mode a close writes even an unmodified lyric, replacing what changed on disk with the
// header and the text in CR LF lines.
TEST_F(LyricDocumentQuestionsTest, InHostModeClosingSavesWithoutAQuestion) {
  std::string path = folder_.Write("host.lrc", "[ti:T]\n[00:01.00]a\n");
  document_.LoadLyric(path);
  folder_.Write("host.lrc", "changed on disk");
  EXPECT_TRUE(document_.SaveBeforeClose(true));  // unmodified, written all the same
  EXPECT_EQ(ReadFile(path), "[ti:T]\r\n[00:01.00]a\r\n");

  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  // The path is now a folder, so the write cannot happen, but the close still returns true.
  EXPECT_TRUE(document_.SaveBeforeClose(true));  // nothing to lose: closes although unwritten

}

// The host's file cannot be written: after the failure the save dialog offers another place.
TEST_F(LyricDocumentQuestionsTest, InHostModeAnUnwritableFileIsFollowedByTheSaveDialog) {
  std::string path = folder_.Write("host.lrc", "[ti:T]\n[00:01.00]a\n");
  document_.LoadLyric(path);
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  Type("changed");
  prompter_.messageAnswers.push_back(MessageAnswer::Ok);
  prompter_.pathAnswers.push_back(std::nullopt);
  EXPECT_FALSE(document_.SaveBeforeClose(true));  // cancelled: the text would be lost
  ASSERT_EQ(prompter_.messages.size(), 1u);
  ASSERT_EQ(prompter_.dialogs.size(), 1u);
  EXPECT_TRUE(prompter_.dialogs[0].save);
  // The artist is empty and the title is T, so the proposed name is "-T.lrc".
  EXPECT_EQ(prompter_.dialogs[0].request.initialName, "-T.lrc");
  EXPECT_TRUE(editor_.GetModify());

  prompter_.messageAnswers.push_back(MessageAnswer::Ok);
  prompter_.pathAnswers.push_back(folder_.Path("elsewhere.lrc"));
  // The folder fails again, so another Ok is used, and the dialog's path then receives the header
  // and the text.
  EXPECT_TRUE(document_.SaveBeforeClose(true));
  EXPECT_EQ(ReadFile(folder_.Path("elsewhere.lrc")), "[ti:T]\r\nchanged");
  // Every queued answer was used, so each close showed exactly one failure message and one dialog.
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

// The first call on an unmodified text asks nothing, since only two messages appear in all. After
// that, No leaves the file as it was and Yes saves to the loaded path.
TEST_F(LyricDocumentQuestionsTest, TheUploadButtonOffersToSaveAModifiedText) {
  document_.QuerySaveBeforeUpload();  // unmodified: no question
  std::string path = folder_.Write("up.lrc", "old");
  document_.LoadLyric(path);
  Type("new");
  // The first answer serves the first call and the second serves the next.
  prompter_.messageAnswers = {MessageAnswer::No, MessageAnswer::Yes};
  document_.QuerySaveBeforeUpload();
  EXPECT_EQ(ReadFile(path), "old");
  document_.QuerySaveBeforeUpload();
  EXPECT_EQ(ReadFile(path), "new");
  ASSERT_EQ(prompter_.messages.size(), 2u);
  // The upload question is a plain yes/no with its own caption and no icon, unlike the close and
  // open questions.
  EXPECT_EQ(prompter_.messages[0].text, "您已经修改了歌词文件！是否先保存？");
  EXPECT_EQ(prompter_.messages[0].caption, "提示");
  EXPECT_EQ(prompter_.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(prompter_.messages[0].icon, MessageIcon::None);
}

}  // namespace
}  // namespace zv::test
