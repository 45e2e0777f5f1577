#pragma once
// A lyric-collection service for one machine: it accepts POST /music.qx, takes the uploaded
// lyric apart and keeps it as a file "artist - title.lrc" (GBK, CR LF) in its folder, answering
// 200. A body without the upload layout gets 400 and nothing is kept; a body above the size
// limit is refused with 413.
#include <httplib.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>

#include "lyric_inbox/inbox_message.h"

namespace zv {

// Writes the lyric into the folder under its stored name; when that name is taken, under
// "name (2).lrc", "name (3).lrc" and so on, so nothing received before is replaced. The path
// written, or nullopt when no file could be written.
std::optional<std::string> StoreLyric(const std::string& folder, const ReceivedLyric& lyric);

class LyricInbox {
 public:
  static constexpr std::size_t kDefaultMaxBodyBytes = 1u << 20;

  LyricInbox(std::string folder, std::size_t maxBodyBytes = kDefaultMaxBodyBytes);

  // Binds to the address and port (0: any free port); the port bound, or −1.
  int Bind(const std::string& address, int port);
  // Answers requests until Stop(); false when it could not serve. Returns at once after Stop().
  bool Serve();
  // Ends Serve(), or keeps it from starting; callable from any thread, before or while it runs.
  void Stop();

 private:
  void Receive(const httplib::Request& request, httplib::Response& response);

  std::string folder_;
  httplib::Server server_;
  std::mutex mutex_;
  bool stopRequested_ = false;
  std::atomic<bool> serving_{false};
};

}  // namespace zv
