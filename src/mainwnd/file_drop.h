#pragma once
// Lyric and song files dropped from a file manager: an event filter for the widgets that take
// them (the window and the editor's viewport, which would otherwise insert the file's address as
// text). A drag of addresses is accepted when it carries a local lyric or song file and refused
// otherwise; dragged text is left to the editor. The drop hands the first such file to `open`
// once the event loop is back, so questions asked there run outside the drag.
#include <QObject>

#include <functional>
#include <string>

class QMimeData;

namespace zv {

class FileDropFilter : public QObject {
 public:
  FileDropFilter(QObject* parent, std::function<void(const std::string&)> open);

  // The first local lyric or song file among the dragged addresses, as a file-system name;
  // empty when there is none.
  static std::string DroppedFile(const QMimeData* data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const std::string&)> open_;
};

}  // namespace zv
