/*
 * Builds a read-only, two-column table from KeyboardReference, one row per entry, with the keys on
 * the left and the action on the right.
 */
#include "mainwnd/keyboard_reference_wnd.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "mainwnd/logic/keyboard_reference.h"

namespace zv {

CKeyboardReferenceWnd::CKeyboardReferenceWnd(QWidget* parent) : QDialog(parent), table_(new QTableWidget(this)) {
  setWindowTitle(QStringLiteral("键盘快捷键"));
  const std::vector<KeyReference>& keys = KeyboardReference();
  table_->setColumnCount(2);
  // The row count comes from the list, so the loop below fills a row for each entry.
  table_->setRowCount(static_cast<int>(keys.size()));
  table_->setHorizontalHeaderLabels({QStringLiteral("按键"), QStringLiteral("功能")});
  for (int row = 0; row < table_->rowCount(); ++row) {
    table_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(keys[row].keys)));
    table_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(keys[row].action)));
  }
  // Editing and selection are both off, so the table is for reading only. The last column
  // stretches to fill the width, and the first fits its contents.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->resizeColumnsToContents();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  resize(340, 520);
}

}  // namespace zv
