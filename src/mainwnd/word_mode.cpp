#include "mainwnd/word_mode.h"

#include <QKeyEvent>
#include <QTimer>

#include "document/lyric_document.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "lyric/word_stamps.h"
#include "mainwnd/logic/commands.h"

namespace zv {
namespace {

constexpr int kGap = 4;  // pixels between the label beside and this one
constexpr int kWidth = 40;

// A held key repeats as a release and a press of the same time stamp. Qt marks the pair as a
// repeat only when the press has already arrived as it reads the release; a release therefore
// waits this long for a press of its time stamp before it counts as the key let go.
constexpr int kRepeatPairWaitMs = 100;

bool IsTimingKey(const QKeyEvent& key) {
  const int k = key.key();
  return (k == Qt::Key_F9 || k == Qt::Key_F10 || k == Qt::Key_F11) && !(key.modifiers() & Qt::AltModifier);
}

}  // namespace

CWordMode::CWordMode(QWidget* window, QWidget& beside, CSyntaxRichEditCtrl& editor, LyricDocument& document)
    : QLabel(QStringLiteral("逐字"), window), beside_(beside), editor_(editor), document_(document) {
  setObjectName(kObjectName);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  beside_.installEventFilter(this);
  editor_.installEventFilter(this);
  PlaceBeside();
  hide();
}

void CWordMode::PlaceBeside() {
  const QRect r = beside_.geometry();
  setGeometry(r.right() + 1 + kGap, r.top(), kWidth, r.height());
}

void CWordMode::Toggle() {
  on_ = !on_;
  stampedWord_.reset();
  releasePending_ = false;
  setVisible(on_);
}

bool CWordMode::RunTagCommand(int id) {
  if (!on_) return false;
  switch (id) {
    case ID_ADD_TAG:
    case ID_REPLACE_TAG:
      stampedLine_ = editor_.LineFromChar(-1);
      stampedWord_ = document_.StampWord(id == ID_REPLACE_TAG);
      return true;
    case ID_DELETE_TAG:
      document_.RemoveWordTag();
      return true;
    default:
      return false;
  }
}

bool CWordMode::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &beside_) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) PlaceBeside();
    return QLabel::eventFilter(watched, event);
  }
  // A key let go elsewhere never comes back here as a release.
  if (event->type() == QEvent::FocusOut) stampKeyDown_ = false;
  const bool press = event->type() == QEvent::KeyPress;
  if (!on_ || (!press && event->type() != QEvent::KeyRelease)) return QLabel::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (!IsTimingKey(key)) return QLabel::eventFilter(watched, event);
  // A held key repeats: only its first press stamps.
  if (key.isAutoRepeat()) return true;
  if (key.key() == Qt::Key_F9) {
    if (press) return OnStampKeyPressed(key.timestamp());
    OnStampKeyReleased(key.timestamp());
  }
  return QLabel::eventFilter(watched, event);
}

bool CWordMode::OnStampKeyPressed(unsigned long timestamp) {
  // Down already, or right after a release of its own time stamp: the key repeats.
  if (stampKeyDown_ || (timestamp != 0 && timestamp == releaseTimestamp_)) {
    releasePending_ = false;
    stampKeyDown_ = true;
    return true;
  }
  FinishRelease();
  stampKeyDown_ = true;
  // The stamp of this press comes as a command after it; what an earlier one stamped is done.
  stampedWord_.reset();
  pressedSince_.start();
  return false;
}

void CWordMode::OnStampKeyReleased(unsigned long timestamp) {
  if (!stampKeyDown_) return;
  stampKeyDown_ = false;
  releasePending_ = true;
  releaseTimestamp_ = timestamp;
  releasePosition_ = document_.PlayingPosition();
  heldMs_ = pressedSince_.elapsed();
  QTimer::singleShot(kRepeatPairWaitMs, this, &CWordMode::FinishRelease);
}

void CWordMode::FinishRelease() {
  if (!releasePending_) return;
  releasePending_ = false;
  // Only the word of the press that this release ends, on the line it stands on.
  const std::optional<std::size_t> word = stampedWord_;
  stampedWord_.reset();
  if (!word || editor_.LineFromChar(-1) != stampedLine_ || !IsHeldStamp(heldMs_)) return;
  document_.StampWordEnd(*word, releasePosition_);
}

}  // namespace zv
