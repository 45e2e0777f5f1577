#pragma once
// The lyric file's encoding in the main window: a label at the right end of the status row that
// names it ("GBK", "UTF-8", "UTF-8 BOM", "UTF-16 LE", "UTF-16 BE"), and the editor context
// menu's choice of the encoding the next save writes.
#include <QLabel>

#include <optional>

#include "document/encoding/file_encoding.h"

class QMenu;

namespace zv {

class LyricDocument;

class CEncodingStatus : public QLabel {
 public:
  static constexpr const char* kObjectName = "encodingStatus";

  // A child of `window`, kept at the right end of its status row; shows the document's file
  // encoding whenever the event loop goes idle.
  CEncodingStatus(QWidget* window, const LyricDocument& document);

  // Shows the document's file encoding now.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceInStatusRow();

  const LyricDocument& document_;
};

// Appends the submenu "保存编码" with every encoding; `current` is checked. Its commands carry
// ids that SaveEncodingOfCommand understands.
void AppendSaveEncodingMenu(QMenu& menu, FileEncoding current);

// The encoding a command of that submenu picks; nothing for any other command.
std::optional<FileEncoding> SaveEncodingOfCommand(int id);

}  // namespace zv
