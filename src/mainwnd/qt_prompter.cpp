/*
 * Turns the lyric document's questions into modal Qt dialogs on the main window. ShowMessage maps
 * the icon and button set onto a QMessageBox and maps the pressed standard button back to a
 * MessageAnswer. The open and save questions share AskPath, which sets up one QFileDialog by mode
 * and turns the document's "label|patterns|...||" filter string into Qt's form with QtNameFilters.
 * Paths enter and leave Qt through QFile's local file-name encoding.
 */
#include "mainwnd/qt_prompter.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace zv {

MessageAnswer QtPrompter::ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                                      MessageIcon icon) {
  QMessageBox box(parent_);
  box.setWindowTitle(QString::fromStdString(caption));
  box.setText(QString::fromStdString(text));
  switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
  }
  switch (buttons) {
    case MessageButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      // Escape or closing the box gives the only button, Ok.
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      // Escape or closing the box counts as No, the answer that changes nothing.
      box.setEscapeButton(QMessageBox::No);
      break;
    case MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      // With three buttons, Escape or closing the box counts as Cancel.
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    // Ok and any other result code map to Ok; each button set has its own escape button, so Escape
    // never lands here for Yes/No sets.
    default: return MessageAnswer::Ok;
  }
}

std::optional<std::string> QtPrompter::AskOpenPath(const FileDialogRequest& request) {
  return AskPath(request, false);
}

std::optional<std::string> QtPrompter::AskSavePath(const FileDialogRequest& request) {
  return AskPath(request, true);
}

std::optional<std::string> QtPrompter::AskPath(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(QtNameFilters(request.filter));
  if (!request.defaultExtension.empty()) {
    QString suffix = QString::fromStdString(request.defaultExtension);
    // The dialog wants the suffix without its dot: ".lrc" becomes "lrc".
    if (suffix.startsWith('.')) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
  }
  if (!request.initialName.empty()) dialog.selectFile(QFile::decodeName(request.initialName.c_str()));
  if (save && !request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // A cancelled dialog, or an accepted one with nothing selected, answers nullopt.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

QString QtNameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  // Parts are read as label/pattern pairs and the loop stops at the first empty label, so the
  // trailing "||" ends the list. Example: "Text (*.txt)|*.txt||" splits into "Text (*.txt)",
  // "*.txt", "", ""; the first pair gives "Text (*.txt)", the second has an empty label and stops.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QString label = parts[i];
    const int bracket = label.indexOf('(');
    // The label's own bracketed pattern list is cut off, since the Qt form adds the patterns in
    // its own brackets.
    if (bracket >= 0) label = label.left(bracket).trimmed();
    QString patterns = parts[i + 1];
    // Qt separates patterns in one filter with spaces, not semicolons.
    patterns.replace(';', ' ');
    filters << QStringLiteral("%1 (%2)").arg(label, patterns);
  }
  // Qt separates whole filters with ";;".
  return filters.join(QStringLiteral(";;"));
}

}  // namespace zv
