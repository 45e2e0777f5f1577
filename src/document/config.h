#pragma once
// The configuration file "config.ini": where it lives and the keys of sections "General" and
// "Setup". Each value is read and written on its own through the profile functions, the moment
// it is needed or changes; there is no cache.
#include <string>

#include "document/document_settings.h"

namespace zv {

// "config.ini" in the application directory, or in $XDG_CONFIG_HOME/ZvLrcEditor/ (default
// ~/.config/ZvLrcEditor/, created when missing) when the application directory is not writable
// or belongs to an installed copy.
std::string ConfigPath();
// The same for a given application directory (with its trailing "/").
std::string ConfigPathIn(const std::string& applicationDirectory);

// NewLineAfterModify (default 1) and Author (default empty, at most 126 bytes) of "General".
StoredDocumentSettings LoadDocumentSettings(const std::string& configPath);
void SaveNewLineAfterModify(const std::string& configPath, int flag);
void SaveAuthor(const std::string& configPath, const std::string& author);

// InsertInfo (at most 2,047 bytes as stored) and InsertPos (0: append at the end, else insert at
// the beginning) of "Setup". Line breaks are stored as the four characters \r\n; a lone LF is
// stored as a line break too, so that no value can break the file's line structure.
void LoadInsertInfo(const std::string& configPath, std::string& text, int& position);
void SaveInsertInfo(const std::string& configPath, const std::string& text, int position);

// The document's settings kept in a configuration file.
class ConfigFileSettings : public DocumentSettings {
 public:
  explicit ConfigFileSettings(std::string configPath) : path_(std::move(configPath)) {}
  StoredDocumentSettings Load() override { return LoadDocumentSettings(path_); }
  void SaveNewLineAfterModify(int flag) override { zv::SaveNewLineAfterModify(path_, flag); }
  void SaveAuthor(const std::string& author) override { zv::SaveAuthor(path_, author); }

 private:
  std::string path_;
};

}  // namespace zv
