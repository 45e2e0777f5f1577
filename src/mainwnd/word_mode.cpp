#include "mainwnd/word_mode.h"

#include <QKeyEvent>

#include "document/lyric_document.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "lyric/word_stamps.h"
#include "mainwnd/logic/commands.h"

namespace zv {
namespace {

constexpr int kGap = 4;  // pixels between the label beside and this one
constexpr int kWidth = 40;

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
  const bool press = event->type() == QEvent::KeyPress;
  if (!on_ || (!press && event->type() != QEvent::KeyRelease)) return QLabel::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (!IsTimingKey(key)) return QLabel::eventFilter(watched, event);
  // A held key repeats: only its first press stamps.
  if (key.isAutoRepeat()) return true;
  if (key.key() == Qt::Key_F9) {
    if (press) {
      // The stamp of this press comes as a command after it; what an earlier one stamped is done.
      stampedWord_.reset();
      pressedSince_.start();
    } else if (stampKeyDown_) {
      OnStampKeyReleased();
    }
    stampKeyDown_ = press;
  }
  return QLabel::eventFilter(watched, event);
}

void CWordMode::OnStampKeyReleased() {
  // Only the word of the press that this release ends, on the line it stands on.
  const std::optional<std::size_t> word = stampedWord_;
  stampedWord_.reset();
  if (!word || editor_.LineFromChar(-1) != stampedLine_ || !IsHeldStamp(pressedSince_.elapsed())) return;
  document_.StampWordEnd(*word);
}

}  // namespace zv
