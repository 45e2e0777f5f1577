#include "mainwnd/encoding_status.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QEvent>
#include <QMenu>

#include "document/lyric_document.h"
#include "mainwnd/status_row.h"

namespace zv {
namespace {

// The submenu's command ids follow one another in the order of kFileEncodings.
constexpr int kFirstSaveEncodingCommand = 32840;
constexpr int kSaveEncodingCount = static_cast<int>(sizeof kFileEncodings / sizeof kFileEncodings[0]);

}  // namespace

CEncodingStatus::CEncodingStatus(QWidget* window, const LyricDocument& document)
    : QLabel(window), document_(document) {
  setObjectName(kObjectName);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  window->installEventFilter(this);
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

void CEncodingStatus::PlaceInStatusRow() { zv::PlaceInStatusRow(*this, 0, kWidth); }

void AppendSaveEncodingMenu(QMenu& menu, FileEncoding current) {
  menu.addSeparator();
  QMenu* choices = menu.addMenu(QStringLiteral("保存编码"));
  for (int i = 0; i < kSaveEncodingCount; ++i) {
    QAction* action = choices->addAction(QString::fromUtf8(FileEncodingName(kFileEncodings[i])));
    action->setData(kFirstSaveEncodingCommand + i);
    action->setCheckable(true);
    action->setChecked(kFileEncodings[i] == current);
  }
}

std::optional<FileEncoding> SaveEncodingOfCommand(int id) {
  const int index = id - kFirstSaveEncodingCommand;
  if (index < 0 || index >= kSaveEncodingCount) return std::nullopt;
  return kFileEncodings[index];
}

}  // namespace zv
