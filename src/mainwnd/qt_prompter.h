#pragma once
// The lyric document's questions as real dialogs: message boxes and the open and save file
// dialogs of Qt, parented to the main window, with Qt's own buttons in Chinese.
#include <QString>

#include "document/prompter.h"

class QWidget;

namespace zv {

class QtPrompter : public Prompter {
 public:
  explicit QtPrompter(QWidget* parent) : parent_(parent) {}

  MessageAnswer ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                            MessageIcon icon) override;
  std::optional<std::string> AskOpenPath(const FileDialogRequest& request) override;
  std::optional<std::string> AskSavePath(const FileDialogRequest& request) override;

 private:
  std::optional<std::string> AskPath(const FileDialogRequest& request, bool save);

  QWidget* parent_;
};

// "歌词文件 (*.lrc;*.txt)|*.lrc;*.txt||" as a Qt name filter: "歌词文件 (*.lrc *.txt)".
QString QtNameFilters(const std::string& filter);

}  // namespace zv
