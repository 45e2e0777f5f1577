// The lyric document's file operations and the questions asked before unsaved work is replaced.
#include <sys/stat.h>

#include <cerrno>

#include "document/document_settings.h"
#include "document/file_kinds.h"
#include "document/lyric_document.h"
#include "document/lyric_file_encoding.h"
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
constexpr char kReadFailed[] = "歌词文件读取失败：";

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Why a lyric file could not be read, for the message that says so.
std::string ReadProblemInWords(const LyricReadStatus& status) {
  switch (status.problem) {
    case LyricReadProblem::TooLarge:
      return "文件超过 " + std::to_string(status.limit >> 20) + " MB，读取已停止。";
    case LyricReadProblem::CannotOpen:
      return status.error == EACCES || status.error == EPERM ? "没有读取这个文件的权限。" : "无法打开这个文件。";
    default:
      return status.error == EISDIR ? "这是一个文件夹，不是文件。" : "读取时出错。";
  }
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
  if (!editor_) return false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    int error = errno;
    LyricReadStatus status{error == ENOENT ? LyricReadProblem::Missing : LyricReadProblem::CannotOpen, error, 0};
    if (status.problem == LyricReadProblem::CannotOpen) return RefuseLoad(path, status);
    // A lyric still to be written: it will go to this path, with the header of a new lyric.
    readStatus_ = status;
    lyricPath_ = path;
    headerEdited_ = false;
    TakeFileEncoding(FileEncoding::Gbk);
    LyricHeader::Instance().Clear();
    if (fields_) ShowHeader(*fields_);
    SortLyric(0);
    return false;
  }
  bool loaded = LoadLyricFrom(file, path);
  std::fclose(file);
  return loaded;
}

bool LyricDocument::LoadLyricFrom(std::FILE* stream, const std::string& path) {
  if (!editor_) return false;
  DecodedLyric decoded = ReadDecodedLyric(stream, readLimit_, readEncoding_);
  if (decoded.status.problem != LyricReadProblem::None) return RefuseLoad(path, decoded.status);
  // The header is read aside: a file that fails part-way must leave the one in use as it was.
  LyricHeader header;
  // The text read is filtered where it lies and becomes the editor's own: a large lyric is then
  // held once, not once as read and again as the editor's.
  LyricReadingFilter filter(header, decoded.text.size());
  if (!filter.FilterInPlace(decoded.text)) return RefuseLoad(path, filter.Status());
  editor_->StreamInWhole(LineText(std::move(decoded.text)));
  readStatus_ = LyricReadStatus();
  lyricPath_ = path;
  headerEdited_ = false;
  TakeFileEncoding(decoded.encoding);
  LyricHeader::Instance() = header;
  if (fields_) ShowHeader(*fields_);
  SortLyric(0);
  return true;
}

bool LyricDocument::RefuseLoad(const std::string& path, const LyricReadStatus& status) {
  readStatus_ = status;
  if (prompter_)
    prompter_->ShowMessage(kReadFailed + path + "\n" + ReadProblemInWords(status), kProductTitle, MessageButtons::Ok,
                           MessageIcon::Warning);
  return false;
}

bool LyricDocument::WriteLyric(const std::string& path, AcceptedTarget accepted) {
  AtomicFile target(path, accepted);
  return WriteLyric(target);
}

bool LyricDocument::WriteLyric(AtomicFile& target) {
  if (!editor_) return false;
  LyricHeader& header = LyricHeader::Instance();
  if (fields_) CollectHeader(*fields_);
  std::string block = HeaderBlock();
  bool written;
  if (textEncoding_ != FileEncoding::Gbk || saveEncoding_ != FileEncoding::Gbk) {
    written = WriteInFileEncoding(target, block);
  } else if (editor_->GetLineCount() == 1 && editor_->GetLine(0).empty()) {
    // An empty text hands out no piece, and the header block still belongs in the file.
    written = WriteWhole(target, block);
    if (written) editor_->SetModify(false);
  } else {
    bool headerWritten = false;
    written = editor_->SaveToFile(target, [&](std::FILE* file, char* buffer, long count, long* done) {
      if (!headerWritten) {
        headerWritten = true;
        if (std::fwrite(block.data(), 1, block.size(), file) != block.size()) return 1;
      }
      *done = static_cast<long>(std::fwrite(buffer, 1, static_cast<std::size_t>(count), file));
      return *done == count ? 0 : 1;
    });
  }
  if (written) {
    headerEdited_ = false;
    fileEncoding_ = saveEncoding_;
  }
  writeFailure_ = written ? std::string() : target.Failure();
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
  prompter_->ShowMessage(kWriteFailed + path + "\n" + writeFailure_, kProductTitle, MessageButtons::Ok,
                         MessageIcon::Warning);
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
  // Unmodified: nothing to lose. In host mode this means there is no lyric path, because the
  // host's lyric could not be read; it is left as it is.
  if (!modified) return true;
  if (!hostMode) return SaveLyricAs() != SaveResult::WriteFailed;
  // When the host's file cannot be written, the text may go elsewhere; only a save closes then.
  return SaveLyric() != SaveResult::WriteFailed || SaveLyricAs() == SaveResult::Saved;
}

void LyricDocument::QuerySaveBeforeUpload() {
  if (!editor_ || !editor_->GetModify()) return;
  if (prompter_->ShowMessage(kAskSaveBeforeUpload, kUploadCaption, MessageButtons::YesNo, MessageIcon::None) ==
      MessageAnswer::Yes)
    SaveLyric();
}

}  // namespace zv
