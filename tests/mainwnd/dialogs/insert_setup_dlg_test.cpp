/*
 * Drives the insert-setup dialog through its modal run. A preset is first saved to a temporary
 * config file, and a zero-delay timer queues scripted keyboard and mouse input that fires once the
 * modal loop is running. RunInsertSetupCommand then shows the dialog and returns whether it was
 * accepted. Afterwards the stored config is read back to check two things: accepting writes the
 * typed text and the chosen position, and cancelling leaves the file byte for byte as it was.
 */
#include "mainwnd/dialogs/insert_setup_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "document/config.h"
#include "document/temp_folder.h"

namespace {

// Runs `user` on the modal dialog once it is up, as a person at the keyboard would.
void WhenDialogShows(std::function<void(zv::CInsertSetupDlg*)> user) {
  // The zero-delay timer fires only once the dialog's modal event loop is running, so it must be
  // queued before RunInsertSetupCommand is called; by then the dialog is the active modal widget.
  QTimer::singleShot(0, [user] {
    auto* dialog = qobject_cast<zv::CInsertSetupDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    user(dialog);
  });
}

template <typename T>
T* Child(zv::CInsertSetupDlg* dialog, int id) {
  // Controls are looked up by object name, so a control is found only if the dialog named it with
  // its id written in decimal.
  return dialog->findChild<T*>(QString::number(id));
}

// Returns the first push button whose caption equals `text`, or null when none does.
QPushButton* Button(zv::CInsertSetupDlg* dialog, const QString& text) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

class InsertSetupDlgTest : public ::testing::Test {
 protected:
  zv::test::TempFolder folder_;
  // folder_ is declared first, so it already exists when config_ is built from its path, and each
  // test gets its own config file.
  std::string config_ = folder_.Path("config.ini");
};

TEST_F(InsertSetupDlgTest, ShowsTheStoredPresetAndStoresWhatIsTyped) {
  // A stored position of 1 shows as the head radio being checked, and 0 as the tail one, as the
  // checks in both tests show.
  zv::SaveInsertInfo(config_, "by someone\r\nsecond line", 1);
  WhenDialogShows([](zv::CInsertSetupDlg* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("插入设置"));
    auto* edit = Child<QPlainTextEdit>(dialog, zv::CInsertSetupDlg::IDC_INFO_EDIT);
    // The stored "\r\n" line break shows in the edit as a single "\n".
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("by someone\nsecond line"));
    EXPECT_EQ(dialog->focusWidget(), edit);
    EXPECT_TRUE(Child<QRadioButton>(dialog, zv::CInsertSetupDlg::IDC_HEAD_RADIO)->isChecked());

    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Return);
    // Each character goes in as a key event that carries only its text, since no key code stands
    // for it.
    for (QChar c : QStringLiteral("歌词制作"))
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::mouseClick(Child<QRadioButton>(dialog, zv::CInsertSetupDlg::IDC_TAIL_RADIO), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, QStringLiteral("确定")), Qt::LeftButton);
  });
  // True means the dialog was accepted and its values were saved.
  EXPECT_TRUE(zv::RunInsertSetupCommand(nullptr, config_));

  std::string text;
  int position = -1;
  zv::LoadInsertInfo(config_, text, position);
  // The stored text joins its lines with "\r\n" again and holds the typed characters as multibyte
  // bytes.
  EXPECT_EQ(text, "by someone\r\nsecond line\r\n\xB8\xE8\xB4\xCA\xD6\xC6\xD7\xF7");  // 歌词制作 in GBK
  EXPECT_EQ(position, 0);
}

TEST_F(InsertSetupDlgTest, CancelStoresNothing) {
  zv::SaveInsertInfo(config_, "keep", 0);
  // The raw file bytes are taken before the dialog runs, so the last check shows that cancelling
  // rewrites nothing.
  const std::string stored = zv::test::ReadFile(config_);
  WhenDialogShows([](zv::CInsertSetupDlg* dialog) {
    EXPECT_TRUE(Child<QRadioButton>(dialog, zv::CInsertSetupDlg::IDC_TAIL_RADIO)->isChecked());
    QTest::keyClicks(Child<QPlainTextEdit>(dialog, zv::CInsertSetupDlg::IDC_INFO_EDIT), "more");
    QTest::mouseClick(Child<QRadioButton>(dialog, zv::CInsertSetupDlg::IDC_HEAD_RADIO), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, QStringLiteral("取消")), Qt::LeftButton);
  });
  EXPECT_FALSE(zv::RunInsertSetupCommand(nullptr, config_));
  EXPECT_EQ(zv::test::ReadFile(config_), stored);
}

}  // namespace
