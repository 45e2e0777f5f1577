#pragma once
// The modeless find dialog and find-and-replace dialog, looking and behaving like the system's.
// The owner learns of every button through Notified, with the meanings of the system's
// notification flags; the dialog deletes itself when closed, after telling FR_DIALOGTERM.
#include <QDialog>

#include "mainwnd/find/find_replace.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv {

enum FindNotification : unsigned {
  FR_FINDNEXT = 0x8,
  FR_REPLACE = 0x10,
  FR_REPLACEALL = 0x20,
  FR_DIALOGTERM = 0x40,
};

class FindReplaceDialog : public QDialog {
  Q_OBJECT

 public:
  // The replace dialog has no direction buttons and keeps the direction it was given.
  FindReplaceDialog(bool findOnly, const QString& findText, const QString& replaceText,
                    const SearchOptions& options, QWidget* owner);

  bool IsFindOnly() const { return findOnly_; }
  QString FindWhat() const;
  QString ReplaceWith() const;
  SearchOptions Options() const;  // as the controls stand now

  QLineEdit* FindEdit() const { return findEdit_; }
  QLineEdit* ReplaceEdit() const { return replaceEdit_; }
  QPushButton* FindNextButton() const { return findNext_; }
  QPushButton* ReplaceButton() const { return replace_; }
  QPushButton* ReplaceAllButton() const { return replaceAll_; }
  QPushButton* CancelButton() const { return cancel_; }
  QCheckBox* WholeWordBox() const { return wholeWord_; }
  QCheckBox* MatchCaseBox() const { return matchCase_; }
  QRadioButton* UpButton() const { return up_; }
  QRadioButton* DownButton() const { return down_; }

  void done(int result) override;

 signals:
  void Notified(zv::FindReplaceDialog* dialog, unsigned notification);

 private:
  void UpdateButtons();

  bool findOnly_;
  bool downDirection_;
  QLineEdit* findEdit_;
  QLineEdit* replaceEdit_ = nullptr;
  QPushButton* findNext_;
  QPushButton* replace_ = nullptr;
  QPushButton* replaceAll_ = nullptr;
  QPushButton* cancel_;
  QCheckBox* wholeWord_;
  QCheckBox* matchCase_;
  QRadioButton* up_ = nullptr;
  QRadioButton* down_ = nullptr;
};

}  // namespace zv
