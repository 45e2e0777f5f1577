// The lyric document's file operations and the questions asked before unsaved work is replaced.
#include <sys/stat.h>

#include <functional>

#include "document/document_settings.h"
#include "document/file_kinds.h"
#include "document/lyric_document.h"
#include "document/lyric_file_names.h"
#include "document/lyric_reading_filter.h"
#include "document/prompter.h"
#include "document/song_player.h"
#include "lyric/header.h"
#include "lyric/lyric_buffer.h"
#include "platform/file/atomic_file.h"

namespace zv {
namespace {

constexpr char kLyricFilter[] = "歌词文件 (*.lrc;*.txt)|*.lrc;*.txt||";
constexpr char kLyricExtension[] = ".lrc";
constexpr char kAskSaveModified[] = "歌词文件已修改，是否保存？";
constexpr char kAskSaveBeforeSongLyric[] = "该歌曲有对应的歌词文件。是否先保存当前的歌词文件然后打开新的？";
constexpr char kAskSaveBeforeUpload[] = "您已经修改了歌词文件！是否先保存？";
constexpr char kUploadCaption[] = "提示";
constexpr char kWriteFailed[] = "歌词文件保存失败，修改仍然保留：\n";

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string HeaderBlock() {
  std::string block;
  WriteHeader([&block](const std::string& line) { block += line; });
  return block;
}

}  // namespace

bool LyricDocument::SetSong(const std::string& path) {
  songPath_ = path;
  if (player_ && player_->OpenSong(path)) return true;
  songPath_.clear();
  return false;
}

bool LyricDocument::LoadLyric(const std::string& path) {
  lyricPath_ = path;
  LyricHeader::Instance().Clear();
  LyricReadingFilter filter;
  if (editor_) editor_->LoadFromFile(path, std::ref(filter));
  if (fields_) ShowHeader(*fields_);
  SortLyric(0);
  return filter.FileOpened() && !filter.ReadFailed();
}

bool LyricDocument::WriteLyric(const std::string& path) {
  if (!editor_) return false;
  LyricHeader& header = LyricHeader::Instance();
  if (fields_) CollectHeader(*fields_);
  std::string block = HeaderBlock();
  bool written;
  if (editor_->GetTextLength() == 0) {
    // An empty text hands out no piece, and the header block still belongs in the file.
    written = WriteFileAtomically(path, block);
    if (written) editor_->SetModify(false);
  } else {
    bool headerWritten = false;
    written = editor_->SaveToFile(path, [&](std::FILE* file, char* buffer, long count, long* done) {
      if (!headerWritten) {
        headerWritten = true;
        if (std::fwrite(block.data(), 1, block.size(), file) != block.size()) return 1;
      }
      *done = static_cast<long>(std::fwrite(buffer, 1, static_cast<std::size_t>(count), file));
      return *done == count ? 0 : 1;
    });
  }
  if (settings_) settings_->SaveAuthor(header.editor);
  return written;
}

SaveResult LyricDocument::SaveLyric() {
  if (lyricPath_.empty()) return SaveLyricAs();
  return WriteOrTell(lyricPath_);
}

SaveResult LyricDocument::SaveLyricAs() {
  if (fields_) CollectHeader(*fields_);
  const LyricHeader& header = LyricHeader::Instance();
  FileDialogRequest request;
  request.filter = kLyricFilter;
  request.defaultExtension = kLyricExtension;
  request.initialName = ProposedLyricName(header.artist, header.title);
  request.overwritePrompt = true;
  std::optional<std::string> path = prompter_->AskSavePath(request);
  if (!path) return SaveResult::Cancelled;
  lyricPath_ = *path;
  return WriteOrTell(lyricPath_);
}

SaveResult LyricDocument::WriteOrTell(const std::string& path) {
  if (WriteLyric(path)) return SaveResult::Saved;
  prompter_->ShowMessage(kWriteFailed + path, kProductTitle, MessageButtons::Ok, MessageIcon::Warning);
  return SaveResult::WriteFailed;
}

bool LyricDocument::QuerySave() {
  if (!IsModified()) return true;
  switch (prompter_->ShowMessage(kAskSaveModified, kProductTitle, MessageButtons::YesNoCancel,
                                 MessageIcon::Question)) {
    case MessageAnswer::Yes:
      return SaveLyric() == SaveResult::Saved;
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

void LyricDocument::OpenLyric() {
  if (!QuerySave()) return;
  FileDialogRequest request;
  request.filter = kLyricFilter;
  request.defaultExtension = kLyricExtension;
  request.initialName = lyricPath_;
  if (std::optional<std::string> path = prompter_->AskOpenPath(request)) LoadLyric(*path);
}

void LyricDocument::OpenSong() {
  FileDialogRequest request;
  request.filter = SongDialogFilter();
  request.initialName = songPath_;
  if (std::optional<std::string> path = prompter_->AskOpenPath(request)) OpenSongFile(*path);
}

void LyricDocument::OpenSongFile(const std::string& path) {
  if (!SetSong(path)) return;
  std::string lrc = LyricPathForSong(songPath_);
  if (!IsModified()) {
    LoadLyric(lrc);
    return;
  }
  if (!FileExists(lrc)) return;
  if (prompter_->ShowMessage(kAskSaveBeforeSongLyric, kProductTitle, MessageButtons::YesNoCancel,
                             MessageIcon::Question) != MessageAnswer::Yes)
    return;
  // Unless the lyric was really saved, it stays: loading would throw the changes away.
  if (SaveLyric() == SaveResult::Saved) LoadLyric(lrc);
}

bool LyricDocument::SaveBeforeClose(bool hostMode) {
  bool modified = editor_ && editor_->GetModify();
  if (hostMode && !modified && !lyricPath_.empty()) {
    WriteLyric(lyricPath_);  // nothing can be lost, so a failed write does not keep the window
    return true;
  }
  if (!hostMode && !modified) return true;
  SaveResult result = hostMode ? SaveLyric() : SaveLyricAs();
  return result != SaveResult::WriteFailed;
}

void LyricDocument::QuerySaveBeforeUpload() {
  if (!editor_ || !editor_->GetModify()) return;
  if (prompter_->ShowMessage(kAskSaveBeforeUpload, kUploadCaption, MessageButtons::YesNo, MessageIcon::None) ==
      MessageAnswer::Yes)
    SaveLyric();
}

}  // namespace zv
