#pragma once
// The main window's side of find and replace: opens the dialogs, keeps the texts and options
// that outlive them, and runs each notification on the lyric editor. A search that finds
// nothing plays the cue file (the application directory's "ding.wav") and shows nothing.
#include <QObject>
#include <QPointer>
#include <string>

#include "mainwnd/dialogs/editor_text_finder.h"
#include "mainwnd/dialogs/find_replace_dialog.h"
#include "mainwnd/find/find_replace.h"

class QWidget;

namespace zv {

class CSyntaxRichEditCtrl;

class FindReplaceController : public QObject {
  Q_OBJECT

 public:
  // Runs on `editor`, which gets the focus back after a search; the dialogs belong to `owner`.
  FindReplaceController(CSyntaxRichEditCtrl& editor, std::string cuePath, QWidget* owner);

  // Each call opens a new dialog with the kept texts and options; only the last one is kept.
  FindReplaceDialog* ShowFind();
  FindReplaceDialog* ShowReplace();

  FindReplaceDialog* CurrentDialog() const { return dialog_; }
  const SearchRequest& Request() const { return request_; }

 private:
  FindReplaceDialog* Show(bool findOnly);
  void OnNotified(FindReplaceDialog* dialog, unsigned notification);

  CSyntaxRichEditCtrl& editor_;
  EditorTextFinder finder_;
  std::string cuePath_;
  QWidget* owner_;
  QPointer<FindReplaceDialog> dialog_;
  SearchRequest request_;
};

}  // namespace zv
