#include "app/editor_instance.h"

#include <unistd.h>

#include <QTimer>

#include "mainwnd/main_window.h"
#include "platform/instance/core/instance_address.h"
#include "services/logger/logger.h"

namespace zv {

EditorInstance::EditorInstance(CMainWnd& window, const std::string& socketPath)
    : window_(window),
      closeRequests_([&window] { window.close(); }),
      server_([this](RequestKind kind, const std::string& text) { return Answer(kind, text); }) {
  listening_ = PrepareInstanceFolder(socketPath) && server_.Listen(socketPath);
  if (!listening_) TheLogger().Log(Logger::kWarning, "【线程ID: %d】无法在%s等待其他启动。", getpid(), socketPath.c_str());
}

std::optional<char> EditorInstance::Answer(RequestKind kind, const std::string& handoverText) {
  // A window that has closed takes nothing more; the process is on its way out.
  if (!window_.isVisible()) return std::nullopt;
  switch (kind) {
    case RequestKind::Front:
      window_.BringToFront();
      return kAnswerYes;
    case RequestKind::Handover:
      return window_.OnCopyData(handoverText) ? kAnswerYes : kAnswerNo;
    case RequestKind::Close:
      closeRequests_.Request();
      return kAnswerYes;
    case RequestKind::Open: {
      // Opening may ask about unsaved changes: the answer goes back first, the file opens after.
      const std::string path = handoverText;
      QTimer::singleShot(0, &window_, [this, path] { window_.OpenGivenFile(path); });
      return kAnswerYes;
    }
  }
  return kAnswerNo;
}

}  // namespace zv
