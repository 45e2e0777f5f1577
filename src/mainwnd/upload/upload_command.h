#pragma once
// The upload button's command: where the lyric goes, the save question before it, and the one
// upload in flight. The result comes back on the worker thread and is handed to `postResult`,
// which queues it for the window; the window then calls End() and ShowOutcome().
#include <functional>
#include <memory>
#include <string>

#include "net/lyric_upload.h"

namespace zv {

class HeaderFields;
class LyricDocument;
class Prompter;

inline constexpr char kUploadRunningText[] = "正在上传歌词…";

class UploadCommand {
 public:
  using ResultPoster = std::function<void(bool success)>;

  UploadCommand(Prompter& prompter, std::string configPath, ResultPoster postResult);

  // With no upload address configured, tells the user where to set one and stops. Otherwise asks
  // about saving a modified text, and uploads the lyric file with artist, title and album.
  // True when an upload started; nothing starts while one runs, without a lyric file, or when
  // the file cannot be read.
  bool Start(LyricDocument& document, const HeaderFields& fields);
  bool Running() const { return upload_ != nullptr; }

  // The result has arrived: the upload is over.
  void End() { upload_.reset(); }
  // "歌词上传成功！" or "歌词上传失败！".
  void ShowOutcome(bool success);

 private:
  Prompter& prompter_;
  std::string configPath_;
  ResultPoster postResult_;
  std::unique_ptr<LyricUpload> upload_;  // the last member: given up first when the window goes
};

}  // namespace zv
