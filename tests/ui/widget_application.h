#pragma once
// The one QApplication of the widget tests, made on first use.
#include <QApplication>

namespace zv::test {

inline void EnsureUiApplication() {
  if (qApp) return;
  static int argc = 1;
  static char name[] = "ui_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

}  // namespace zv::test
