// ZvLrcEditor: reads the command line (a song and its lyric from the host player, "-quit", or
// nothing), settles things with an editor of this user that may already run, and runs the main
// window until it closes.
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string>
#include <vector>

#include "app/editor_instance.h"
#include "app/startup.h"
#include "mainwnd/host_session.h"
#include "mainwnd/logic/command_line.h"
#include "mainwnd/main_window.h"
#include "mainwnd/main_window_look.h"
#include "platform/instance/core/instance_address.h"
#include "services/logger/logger.h"

int main(int argc, char** argv) {
  zv::TheLogger().OpenFromEnvironment();
  QApplication application(argc, argv);
  QApplication::setWindowIcon(zv::ApplicationIcon());  // the dialogs show it too

  // Qt's own dialogs and buttons speak Chinese, as the rest of the editor does.
  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTranslator);

  std::vector<std::string> arguments;
  const QStringList given = QApplication::arguments();
  for (qsizetype i = 1; i < given.size(); ++i) arguments.push_back(QFile::encodeName(given[i]).toStdString());
  const zv::CommandLine line = zv::ParseCommandLine(arguments);

  zv::HostSession session;
  if (!line.valid) session.hostMode = 0;
  session.currentSong = line.song;
  session.currentLyric = line.lyric;

  const std::string socketPath = zv::OwnInstanceSocketPath();
  if (zv::SettleRunningEditor(line, socketPath) == zv::StartupDecision::Exit) return 0;

  zv::CMainWnd window(session);
  zv::EditorInstance instance(window, socketPath);
  if (!line.file.empty()) window.OpenGivenFile(line.file);
  window.show();
  return application.exec();
}
