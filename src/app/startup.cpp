#include "app/startup.h"

#include <unistd.h>

#include <QMessageBox>

#include <chrono>
#include <filesystem>
#include <thread>

#include "mainwnd/logic/host_handover.h"
#include "platform/instance/core/instance_client.h"
#include "platform/instance/core/process_finder.h"
#include "services/logger/logger.h"

namespace zv {
namespace {

constexpr int kHandoverTimeoutMs = 500;
constexpr auto kRetryPause = std::chrono::milliseconds(500);

// True when the running editor was found and took the request.
bool HandOver(const CommandLine& line, const std::string& socketPath) {
  if (line.quit) {
    // Waits as long as the editor takes to close (it may save, or ask where to).
    return SendInstanceRequest(socketPath, RequestKind::Close, std::string(), -1).outcome != RequestOutcome::NoEditor;
  }
  if (SendInstanceRequest(socketPath, RequestKind::Front, std::string(), kHandoverTimeoutMs).outcome ==
      RequestOutcome::NoEditor)
    return false;
  TheLogger().Info("【线程ID: %d】找到窗口！", getpid());
  if (!line.file.empty()) {
    // The running editor opens the file; its own folder may differ from this start's.
    std::error_code error;
    std::filesystem::path path = std::filesystem::weakly_canonical(line.file, error);
    if (error) path = std::filesystem::absolute(line.file, error);
    return SendInstanceRequest(socketPath, RequestKind::Open, path.string(), kHandoverTimeoutMs).outcome ==
           RequestOutcome::Answered;
  }
  const std::string text = HandoverText(line.song, line.lyric);
  const bool done = !HandoverNeedsSending(text) ||
                    SendInstanceRequest(socketPath, RequestKind::Handover, text, kHandoverTimeoutMs).outcome ==
                        RequestOutcome::Answered;
  if (done) TheLogger().Info("发送成功，退出。");
  return done;
}

// Closes editor processes that did not answer; false when even the second try failed.
bool ClearStaleEditors(const std::string& socketPath) {
  const int pid = getpid();
  const OwnProcess self{pid, getuid(), socketPath};
  TheLogger().Info("【线程ID: %d】没有找到主窗口，或者是往主窗口发送消息失败。尝试杀进程...", pid);
  if (CloseOtherProcess(kEditorExecutableName, self)) return true;
  TheLogger().Info("【线程ID: %d】第一次杀进程失败！", pid);
  std::this_thread::sleep_for(kRetryPause);
  if (CloseOtherProcess(kEditorExecutableName, self)) return true;
  TheLogger().Info("【线程ID: %d】第二次杀进程失败！", pid);
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ZarvoK歌"),
                  QStringLiteral("系统中还有ZarvoK歌进程没有退出,\n请从任务管理器中关闭ZvLrcEditor.exe进程,稍后再运行."),
                  QMessageBox::Ok);
  box.exec();
  return false;
}

}  // namespace

StartupDecision SettleRunningEditor(const CommandLine& line, const std::string& socketPath) {
  if (HandOver(line, socketPath)) return StartupDecision::Exit;
  if (!ClearStaleEditors(socketPath) || line.quit) return StartupDecision::Exit;
  return StartupDecision::RunWindow;
}

}  // namespace zv
