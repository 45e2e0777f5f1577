#pragma once
// The settings that the lyric document keeps between runs, behind an interface: the editor
// stores them in its configuration file (config.h), while tools that only reuse the document's
// file handling pass none and so never read or write the configuration.
#include <string>

namespace zv {

struct StoredDocumentSettings {
  int newLineAfterModify = 1;  // NewLineAfterModify
  std::string author;          // the editor name, ANSI
};

class DocumentSettings {
 public:
  virtual ~DocumentSettings() = default;
  virtual StoredDocumentSettings Load() = 0;
  virtual void SaveNewLineAfterModify(int flag) = 0;
  virtual void SaveAuthor(const std::string& author) = 0;
};

}  // namespace zv
