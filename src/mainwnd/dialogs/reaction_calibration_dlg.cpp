/*
 * Measures reaction time against a click track that loops. The player starts once the track is
 * open and restarts whenever it stops. Each F9 or Space press made while the track plays records a
 * delay taken from the current position. The running statistics then update the result label. OK
 * stays disabled until kCalibrationMinimumPresses presses have been counted; after that,
 * ReactionMs gives the caller the rounded median.
 */
#include "mainwnd/dialogs/reaction_calibration_dlg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace zv {

CReactionCalibrationDlg::CReactionCalibrationDlg(QWidget* parent, const std::string& clickTrackPath, AudioOutput audio)
    : QDialog(parent), player_(audio), result_(new QLabel(this)), ok_(new QPushButton(QStringLiteral("确定"), this)) {
  setWindowTitle(QStringLiteral("校准反应时间"));
  auto* cancel = new QPushButton(QStringLiteral("取消"), this);
  // The keyboard belongs to the presses: no button takes Space.
  for (QPushButton* button : {ok_, cancel}) {
    // With no button able to take focus, Space reaches keyPressEvent instead of clicking a button.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
  }
  ok_->setEnabled(false);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  setFocusPolicy(Qt::StrongFocus);

  auto* instructions = new QLabel(
      QStringLiteral("请跟着节拍，每听到一声“嗒”就按一次 F9 或空格键。\n至少按 %1 次后，确定将延迟的中位数存为反应时间。")
          .arg(kCalibrationMinimumPresses),
      this);
  result_->setText(QStringLiteral("已按 0 次"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(instructions);
  layout->addWidget(result_);
  layout->addLayout(buttons);

  // The track plays from the moment it is open, and again from the start each time it ends.
  connect(&player_, &COcx_player::OpenStateChange, this, [this](long state) {
    // Both handlers are connected before put_URL, so a state change reported by that call is not
    // missed.
    if (state == COcx_player::kMediaOpen) player_.controls()->play();
  });
  connect(&player_, &COcx_player::PlayStateChange, this, [this](long state) {
    // A stop at the end of the track starts it again, so the beat continues for as long as the
    // dialog is open.
    if (state == COcx_player::kStopped) player_.controls()->play();
  });
  player_.put_URL(clickTrackPath);
}

void CReactionCalibrationDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  setFocus();
}

void CReactionCalibrationDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F9 || event->key() == Qt::Key_Space) {
    // Auto-repeat from a held key is ignored, so one hold counts as one press. The key is accepted
    // either way, so the dialog never acts on it.
    if (!event->isAutoRepeat()) OnPress();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CReactionCalibrationDlg::OnPress() {
  // Presses made while the track is not playing, such as before it opens, are dropped because
  // there is no position to measure against.
  if (!Playing()) return;
  delaysMs_.push_back(PressDelayMs(kClickTrack, player_.controls()->currentPosition()));
  // The statistics are recomputed over every delay recorded so far.
  statistics_ = SummarizeDelays(delaysMs_);
  if (statistics_.presses < kCalibrationMinimumPresses) {
    result_->setText(QStringLiteral("已按 %1 次").arg(statistics_.presses));
    return;
  }
  result_->setText(QStringLiteral("已按 %1 次：延迟中位数 %2 毫秒，离散 ±%3 毫秒")
                       .arg(statistics_.presses)
                       .arg(std::lround(statistics_.medianMs))
                       .arg(std::lround(statistics_.spreadMs)));
  // Once enabled, OK stays enabled; later presses only refine the figures.
  ok_->setEnabled(true);
}

}  // namespace zv
