#include "platform/instance/instance_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace zv {
namespace {

bool PeerIsSameUser(const QLocalSocket& socket) {
  ucred peer{};
  socklen_t length = sizeof peer;
  return getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
         peer.uid == getuid();
}

}  // namespace

InstanceServer::InstanceServer(Handler handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &InstanceServer::Accept);
}

InstanceServer::~InstanceServer() { server_.close(); }

bool InstanceServer::Listen(const std::string& socketPath) {
  // With an access option set, Qt binds under a temporary name, sets the mode and renames the
  // socket over the path: a file left there by an editor that was killed never stands in the way.
  return server_.listen(QString::fromLocal8Bit(socketPath.c_str()));
}

void InstanceServer::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!PeerIsSameUser(*socket)) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    socket->setReadBufferSize(static_cast<qint64>(kMaxRequestBytes));
    auto reader = std::make_shared<RequestReader>();
    QTimer::singleShot(kRequestTimeoutMs, socket, [socket, reader] {
      if (reader->CurrentStatus() == RequestReader::Status::NeedMore) socket->abort();
    });
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket, reader] {
      if (reader->CurrentStatus() != RequestReader::Status::NeedMore) return;
      const QByteArray bytes = socket->readAll();
      const RequestReader::Status status = reader->Feed(bytes.constData(), static_cast<std::size_t>(bytes.size()));
      if (status == RequestReader::Status::Refused) {
        socket->abort();
      } else if (status == RequestReader::Status::Complete) {
        // The handler may open dialogs; it runs from the event loop, not inside this signal.
        QPointer<QLocalSocket> guarded(socket);
        QTimer::singleShot(0, this, [this, guarded, reader] {
          const std::optional<char> answer = handler_(reader->Kind(), reader->HandoverText());
          if (!guarded) return;
          if (!answer) {
            guarded->abort();
            return;
          }
          guarded->write(&*answer, 1);
          guarded->flush();
          guarded->disconnectFromServer();
        });
      }
    });
  }
}

}  // namespace zv
