/*
 * An event filter that accepts drags carrying local files that KindOfFile recognises, and opens
 * the first such file after the drop. DroppedFile makes the choice for both the drag and the drop,
 * so the cursor feedback matches what the drop will do.
 */
#include "mainwnd/file_drop.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "document/file_kinds.h"

namespace zv {

FileDropFilter::FileDropFilter(QObject* parent, std::function<void(const std::string&)> open)
    : QObject(parent), open_(std::move(open)) {}

std::string FileDropFilter::DroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    // encodeName turns the path into the local 8-bit file-system form that KindOfFile and the open
    // callback take.
    const std::string path = QFile::encodeName(url.toLocalFile()).toStdString();
    if (KindOfFile(path) != FileKind::Other) return path;
  }
  return {};
}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      // A drag without URLs falls through to the watched widget's own handling, so the editor
      // still takes dragged text.
      if (!drag->mimeData()->hasUrls()) return QObject::eventFilter(watched, event);  // dragged text
      if (DroppedFile(drag->mimeData()).empty())
        drag->ignore();
      else
        drag->acceptProposedAction();
      // Returning true keeps the watched widget from seeing the drag, so it cannot insert the
      // address as text.
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!drop->mimeData()->hasUrls()) return QObject::eventFilter(watched, event);
      const std::string path = DroppedFile(drop->mimeData());
      if (path.empty()) {
        drop->ignore();
        return true;
      }
      drop->acceptProposedAction();
      // Opening is deferred to the event loop. The path is captured by value because it must
      // outlive the drop event.
      QTimer::singleShot(0, this, [this, path] { open_(path); });
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace zv
