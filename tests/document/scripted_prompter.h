#pragma once
// A Prompter that answers from a script and records every question, for tests of the paths
// through the document's questions. A question without a scripted answer fails the test.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "document/prompter.h"

namespace zv::test {

struct AskedMessage {
  std::string text;
  std::string caption;
  MessageButtons buttons;
  MessageIcon icon;
};

struct AskedDialog {
  bool save;
  FileDialogRequest request;
};

class ScriptedPrompter : public Prompter {
 public:
  std::deque<MessageAnswer> messageAnswers;
  std::deque<std::optional<std::string>> pathAnswers;  // nullopt: the dialog is cancelled
  std::vector<AskedMessage> messages;
  std::vector<AskedDialog> dialogs;

  MessageAnswer ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                            MessageIcon icon) override {
    messages.push_back({text, caption, buttons, icon});
    if (messageAnswers.empty()) {
      ADD_FAILURE() << "unexpected message: " << text;
      return MessageAnswer::Cancel;
    }
    MessageAnswer answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
  }
  std::optional<std::string> AskOpenPath(const FileDialogRequest& request) override { return Dialog(false, request); }
  std::optional<std::string> AskSavePath(const FileDialogRequest& request) override { return Dialog(true, request); }

  bool AllAnswersUsed() const { return messageAnswers.empty() && pathAnswers.empty(); }

 private:
  std::optional<std::string> Dialog(bool save, const FileDialogRequest& request) {
    dialogs.push_back({save, request});
    if (pathAnswers.empty()) {
      ADD_FAILURE() << "unexpected " << (save ? "save" : "open") << " dialog";
      return std::nullopt;
    }
    std::optional<std::string> answer = pathAnswers.front();
    pathAnswers.pop_front();
    return answer;
  }
};

}  // namespace zv::test
