/*
 * Starts a lyric upload: checks that an address is configured, asks about saving, composes the
 * message from the lyric file and the header fields, and holds the running LyricUpload until
 * End(). The result goes to postResult_; ShowOutcome reports it to the user.
 */
#include "mainwnd/upload/upload_command.h"

#include "document/lyric_document.h"
#include "document/prompter.h"
#include "lyric/header.h"
#include "net/upload_message.h"
#include "net/upload_settings.h"

namespace zv {
namespace {

constexpr char kUploadSucceeded[] = "歌词上传成功！";
constexpr char kUploadFailed[] = "歌词上传失败！";

// Names the config file, section and key where the address is set.
std::string NoAddressText(const std::string& configPath) {
  return std::string("尚未设置歌词上传地址，歌词没有上传。\n请在配置文件 ") + configPath + " 的 [" + kUploadSection +
         "] 节中设置 " + kUploadUrlKey + " 项（完整网址，例如 http://主机名/music.qx）。";
}

}  // namespace

UploadCommand::UploadCommand(Prompter& prompter, std::string configPath, ResultPoster postResult)
    : prompter_(prompter), configPath_(std::move(configPath)), postResult_(std::move(postResult)) {}

bool UploadCommand::Start(LyricDocument& document, const HeaderFields& fields) {
  // Only one upload at a time; a second Start returns false without any message.
  if (Running()) return false;
  // The address is read from the config file on every Start, so an edit to the file applies at the
  // next upload.
  const std::string url = LoadUploadUrl(configPath_);
  if (url.empty()) {
    prompter_.ShowMessage(NoAddressText(configPath_), kProductTitle, MessageButtons::Ok, MessageIcon::None);
    return false;
  }
  // Asked before the file is read, so a save made here is what gets uploaded.
  document.QuerySaveBeforeUpload();
  const UploadFields uploadFields{fields.FieldText(kArtistField), fields.FieldText(kTitleField),
                                  fields.FieldText(kAlbumField)};
  std::optional<std::string> message = ComposeUploadMessageFromFile(document.LyricPath(), uploadFields);
  // No lyric path or an unreadable file gives no message, so no upload starts.
  if (!message) return false;
  // From here Running() is true until End() drops the upload.
  upload_ = std::make_unique<LyricUpload>(UploadContext{url, std::move(*message), postResult_});
  return true;
}

void UploadCommand::ShowOutcome(bool success) {
  prompter_.ShowMessage(success ? kUploadSucceeded : kUploadFailed, kProductTitle, MessageButtons::Ok,
                        MessageIcon::None);
}

}  // namespace zv
