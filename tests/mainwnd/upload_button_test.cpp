// The upload button of a real window, against a real collection service on the loopback
// interface.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

#include "document/scripted_prompter.h"
#include "document/temp_folder.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/logic/control_ids.h"
#include "mainwnd/main_window.h"
#include "mainwnd/window_test_support.h"
#include "net/inbox_fixture.h"
#include "net/raw_http_server.h"
#include "platform/profile/profile.h"

namespace zv {
namespace {

// Raw lyric bytes with artist and title tags and one timed line, several above 0x7F; the tests
// compare what the inbox stores with these bytes exactly, so any re-encoding on the way would
// show.
const std::string kLyric = "[ar:\xD6\xDC\xBD\xDC\xC2\xD7]\r\n[ti:\xC7\xE7\xCC\xEC]\r\n[00:01.00]\xB9\xCA\xCA\xC2\r\n";

// Each test gets a new window on a session with hostMode 0. The prompter records every message box
// and answers them in turn from messageAnswers.
class UploadButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureWidgetApplication();
    // Dropping the config file means no Upload Url survives from an earlier test; SetUploadUrl
    // writes one back only where a test wants it.
    std::filesystem::remove(ConfigPath());
    HostSession fresh;
    fresh.hostMode = 0;
    session_ = fresh;
    window_ = std::make_unique<CMainWnd>(session_, &prompter_, AudioOutput::kNull);
    window_->show();
    QApplication::processEvents();
  }

