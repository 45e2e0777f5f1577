/*
 * Pins a label to the bottom right of the main window that shows the document's file encoding. The
 * label is checked each time the event loop is about to block and placed again each time the
 * window is resized. A separate save-encoding submenu gives each entry of kFileEncodings a
 * consecutive command id, and SaveEncodingOfCommand maps an id back to its encoding.
 */
#include "mainwnd/encoding_status.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QEvent>
#include <QMenu>

#include "document/lyric_document.h"

namespace zv {
namespace {

// The row under the metadata band, as the status labels use it: from 22 to 7 pixels above the
// bottom, ending 4 pixels before the right edge.
constexpr int kStatusTopFromBottom = 22;
// The label is 22 − 7 = 15 pixels high.
constexpr int kStatusBottomFromBottom = 7;
constexpr int kRightBorder = 4;
constexpr int kLabelWidth = 80;

// The submenu's command ids follow one another in the order of kFileEncodings.
constexpr int kFirstSaveEncodingCommand = 32840;
// The count comes from the array's size, so adding an encoding extends both the menu and the id
// range.
constexpr int kSaveEncodingCount = static_cast<int>(sizeof kFileEncodings / sizeof kFileEncodings[0]);

}  // namespace

CEncodingStatus::CEncodingStatus(QWidget* window, const LyricDocument& document)
    : QLabel(window), document_(document) {
  setObjectName(kObjectName);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Watching the window's events lets the label follow resizes.
  window->installEventFilter(this);
  // Refresh runs before every idle wait, so a change of encoding shows without the document having
  // to notify anyone. The text is set only when it differs.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &CEncodingStatus::Refresh);
  PlaceInStatusRow();
  Refresh();
}

void CEncodingStatus::Refresh() {
  const QString name = QString::fromUtf8(FileEncodingName(document_.LyricFileEncoding()));
  if (text() != name) setText(name);
}

bool CEncodingStatus::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) PlaceInStatusRow();
  return QLabel::eventFilter(watched, event);
}

void CEncodingStatus::PlaceInStatusRow() {
  const QWidget* window = parentWidget();
  const int right = window->width() - kRightBorder;
  const int top = window->height() - kStatusTopFromBottom;
  // Example: a 600×400 window gives x 516, y 378, width 80 and height 15.
  setGeometry(right - kLabelWidth, top, kLabelWidth, kStatusTopFromBottom - kStatusBottomFromBottom);
}

void AppendSaveEncodingMenu(QMenu& menu, FileEncoding current) {
  menu.addSeparator();
  QMenu* choices = menu.addMenu(QStringLiteral("保存编码"));
  for (int i = 0; i < kSaveEncodingCount; ++i) {
    QAction* action = choices->addAction(QString::fromUtf8(FileEncodingName(kFileEncodings[i])));
    // The command id travels in the action's data; the caller reads it back and passes it to
    // SaveEncodingOfCommand.
    action->setData(kFirstSaveEncodingCommand + i);
    action->setCheckable(true);
    action->setChecked(kFileEncodings[i] == current);
  }
}

std::optional<FileEncoding> SaveEncodingOfCommand(int id) {
  const int index = id - kFirstSaveEncodingCommand;
  // Ids outside 32840 to 32840 + count − 1 give nullopt, so other commands pass through untouched.
  if (index < 0 || index >= kSaveEncodingCount) return std::nullopt;
  return kFileEncodings[index];
}

}  // namespace zv
