#pragma once
// Dialog 138 "插入设置": edits the preset text and whether it goes to the head or the tail of
// the lyric. The text goes in and out as ANSI with "\r\n" line breaks, as it is stored.
#include <QDialog>
#include <string>

class QPlainTextEdit;
class QRadioButton;

namespace zv {

class CInsertSetupDlg : public QDialog {
  Q_OBJECT

 public:
  enum ControlId { IDC_INFO_EDIT = 1016, IDC_HEAD_RADIO = 1017, IDC_TAIL_RADIO = 1018 };

  explicit CInsertSetupDlg(QWidget* parent = nullptr);

  void SetData(const std::string& text, int insertToHead);  // before the run
  std::string Text() const { return text_; }                // after it
  int InsertToHead() const { return insertToHead_; }

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* edit_;
  QRadioButton* head_;
  QRadioButton* tail_;
  std::string text_;
  int insertToHead_ = 0;  // follows the last click on a radio button
};

// The preset-information command: reads the stored preset, runs the dialog and, when it is
// confirmed, stores what it holds. Returns whether it was confirmed.
bool RunInsertSetupCommand(QWidget* parent, const std::string& configPath);

}  // namespace zv
