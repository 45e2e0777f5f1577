#pragma once
// What the main-window tests share: one QApplication for the process, an application folder of
// their own (so config.ini of the build folder stays untouched; res/ is linked in), and a
// prompter that answers from a script and remembers what it was asked.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "document/prompter.h"

namespace zv::test {

// Creates the QApplication on first use, after pointing ZV_APP_DIR at a fresh folder.
void EnsureWidgetApplication();

class ScriptedPrompter : public Prompter {
 public:
  MessageAnswer ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                            MessageIcon icon) override;
  std::optional<std::string> AskOpenPath(const FileDialogRequest& request) override;
  std::optional<std::string> AskSavePath(const FileDialogRequest& request) override;

  std::deque<MessageAnswer> answers;                  // default: Ok / No / Cancel as fits
  std::deque<std::optional<std::string>> paths;        // default: cancelled
  std::vector<std::string> messages;                   // the texts shown
  int savePathRequests = 0;
};

}  // namespace zv::test
