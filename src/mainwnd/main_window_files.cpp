// The main window and the files it shows: opening a given file, the recent lyrics, and the
// title and status rows that name the file in view.
#include <sys/stat.h>

#include <QFile>
#include <QLabel>
#include <QMenu>

#include "document/file_kinds.h"
#include "document/lyric_file_names.h"
#include "document/prompter.h"
#include "document/recent_lyrics.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/logic/control_ids.h"
#include "mainwnd/logic/file_in_view.h"
#include "mainwnd/main_window.h"

namespace zv {
namespace {

constexpr char kRecentLyricsMenu[] = "最近的歌词文件";

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

QString FileSystemText(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }

// A path as a menu item's text: "&" would mark a shortcut key.
QString MenuText(const std::string& path) { return FileSystemText(path).replace('&', QStringLiteral("&&")); }

}  // namespace

void CMainWnd::OpenGivenFile(const std::string& path) {
  if (session_.hostMode) return;  // the host's lyric stays: the open commands are off
  HidePreview();
  if (KindOfFile(path) == FileKind::Song) {
    if (IsRegularFile(LyricPathForSong(path)))
      document_.OpenSongFile(path);
    else
      document_.SetSong(path);
  } else if (document_.QuerySave() && !document_.LoadLyric(path)) {
    ShowFileInView();
    // A lyric that cannot be opened (a recent one since removed, say) leaves the recent list.
    recentLyrics_ = WithoutRecentLyric(recentLyrics_, path);
    SaveRecentLyrics(configPath_, recentLyrics_);
  }
  ShowFileInView();
  editor_->setFocus();
}

void CMainWnd::OpenRecentLyric(int id) {
  const std::size_t index = static_cast<std::size_t>(id - ID_RECENT_LYRIC_FIRST);
  if (index < recentLyrics_.size()) OpenGivenFile(std::string(recentLyrics_[index]));  // a copy: the list changes
}

void CMainWnd::ShowFileInView() {
  const std::string& lyric = document_.LyricPath();
  if (lyric != lyricInView_) {
    lyricInView_ = lyric;
    if (!lyric.empty()) {
      recentLyrics_ = WithRecentLyric(recentLyrics_, lyric);
      SaveRecentLyrics(configPath_, recentLyrics_);
    }
  }
  const bool modified = editor_->GetModify();
  static_cast<QLabel*>(Control(IDC_TITLE_MIDDLE))->setText(FileSystemText(TitleRowFileText(lyric, modified)));
  setWindowTitle(FileSystemText(WindowCaption(kProductTitle, lyric, modified)));
}

void CMainWnd::ShowCaretLine() {
  // While an upload runs, the row says so instead.
  const QString text = upload_.Running()
                           ? QString::fromUtf8(kUploadRunningText)
                           : QString::fromStdString(CaretLineText(editor_->LineFromChar(), editor_->GetLineCount()));
  static_cast<QLabel*>(Control(IDC_SECOND_LABEL))->setText(text);
}

void CMainWnd::AddRecentLyricsMenu(QMenu& menu, bool enabled) const {
  menu.addSeparator();
  QMenu* recent = menu.addMenu(QString::fromUtf8(kRecentLyricsMenu));
  recent->setEnabled(enabled && !recentLyrics_.empty());
  for (std::size_t i = 0; i < recentLyrics_.size(); ++i) {
    QAction* action = recent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(MenuText(recentLyrics_[i])));
    action->setData(ID_RECENT_LYRIC_FIRST + static_cast<int>(i));
  }
}

}  // namespace zv
