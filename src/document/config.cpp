/*
 * Finds the configuration file and reads or writes single keys of it through the profile
 * functions. ConfigPath chooses between the application folder and a per-user folder. The Load and
 * Save functions take that path on every call and keep no state between calls. The insert text is
 * escaped on save and unescaped on load, so any line break it held comes back as CRLF.
 */
#include "document/config.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/file/app_dir.h"
#include "platform/profile/profile.h"

namespace zv {
namespace {

constexpr char kFileName[] = "config.ini";
constexpr std::size_t kAuthorBufferBytes = 127;
constexpr std::size_t kInsertInfoBufferBytes = 2048;
constexpr char kEscapedLineBreak[] = "\\r\\n";

std::string UserConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // Only an absolute XDG_CONFIG_HOME is used; a relative or empty one falls back to $HOME/.config,
  // and with HOME unset the base is "/.config" at the root.
  if (xdg && *xdg == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : "") + "/.config";
  }
  // An existing folder just makes mkdir fail; the folder path is returned whether or not creating
  // it succeeded.
  mkdir(base.c_str(), 0700);
  std::string folder = base + "/ZvLrcEditor/";
  mkdir(folder.c_str(), 0700);
  return folder;
}

std::string EscapeLineBreaks(const std::string& text) {
  std::string escaped;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR right before an LF is dropped, so CRLF and a lone LF each become one escape, while a
    // lone CR is copied as it is. Example: "a\r\nb\nc" becomes a\r\nb\r\nc, with literal
    // backslashes.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // the LF writes it
    if (text[i] == '\n') {
      escaped += kEscapedLineBreak;
    } else {
      escaped += text[i];
    }
  }
  return escaped;
}

std::string UnescapeLineBreaks(const std::string& text) {
  std::string plain;
  const std::string escape = kEscapedLineBreak;
  for (std::size_t i = 0; i < text.size();) {
    // Near the end, compare checks only the shorter tail, so a trailing partial escape is copied
    // byte by byte.
    if (text.compare(i, escape.size(), escape) == 0) {
      plain += "\r\n";
      i += escape.size();
    } else {
      plain += text[i++];
    }
  }
  return plain;
}

}  // namespace

std::string ConfigPathIn(const std::string& applicationDirectory) {
  // The application folder is used only when this process may write to it; otherwise the per-user
  // folder is created and used.
  if (access(applicationDirectory.c_str(), W_OK) == 0) return applicationDirectory + kFileName;
  return UserConfigFolder() + kFileName;
}

std::string ConfigPath() {
  const ApplicationLayout& application = RunningApplication();
  // An installed copy always uses the per-user folder, even when its own folder is writable.
  return application.installed ? UserConfigFolder() + kFileName : ConfigPathIn(application.folder);
}

StoredDocumentSettings LoadDocumentSettings(const std::string& configPath) {
  StoredDocumentSettings settings;
  settings.newLineAfterModify = GetPrivateProfileInt("General", "NewLineAfterModify", 1, configPath);
  settings.author = GetPrivateProfileString("General", "Author", "", kAuthorBufferBytes, configPath);
  return settings;
}

void SaveNewLineAfterModify(const std::string& configPath, int flag) {
  WritePrivateProfileString("General", "NewLineAfterModify", std::to_string(flag), configPath);
}

void SaveAuthor(const std::string& configPath, const std::string& author) {
  WritePrivateProfileString("General", "Author", author, configPath);
}

void LoadInsertInfo(const std::string& configPath, std::string& text, int& position) {
  text = UnescapeLineBreaks(GetPrivateProfileString("Setup", "InsertInfo", "", kInsertInfoBufferBytes, configPath));
  position = GetPrivateProfileInt("Setup", "InsertPos", 0, configPath);
}

void SaveInsertInfo(const std::string& configPath, const std::string& text, int position) {
  WritePrivateProfileString("Setup", "InsertInfo", EscapeLineBreaks(text), configPath);
  WritePrivateProfileString("Setup", "InsertPos", std::to_string(position), configPath);
}

}  // namespace zv
