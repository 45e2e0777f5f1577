#pragma once
// Dialog 103 "调整全部歌词时间": asks for the milliseconds by which every time tag moves
// (negative: earlier, positive: later). The main window runs it modally and, when it is
// accepted, calls ShiftAllTimeTags(Offset()).
#include <QDialog>

class QLineEdit;

namespace zv {

class CDoubleSpinCtrl;

class CZvAdjustTimeStampDlg : public QDialog {
  Q_OBJECT

 public:
  enum ControlId { IDC_OFFSET_SPIN = 1033, IDC_OFFSET_EDIT = 1034 };

  explicit CZvAdjustTimeStampDlg(QWidget* parent = nullptr);

  double Offset() const { return offset_; }  // milliseconds; set when OK is pressed
  CDoubleSpinCtrl* Spin() const { return spin_; }
  QLineEdit* Edit() const { return edit_; }

  void accept() override;

 private:
  CDoubleSpinCtrl* spin_;
  QLineEdit* edit_;
  double offset_ = 0.0;
};

}  // namespace zv
