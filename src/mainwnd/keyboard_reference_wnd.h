#pragma once
// The small window that F1 opens: the keyboard reference as a table of keys and what they do.
// It stays open beside the main window until closed (Esc or its close button).
#include <QDialog>

class QTableWidget;

namespace zv {

class CKeyboardReferenceWnd : public QDialog {
  Q_OBJECT

 public:
  explicit CKeyboardReferenceWnd(QWidget* parent);

  QTableWidget* Table() const { return table_; }

 private:
  QTableWidget* table_;
};

}  // namespace zv
