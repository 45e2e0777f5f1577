#pragma once
// The lyric-collection service running on the loopback interface, in this process, storing into
// a fresh folder.
#include <string>
#include <thread>

#include "document/temp_folder.h"
#include "lyric_inbox/lyric_inbox.h"

namespace zv::test {

class RunningInbox {
 public:
  explicit RunningInbox(std::size_t maxBodyBytes = LyricInbox::kDefaultMaxBodyBytes)
      : inbox_(folder_.Root().string(), maxBodyBytes) {
    port_ = inbox_.Bind("127.0.0.1", 0);
    thread_ = std::thread([this] { inbox_.Serve(); });
  }
  ~RunningInbox() {
    inbox_.Stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/music.qx"; }
  const TempFolder& Folder() const { return folder_; }

 private:
  TempFolder folder_;
  LyricInbox inbox_;
  int port_ = -1;
  std::thread thread_;
};

}  // namespace zv::test
