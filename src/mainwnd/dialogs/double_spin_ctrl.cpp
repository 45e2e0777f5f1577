/*
 * Implements the spin control as two auto-repeating arrow buttons stacked over its own area. Its
 * value is kept as text in a buddy line edit, and its arithmetic is handed to DoubleSpinLogic.
 * Arrow clicks, and Up/Down keys caught in the buddy by an event filter, all go through
 * OnDeltaPos, which rewrites the text from the stepped value and moves the integer position.
 * Without a buddy the value reads as 0 and text writes are dropped.
 */
#include "mainwnd/dialogs/double_spin_ctrl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace zv {

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setAutoRaise(true);  // lights up under the mouse
  // The arrows take no focus, so clicking them leaves the keyboard in the buddy edit.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

CDoubleSpinCtrl::CDoubleSpinCtrl(QWidget* parent)
    : QWidget(parent), up_(ArrowButton(Qt::UpArrow, this)), down_(ArrowButton(Qt::DownArrow, this)) {
  connect(up_, &QToolButton::clicked, this, [this] { OnDeltaPos(1); });
  connect(down_, &QToolButton::clicked, this, [this] { OnDeltaPos(-1); });
  // Applies the logic's own default range so position_ starts clamped to it.
  SetRange(logic_.Minimum(), logic_.Maximum(), logic_.Step());
}

void CDoubleSpinCtrl::SetBuddy(QLineEdit* buddy) {
  // Moves the event filter so only the current buddy's arrow keys step the value.
  if (buddy_) buddy_->removeEventFilter(this);
  buddy_ = buddy;
  if (buddy_) buddy_->installEventFilter(this);
}

void CDoubleSpinCtrl::SetRange(double minimum, double maximum, double step) {
  if (!logic_.SetRange(minimum, maximum, step)) return;
  // Clamps first, so the position stays in range even when the current value maps to no position
  // and SetPositionFromValue leaves it unchanged.
  position_ = std::clamp(position_, 0, logic_.PositionCount());
  SetPositionFromValue(GetValue());
}

void CDoubleSpinCtrl::SetValue(double value) {
  SetValueText(value);
  SetPositionFromValue(value);
}

double CDoubleSpinCtrl::GetValue() const {
  return buddy_ ? DoubleSpinLogic::ParseValue(buddy_->text().toStdString()) : 0.0;
}

void CDoubleSpinCtrl::SetValueText(double value) {
  if (buddy_) buddy_->setText(QString::fromStdString(logic_.FormatValue(value)));
}

void CDoubleSpinCtrl::SetPositionFromValue(double value) {
  // A value with no position leaves the old position as it is.
  if (std::optional<int> position = logic_.PositionFromValue(value)) position_ = *position;
}

void CDoubleSpinCtrl::OnDeltaPos(int delta) {
  SetValueText(logic_.StepValue(GetValue(), delta, false));
  // The position moves by the step count rather than being derived from the new text, bounded to
  // 0..PositionCount.
  position_ = std::clamp(position_ + delta, 0, logic_.PositionCount());
}

bool CDoubleSpinCtrl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == buddy_ && event->type() == QEvent::KeyPress) {
    int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      OnDeltaPos(key == Qt::Key_Up ? 1 : -1);
      // Consumes the key so the buddy edit does not handle it as well.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CDoubleSpinCtrl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The lower arrow takes the odd pixel: at a height of 21 the up arrow gets 10 and the down arrow
  // 11.
  int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace zv
