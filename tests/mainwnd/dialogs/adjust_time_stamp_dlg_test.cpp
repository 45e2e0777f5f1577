/*
 * Drives the adjust-all-times dialog through its edit, spin arrows and buttons. Spin positions map
 * to milliseconds as −60000 + 500 × position, so the opening 1000 is position 122. The arrows step
 * from whatever the edit holds and clamp to −60000 and 60000. Typed values that are accepted pass
 * unclamped, and a cancel leaves an offset of 0.
 */
#include "mainwnd/dialogs/adjust_time_stamp_dlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "mainwnd/dialogs/double_spin_ctrl.h"

namespace {

// Finds the spin's arrow button for the given direction among its child tool buttons; null when
// none has that arrow.
QToolButton* Arrow(const zv::CZvAdjustTimeStampDlg& dialog, Qt::ArrowType type) {
  for (QToolButton* button : dialog.Spin()->findChildren<QToolButton*>())
    if (button->arrowType() == type) return button;
  return nullptr;
}

QPushButton* Button(const zv::CZvAdjustTimeStampDlg& dialog, const QString& text) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

class AdjustTimeStampDlgTest : public ::testing::Test {
 protected:
  // Waits until the dialog is exposed so that the simulated clicks land on shown widgets.
  void SetUp() override {
    dialog_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog_));
  }
  // Selecting all first makes the typed text replace the edit's value instead of adding to it.
  void Type(const QString& text) {
    dialog_.Edit()->selectAll();
    QTest::keyClicks(dialog_.Edit(), text);
  }
  void Click(Qt::ArrowType arrow, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(Arrow(dialog_, arrow), Qt::LeftButton);
  }
  zv::CZvAdjustTimeStampDlg dialog_;
};

TEST_F(AdjustTimeStampDlgTest, OpensWithItsTextsAndOneSecond) {
  EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("调整全部歌词时间"));
  QStringList labels;
  for (QLabel* label : dialog_.findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("请输入要调整歌词的偏移时间：")));
  EXPECT_TRUE(labels.contains(QStringLiteral("提示：负数表示提前，正数表示延后")));
  EXPECT_TRUE(labels.contains(QStringLiteral("毫秒")));
  EXPECT_EQ(dialog_.Edit()->objectName(), QStringLiteral("1034"));
  EXPECT_EQ(dialog_.Spin()->objectName(), QStringLiteral("1033"));
  EXPECT_EQ(dialog_.Edit()->text(), QStringLiteral("1000"));
  EXPECT_EQ(dialog_.Spin()->PositionCount(), 240);
  EXPECT_EQ(dialog_.Spin()->Position(), 122);
  // Laid out from dialog units: the arrows sit right of the edit, the buttons below both.
  EXPECT_EQ(dialog_.Spin()->geometry().left(), dialog_.Edit()->geometry().right() + 1);
  EXPECT_GT(Button(dialog_, QStringLiteral("确定"))->geometry().top(), dialog_.Edit()->geometry().bottom());

  QTest::mouseClick(Button(dialog_, QStringLiteral("确定")), Qt::LeftButton);
  EXPECT_EQ(dialog_.result(), QDialog::Accepted);
  EXPECT_EQ(dialog_.Offset(), 1000);
}

TEST_F(AdjustTimeStampDlgTest, ArrowsStepByHalfASecondAndClamp) {
  Click(Qt::DownArrow);
  EXPECT_EQ(dialog_.Edit()->text(), QStringLiteral("500"));
  EXPECT_EQ(dialog_.Spin()->Position(), 121);
  // From 500, 125 more steps down would reach 500 − 62500 = −62000, so the value stops at −60000,
  // position 0.
  Click(Qt::DownArrow, 125);
  EXPECT_EQ(dialog_.Edit()->text(), QStringLiteral("-60000"));
  EXPECT_EQ(dialog_.Spin()->Position(), 0);
  QTest::keyClick(dialog_.Edit(), Qt::Key_Up);
  EXPECT_EQ(dialog_.Edit()->text(), QStringLiteral("-59500"));

  Type(QStringLiteral("90000"));
  Click(Qt::DownArrow);
  EXPECT_EQ(dialog_.Edit()->text(), QStringLiteral("89500"));  // steps from the typed value
  // Two steps up from 89500 end clamped at the top, 60000.
  Click(Qt::UpArrow, 2);
  EXPECT_EQ(dialog_.Edit()->text(), QStringLiteral("60000"));
}

TEST_F(AdjustTimeStampDlgTest, TypedValuesPassAsTyped) {
  // Letters read as 0, a trailing unit is dropped, a fraction is kept and 90000 is not clamped.
  const std::pair<QString, double> cases[] = {
      {QStringLiteral("-2500"), -2500}, {QStringLiteral("abc"), 0},
      {QStringLiteral("90000"), 90000}, {QStringLiteral("250ms"), 250}, {QStringLiteral("12.5"), 12.5},
  };
  for (const auto& [text, offset] : cases) {
    Type(text);
    QTest::keyClick(dialog_.Edit(), Qt::Key_Return);  // the default button
    EXPECT_EQ(dialog_.result(), QDialog::Accepted) << text.toStdString();
    EXPECT_EQ(dialog_.Offset(), offset) << text.toStdString();
    // Accepting hides the dialog; showing it again lets the next case type and press Return.
    dialog_.show();
  }
}

TEST_F(AdjustTimeStampDlgTest, CancelLeavesNoOffset) {
  Type(QStringLiteral("-2500"));
  QTest::mouseClick(Button(dialog_, QStringLiteral("取消")), Qt::LeftButton);
  EXPECT_EQ(dialog_.result(), QDialog::Rejected);
  EXPECT_EQ(dialog_.Offset(), 0);
}

}  // namespace
