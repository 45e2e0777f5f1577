// ZvLrcEditor: reads the command line (a song and its lyric from the host player, one lyric or
// song file to open, or nothing) and runs the main window until it closes.
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string>
#include <vector>

#include "mainwnd/host_session.h"
#include "mainwnd/logic/command_line.h"
#include "mainwnd/main_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);

  // Qt's own dialogs and buttons speak Chinese, as the rest of the editor does.
  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTranslator);

  std::vector<std::string> arguments;
  const QStringList given = QApplication::arguments();
  for (qsizetype i = 1; i < given.size(); ++i) arguments.push_back(QFile::encodeName(given[i]).toStdString());
  const zv::CommandLine line = zv::ParseCommandLine(arguments);
  if (line.quit) return 0;  // no editor of ours is running to be asked to close

  zv::HostSession session;
  if (line.valid) {
    session.currentSong = line.song;
    session.currentLyric = line.lyric;
  } else {
    session.hostMode = 0;
  }
  zv::CMainWnd window(session);
  if (!line.file.empty()) window.OpenGivenFile(line.file);
  window.show();
  return application.exec();
}
