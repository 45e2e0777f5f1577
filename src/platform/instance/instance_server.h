#pragma once
// The receiving side of the running editor's socket. Each connection carries one request
// (platform/instance/core/instance_request.h), read without ever blocking the window: a peer of
// another user is refused at once, a request above the size limit or of an unknown kind is
// dropped, and a peer that stays silent or slow is dropped after a short while.
#include <QLocalServer>
#include <QObject>

#include <functional>
#include <optional>
#include <string>

#include "platform/instance/core/instance_request.h"

namespace zv {

class InstanceServer : public QObject {
 public:
  // Answers a complete request with one byte (kAnswerYes or kAnswerNo), or with none: the peer
  // is then hung up on as if nobody had been there. It runs on the user-interface thread, from
  // the event loop, outside any socket signal.
  using Handler = std::function<std::optional<char>(RequestKind kind, const std::string& handoverText)>;

  explicit InstanceServer(Handler handler, QObject* parent = nullptr);
  ~InstanceServer() override;

  // Listens on `socketPath`, whose folder PrepareInstanceFolder() has made private. A socket
  // file already there is taken as left behind by an editor that ended without removing it
  // (the caller has found nobody answering on it) and is replaced.
  bool Listen(const std::string& socketPath);

  // How long a peer may take to send its whole request.
  static constexpr int kRequestTimeoutMs = 2000;

 private:
  void Accept();

  Handler handler_;
  QLocalServer server_;
};

}  // namespace zv