  static void SetUploadUrl(const std::string& url) {
    ASSERT_TRUE(WritePrivateProfileString("Upload", "Url", url, ConfigPath()));
  }
  void OpenLyric(const std::string& bytes) {
    // Loading from a file in the temp folder gives the document a path on disk; a lyric that was
    // never saved behaves differently (see ALyricNeverSavedUploadsNothing).
    ASSERT_TRUE(window_->Document().LoadLyric(folder_.Write("lyric.lrc", bytes)));
    window_->UpdateCommandUi();
  }
  void PressUpload() {
    // Refreshing the command state first makes isEnabled reflect the document as it now stands.
    window_->UpdateCommandUi();
    ASSERT_TRUE(Button()->isEnabled());
    Button()->click();
  }
  // Runs the event loop until the window has shown `count` message boxes.
  void WaitForMessages(std::size_t count) {
    while (prompter_.messages.size() < count) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  QPushButton* Button() const { return static_cast<QPushButton*>(window_->Control(IDC_UPLOAD)); }
  QString Status() const { return static_cast<QLabel*>(window_->Control(IDC_SECOND_LABEL))->text(); }

  HostSession session_;
  test::ScriptedPrompter prompter_;
  test::TempFolder folder_;
  // Declared last so it is destroyed first, while the prompter and session it was built with still
  // exist.
  std::unique_ptr<CMainWnd> window_;
};

TEST_F(UploadButtonTest, WithoutAnAddressTellsWhereToSetOneAndSendsNothing) {
  OpenLyric(kLyric);
  prompter_.messageAnswers = {MessageAnswer::Ok};
  PressUpload();
  // With no address the box appears before the click returns, so no waiting is needed.
  ASSERT_EQ(prompter_.messages.size(), 1u);
  const std::string& text = prompter_.messages[0].text;
  EXPECT_NE(text.find(ConfigPath()), std::string::npos) << text;
  EXPECT_NE(text.find("[Upload]"), std::string::npos) << text;
  EXPECT_NE(text.find("Url"), std::string::npos) << text;
  EXPECT_EQ(prompter_.messages[0].caption, kProductTitle);
  // The status never switched to the uploading text, so no upload was started.
  EXPECT_NE(Status(), QStringLiteral("正在上传歌词…"));
  EXPECT_TRUE(Button()->isEnabled());
}

TEST_F(UploadButtonTest, RunsBesideTheWindowAndReportsSuccess) {
  test::RunningInbox inbox;
  SetUploadUrl(inbox.Url());
  OpenLyric(kLyric);
  static_cast<QLineEdit*>(window_->Control(IDC_EDIT_ALBUM))->setText(QStringLiteral("叶惠美"));
  prompter_.messageAnswers = {MessageAnswer::Ok};
  PressUpload();

  // Right after the click the upload is still running beside the window, shown by the status text
  // and the disabled button.
  EXPECT_EQ(Status(), QStringLiteral("正在上传歌词…"));
  EXPECT_FALSE(Button()->isEnabled());
  WaitForMessages(1);

  EXPECT_EQ(prompter_.messages[0].text, "歌词上传成功！");
  EXPECT_EQ(prompter_.messages[0].caption, kProductTitle);
  EXPECT_EQ(prompter_.messages[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(prompter_.messages[0].icon, MessageIcon::None);
  EXPECT_NE(Status(), QStringLiteral("正在上传歌词…"));
  EXPECT_TRUE(Button()->isEnabled());
  // The inbox keeps exactly the bytes it received, so this proves the lyric went up unchanged.
  EXPECT_EQ(test::ReadFile(inbox.Folder().Path("周杰伦 - 晴天.lrc")), kLyric);
}

TEST_F(UploadButtonTest, AModifiedLyricIsSavedFirstWhenTheUserSaysYes) {
  test::RunningInbox inbox;
  SetUploadUrl(inbox.Url());
  OpenLyric(kLyric);
  window_->Editor()->selectAll();
  window_->Editor()->insertPlainText(QStringLiteral("[00:02.00]新的一行"));
  // Yes answers the save prompt and Ok the success box that follows.
  prompter_.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Ok};
  PressUpload();
  WaitForMessages(2);
  EXPECT_EQ(prompter_.messages[0].text, "您已经修改了歌词文件！是否先保存？");
  EXPECT_EQ(prompter_.messages[1].text, "歌词上传成功！");
  const std::string saved = test::ReadFile(folder_.Path("lyric.lrc"));
  EXPECT_NE(saved.find("[00:02.00]\xD0\xC2\xB5\xC4\xD2\xBB\xD0\xD0"), std::string::npos);
  // The inbox holds the saved file, edit included, so the save happens before the upload reads it.
  EXPECT_EQ(test::ReadFile(inbox.Folder().Path("周杰伦 - 晴天.lrc")), saved);
}

TEST_F(UploadButtonTest, ALyricNeverSavedUploadsNothing) {
  test::RunningInbox inbox;
  SetUploadUrl(inbox.Url());
  window_->Editor()->insertPlainText(QStringLiteral("[00:01.00]a"));
  // No to the save prompt ends it there: one box only, and the inbox folder stays empty.
  prompter_.messageAnswers = {MessageAnswer::No};
  PressUpload();
  EXPECT_EQ(prompter_.messages.size(), 1u);
  EXPECT_NE(Status(), QStringLiteral("正在上传歌词…"));
  EXPECT_TRUE(std::filesystem::is_empty(inbox.Folder().Root()));
}

TEST_F(UploadButtonTest, AFailedUploadShowsTheFailureBox) {
  // Every request gets a 500 reply.
  test::RawHttpServer server(
      test::RawReply{test::RawReply::Action::Answer, test::HttpAnswer("500 Internal Server Error", "", "")});
  SetUploadUrl(server.Url());
  OpenLyric(kLyric);
  prompter_.messageAnswers = {MessageAnswer::Ok};
  PressUpload();
  WaitForMessages(1);
  EXPECT_EQ(prompter_.messages[0].text, "歌词上传失败！");
  // One press makes two requests before the failure box appears.
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_TRUE(Button()->isEnabled());
}

TEST_F(UploadButtonTest, ClosingTheWindowDuringAnUploadGivesItUp) {
  // The server takes the request and never replies, so the upload stays in flight until something
  // ends it.
  test::RawHttpServer server(test::RawReply{test::RawReply::Action::Silent, ""});
  SetUploadUrl(server.Url());
  OpenLyric(kLyric);
  PressUpload();
  // Waiting for the request ensures the close happens mid-upload, not before it connects.
  server.WaitForRequests(1);
  window_->close();
  window_.reset();
  QApplication::processEvents();
  EXPECT_TRUE(prompter_.messages.empty());
  // Giving up shows no box and sends no second request.
  EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace
}  // namespace zv
