#pragma once
// An up-down control over a floating-point range. The value lives as text in the buddy edit;
// the arrows (clicked, or the Up and Down keys in the buddy) step it by the step size, clamped
// to the range, and the control's position 0..count follows the value.
#include <QWidget>
#include <string>

#include "document/offset/double_spin_logic.h"

class QLineEdit;
class QToolButton;

namespace zv {

class CDoubleSpinCtrl : public QWidget {
  Q_OBJECT

 public:
  explicit CDoubleSpinCtrl(QWidget* parent = nullptr);

  void SetBuddy(QLineEdit* buddy);
  QLineEdit* Buddy() const { return buddy_; }

  void SetRange(double minimum, double maximum, double step);
  void SetValue(double value);        // text, then position
  double GetValue() const;            // the buddy text as atof reads it; 0 without a buddy
  void SetValueText(double value);    // text only
  void SetDecimalPlaces(int places) { logic_.SetDecimalPlaces(places); }
  bool SetFormat(const std::string& format) { return logic_.SetFormat(format); }

  int Position() const { return position_; }
  int PositionCount() const { return logic_.PositionCount(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnDeltaPos(int delta);
  void SetPositionFromValue(double value);

  DoubleSpinLogic logic_;
  int position_ = 0;
  QLineEdit* buddy_ = nullptr;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace zv
