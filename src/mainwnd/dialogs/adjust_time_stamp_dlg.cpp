/*
 * Builds the offset dialog from dialog-unit rectangles and reads the spin control's value on OK.
 * The edit holds the value as text and the spin control steps it. The spin therefore needs its
 * buddy before SetRange and SetValue, which read and write that text. accept stores the value
 * before closing, so Offset can be read after the modal run returns.
 */
#include "mainwnd/dialogs/adjust_time_stamp_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mainwnd/dialogs/dialog_units.h"
#include "mainwnd/dialogs/double_spin_ctrl.h"

namespace zv {

CZvAdjustTimeStampDlg::CZvAdjustTimeStampDlg(QWidget* parent)
    : QDialog(parent), spin_(new CDoubleSpinCtrl(this)), edit_(new QLineEdit(this)) {
  setWindowTitle(QStringLiteral("调整全部歌词时间"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  const DialogUnits units(DialogFont(9));
  setFont(DialogFont(9));

  units.Place(new QLabel(QStringLiteral("请输入要调整歌词的偏移时间："), this), 14, 10, 101, 8);
  units.Place(new QLabel(QStringLiteral("提示：负数表示提前，正数表示延后"), this), 15, 25, 119, 8);
  edit_->setObjectName(QString::number(IDC_OFFSET_EDIT));
  units.Place(edit_, 114, 7, 40, 14);
  spin_->setObjectName(QString::number(IDC_OFFSET_SPIN));
  units.Place(spin_, 154, 7, 10, 14);
  spin_->SetBuddy(edit_);  // the control before it in tab order
  units.Place(new QLabel(QStringLiteral("毫秒"), this), 175, 10, 15, 8);

  auto* ok = new QPushButton(QStringLiteral("确定"), this);
  ok->setDefault(true);
  units.Place(ok, 54, 40, 42, 13);
  auto* cancel = new QPushButton(QStringLiteral("取消"), this);
  units.Place(cancel, 121, 40, 42, 13);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The client size is the template's 218 by 60 units, converted with the same font metrics as the
  // controls.
  setFixedSize(units.ToPixels(0, 0, 218, 60).size());

  // The range is ±60000 ms in 500 ms steps, starting at a one-second delay.
  spin_->SetRange(-60000, 60000, 500);
  spin_->SetValue(1000);
}

void CZvAdjustTimeStampDlg::accept() {
  offset_ = spin_->GetValue();
  QDialog::accept();
}

}  // namespace zv
