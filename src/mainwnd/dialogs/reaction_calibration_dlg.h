#pragma once
// The dialog "校准反应时间…": plays the click track at its steady beat while the user presses F9
// (or Space) on each click; from the eighth press on it shows the median delay and the spread,
// and OK gives the median as the reaction time to store.
#include <QDialog>

#include <string>
#include <vector>

#include "mainwnd/logic/reaction_calibration.h"
#include "platform/player/ocx_player.h"

class QLabel;
class QPushButton;

namespace zv {

class CReactionCalibrationDlg : public QDialog {
  Q_OBJECT

 public:
  CReactionCalibrationDlg(QWidget* parent, const std::string& clickTrackPath, AudioOutput audio);

  // The milliseconds to store as ReactionMs: the rounded median, within 0 to 1000.
  int ReactionMs() const { return ReactionMsOfMedian(statistics_.medianMs); }
  const ReactionStatistics& Statistics() const { return statistics_; }
  QLabel* Result() const { return result_; }
  QPushButton* OkButton() const { return ok_; }
  // Whether the click track plays, so that presses count.
  bool Playing() const { return player_.playState() == COcx_player::kPlaying; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void OnPress();

  COcx_player player_;
  std::vector<double> delaysMs_;
  ReactionStatistics statistics_;
  QLabel* result_;
  QPushButton* ok_;
};

}  // namespace zv
