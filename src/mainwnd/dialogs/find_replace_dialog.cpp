/*
 * Builds the modeless find or replace dialog and reports its buttons through the Notified signal,
 * which carries the dialog itself and an FR_ flag. The constructor lays out the fields and
 * options, and adds the direction radios only in the find dialog. Widgets that belong to only one
 * kind of dialog stay null in the other, so the accessors, Options and UpdateButtons check them.
 * Options reads the controls back at each notification. done tells FR_DIALOGTERM before closing
 * and scheduling deletion, so the owner can drop its pointer first.
 */
#include "mainwnd/dialogs/find_replace_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zv {

namespace {

QLineEdit* LabelledEdit(const QString& label, const QString& text, int row, QGridLayout* grid) {
  auto* edit = new QLineEdit(text);
  auto* caption = new QLabel(label);
  // The buddy lets the label's ampersand shortcut move the focus into the edit.
  caption->setBuddy(edit);
  grid->addWidget(caption, row, 0);
  grid->addWidget(edit, row, 1);
  return edit;
}

}  // namespace

FindReplaceDialog::FindReplaceDialog(bool findOnly, const QString& findText, const QString& replaceText,
                                     const SearchOptions& options, QWidget* owner)
    : QDialog(owner),
      findOnly_(findOnly),
      downDirection_(options.down),
      findNext_(new QPushButton(QStringLiteral("查找下一个(&F)"))),
      cancel_(new QPushButton(QStringLiteral("取消"))),
      wholeWord_(new QCheckBox(QStringLiteral("全字匹配(&W)"))),
      matchCase_(new QCheckBox(QStringLiteral("区分大小写(&C)"))) {
  setWindowTitle(findOnly ? QStringLiteral("查找") : QStringLiteral("替换"));
  setModal(false);

  auto* fields = new QGridLayout;
  findEdit_ = LabelledEdit(QStringLiteral("查找内容(&N):"), findText, 0, fields);
  // Row 1 exists only in the replace dialog; replaceEdit_ stays null in the find dialog.
  if (!findOnly) replaceEdit_ = LabelledEdit(QStringLiteral("替换为(&P):"), replaceText, 1, fields);

  wholeWord_->setChecked(options.wholeWord);
  matchCase_->setChecked(options.matchCase);
  auto* boxes = new QVBoxLayout;
  boxes->addWidget(wholeWord_);
  boxes->addWidget(matchCase_);
  auto* lower = new QHBoxLayout;
  lower->addLayout(boxes);
  if (findOnly) {
    auto* direction = new QGroupBox(QStringLiteral("方向"));
    up_ = new QRadioButton(QStringLiteral("向上(&U)"));
    down_ = new QRadioButton(QStringLiteral("向下(&D)"));
    (options.down ? down_ : up_)->setChecked(true);
    auto* row = new QHBoxLayout(direction);
    row->addWidget(up_);
    row->addWidget(down_);
    lower->addWidget(direction);
  }
  auto* left = new QVBoxLayout;
  left->addLayout(fields);
  left->addLayout(lower);
  left->addStretch();

  auto* buttons = new QVBoxLayout;
  findNext_->setDefault(true);
  buttons->addWidget(findNext_);
  // Each lambda passes the dialog pointer, so one slot in the owner can tell dialogs apart and
  // match FR_DIALOGTERM to the one it holds.
  connect(findNext_, &QPushButton::clicked, this, [this] { emit Notified(this, FR_FINDNEXT); });
  if (!findOnly) {
    replace_ = new QPushButton(QStringLiteral("替换(&R)"));
    replaceAll_ = new QPushButton(QStringLiteral("全部替换(&A)"));
    buttons->addWidget(replace_);
    buttons->addWidget(replaceAll_);
    connect(replace_, &QPushButton::clicked, this, [this] { emit Notified(this, FR_REPLACE); });
    connect(replaceAll_, &QPushButton::clicked, this,
            [this] { emit Notified(this, FR_REPLACEALL); });
  }
  buttons->addWidget(cancel_);
  buttons->addStretch();
  // Cancel goes through reject and so through done, which sends FR_DIALOGTERM. Escape and the
  // title-bar close reach done the same way.
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(buttons);
  // With a fixed-size constraint, the dialog takes its layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(findEdit_, &QLineEdit::textChanged, this, &FindReplaceDialog::UpdateButtons);
  UpdateButtons();
  findEdit_->selectAll();
  // Selecting the kept text lets typing replace it at once.
  findEdit_->setFocus();
}

QString FindReplaceDialog::FindWhat() const { return findEdit_->text(); }

QString FindReplaceDialog::ReplaceWith() const { return replaceEdit_ ? replaceEdit_->text() : QString(); }

SearchOptions FindReplaceDialog::Options() const {
  SearchOptions options;
  // down_ is null in the replace dialog, so the stored downDirection_ answers there.
  options.down = down_ ? down_->isChecked() : downDirection_;
  options.wholeWord = wholeWord_->isChecked();
  options.matchCase = matchCase_->isChecked();
  return options;
}

void FindReplaceDialog::done(int result) {
  // Notified is emitted while the dialog is still whole. deleteLater frees it only after control
  // returns to the event loop, so a receiver can still read its fields in the slot.
  emit Notified(this, FR_DIALOGTERM);
  QDialog::done(result);
  deleteLater();
}

// As in the system's dialog, the buttons that search wait for something to search for.
void FindReplaceDialog::UpdateButtons() {
  bool any = !findEdit_->text().isEmpty();
  // The null entries are the replace buttons, which the find dialog lacks.
  for (QPushButton* button : {findNext_, replace_, replaceAll_})
    if (button) button->setEnabled(any);
}

}  // namespace zv
