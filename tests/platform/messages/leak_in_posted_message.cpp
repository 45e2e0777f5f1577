// A program that loses memory in the handler of a posted message, which runs from inside the
// event loop: a sanitizer build's leak check must report it under CI's suppressions.
#include <QCoreApplication>

#include "platform/messages/messages.h"

namespace {

char* volatile lastBlock = nullptr;

class LosingTarget : public zv::MessageTarget {
 public:
  zv::LRESULT OnMessage(unsigned, zv::WPARAM, zv::LPARAM) override {
    // Each block is dropped as soon as the next one is taken; the last one at the end.
    for (int i = 0; i < 8; ++i) lastBlock = new char[64];
    lastBlock = nullptr;
    QCoreApplication::quit();
    return 0;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  LosingTarget target;
  zv::PostMessage(&target, zv::WM_EDITOR_COMMAND, 0, 0);
  return application.exec();
}
