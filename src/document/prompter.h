#pragma once
// What the lyric document asks of the user: message boxes and the open and save file dialogs.
// The main window supplies an implementation with real dialogs; tests script the answers.
//
// Message texts and captions are UTF-8 (they are the program's own Chinese texts). Paths, initial
// names and chosen paths are file-system names as bytes.
#include <optional>
#include <string>

namespace zv {

// The product title: the main window's caption and the caption of the document's message boxes.
inline constexpr char kProductTitle[] = "Zarvo歌词编辑器";

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageIcon { None, Question, Warning };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct FileDialogRequest {
  // Pairs of description and patterns, each followed by "|", the list closed by a second "|":
  // "歌词文件 (*.lrc;*.txt)|*.lrc;*.txt||".
  std::string filter;
  // Added to a typed name without extension (".lrc"); empty for none.
  std::string defaultExtension;
  // The name or path the dialog starts with; empty for none.
  std::string initialName;
  // Save dialogs: ask before replacing an existing file. Read-only choices are never offered.
  bool overwritePrompt = false;
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  // Shows a modal message box and returns the button pressed (closing the box counts as Cancel
  // when there is a Cancel button, as No for Yes/No and as Ok for Ok).
  virtual MessageAnswer ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                                    MessageIcon icon) = 0;
  // The chosen path, or nullopt when the dialog was cancelled.
  virtual std::optional<std::string> AskOpenPath(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> AskSavePath(const FileDialogRequest& request) = 0;
};

}  // namespace zv
