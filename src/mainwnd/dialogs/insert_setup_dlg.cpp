/*
 * Edits the stored preset text and whether it goes to the head or the tail, in a fixed-size dialog
 * laid out in dialog units. SetData fills the edit and checks one radio button before the run. On
 * OK, accept converts the edit's text back to the stored form, and Text and InsertToHead are read
 * after exec returns. RunInsertSetupCommand ties these together: it loads from the config, shows
 * the dialog, and saves only when the dialog is accepted.
 */
#include "mainwnd/dialogs/insert_setup_dlg.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "document/config.h"
#include "mainwnd/dialogs/dialog_units.h"
#include "platform/qt_text/ansi_qstring.h"

namespace zv {

namespace {

// The stored text uses "\r\n" line breaks and the plain-text edit uses "\n", so "a\r\nb" shows as
// two lines.
QString FromStored(const std::string& ansi) {
  return AnsiToQString(ansi).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The QString is taken by value because replace changes it in place; "a\nb" is stored as "a\r\nb".
std::string ToStored(QString text) {
  return QStringToAnsi(text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

}  // namespace

CInsertSetupDlg::CInsertSetupDlg(QWidget* parent)
    : QDialog(parent),
      edit_(new QPlainTextEdit(this)),
      head_(new QRadioButton(QStringLiteral("插入至文件头"), this)),
      tail_(new QRadioButton(QStringLiteral("插入至文件尾"), this)) {
  setWindowTitle(QStringLiteral("插入设置"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  const DialogUnits units(DialogFont(8));
  setFont(DialogFont(8));

  units.Place(new QLabel(QStringLiteral("插入预设信息："), this), 7, 7, 57, 8);
  edit_->setObjectName(QString::number(IDC_INFO_EDIT));
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit_->setTabChangesFocus(true);
  units.Place(edit_, 7, 19, 198, 53);
  head_->setObjectName(QString::number(IDC_HEAD_RADIO));
  units.Place(head_, 29, 79, 64, 10);
  tail_->setObjectName(QString::number(IDC_TAIL_RADIO));
  units.Place(tail_, 115, 79, 64, 10);
  // Clicks set insertToHead_, not the checked state, so the value given to SetData stays until the
  // user clicks a button.
  connect(head_, &QRadioButton::clicked, this, [this] { insertToHead_ = 1; });
  connect(tail_, &QRadioButton::clicked, this, [this] { insertToHead_ = 0; });

  auto* ok = new QPushButton(QStringLiteral("确定"), this);
  ok->setDefault(true);
  // OK is the default for Enter; with autoDefault off, neither button becomes the default just by
  // taking focus.
  ok->setAutoDefault(false);
  units.Place(ok, 45, 94, 50, 14);
  auto* cancel = new QPushButton(QStringLiteral("取消"), this);
  cancel->setAutoDefault(false);
  units.Place(cancel, 115, 94, 50, 14);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The dialog's size is its 212 by 115 dialog-unit rectangle, scaled with the same font as the
  // controls.
  setFixedSize(units.ToPixels(0, 0, 212, 115).size());
}

void CInsertSetupDlg::SetData(const std::string& text, int insertToHead) {
  text_ = text;
  insertToHead_ = insertToHead;
  (insertToHead_ ? head_ : tail_)->setChecked(true);
  edit_->setPlainText(FromStored(text_));
}

void CInsertSetupDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus goes to the edit once the dialog is shown, so typing lands in the text at once.
  edit_->setFocus();
}

void CInsertSetupDlg::accept() {
  // text_ changes only on OK, so a cancelled run keeps the text given to SetData.
  text_ = ToStored(edit_->toPlainText());
  QDialog::accept();
}

bool RunInsertSetupCommand(QWidget* parent, const std::string& configPath) {
  std::string text;
  int position = 0;
  LoadInsertInfo(configPath, text, position);
  CInsertSetupDlg dialog(parent);
  dialog.SetData(text, position);
  // On cancel nothing is saved, and the stored preset stays as it was.
  if (dialog.exec() != QDialog::Accepted) return false;
  SaveInsertInfo(configPath, dialog.Text(), dialog.InsertToHead());
  return true;
}

}  // namespace zv
