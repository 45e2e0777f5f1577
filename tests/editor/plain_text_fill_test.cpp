#include "editor/plain_text_fill.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>

namespace zv_test {
namespace {

// What a document shows of itself after a fill: its blocks with their formats and the fragments
// of each, its flags, and the signals the fill raised.
struct Outcome {
  QStringList blocks;
  QList<QVariant> signals_;
  bool modified = false;
  bool undoAvailable = false;

  bool operator==(const Outcome& other) const {
    return blocks == other.blocks && signals_ == other.signals_ && modified == other.modified &&
           undoAvailable == other.undoAvailable;
  }
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << outcome.blocks.join(" | ").toStdString() << " signals:";
  for (const QVariant& signal : outcome.signals_) *out << ' ' << signal.toString().toStdString();
  *out << " modified " << outcome.modified << " undo " << outcome.undoAvailable;
}

QString Describe(const QTextBlock& block) {
  QString text = QString("%1+%2 '%3' block format %4 char format %5")
                     .arg(block.position())
                     .arg(block.length())
                     .arg(block.text())
                     .arg(block.blockFormatIndex())
                     .arg(block.charFormatIndex());
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    text += QString(" [%1+%2 %3]").arg(fragment.position()).arg(fragment.length()).arg(fragment.charFormatIndex());
  }
  return text;
}

// A document that held a text and was edited with undo on, filled with `text` by `fill`.
Outcome Fill(const QString& text, const std::function<void(QTextDocument&, const QString&)>& fill) {
  QTextDocument document;
  QTextCursor cursor(&document);
  cursor.insertText("old\ntext");
  cursor.insertText("bold", [] {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    return format;
  }());
  Outcome outcome;
  QObject::connect(&document, &QTextDocument::contentsChange, [&](int from, int removed, int added) {
    outcome.signals_.append(QString("change %1 %2 %3").arg(from).arg(removed).arg(added));
  });
  QObject::connect(&document, &QTextDocument::contentsChanged, [&] { outcome.signals_.append("changed"); });
  QObject::connect(&document, &QTextDocument::blockCountChanged,
                   [&](int count) { outcome.signals_.append(QString("blocks %1").arg(count)); });
  QObject::connect(&document, &QTextDocument::modificationChanged,
                   [&](bool modified) { outcome.signals_.append(QString("modified %1").arg(modified)); });
  QObject::connect(&document, &QTextDocument::undoAvailable,
                   [&](bool available) { outcome.signals_.append(QString("undo %1").arg(available)); });
  fill(document, text);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    outcome.blocks.append(Describe(block));
  outcome.modified = document.isModified();
  outcome.undoAvailable = document.isUndoAvailable();
  EXPECT_TRUE(document.isUndoRedoEnabled());
  return outcome;
}

// Lines of every length from 0 to 20, ended by each kind of line break in turn, so that breaks
// ("\r\n" too) fall at every place of a run of eight units and across two runs.
QString LinesOfEveryLength() {
  const QString breaks[] = {"\r\n", "\n", "\r", "\u2029", "\uFDD0", "\uFDD1"};
  QString text;
  for (int length = 0; length <= 20; ++length) {
    text += QString(length, QChar(u'a' + length)) + QString::fromUtf16(u"\u4E2D\uFFFD").left(length % 3);
    text += breaks[length % 6];
  }
  return text;
}

// Every kind of line break Qt knows, empty lines and a text of one empty line, characters
// beyond the BMP.
TEST(PlainTextFillTest, GivesTheDocumentOfSetPlainText) {
  const QString texts[] = {
      LinesOfEveryLength(),
      "",
      "one line",
      "a\u2029b\u2029",
      "\u2029\u2029",
      "a\r\nb\rc\nd\r",
      "\r\n\n",
      "x\uFDD0y\uFDD1z",
      QString::fromUtf16(u"\U0001F600\u2029\u4E2D\u6587\u2028tail"),
  };
  for (const QString& text : texts) {
    const Outcome put = Fill(text, [](QTextDocument& document, const QString& t) { zv::PutPlainText(document, t); });
    const Outcome set = Fill(text, [](QTextDocument& document, const QString& t) { document.setPlainText(t); });
    EXPECT_EQ(put, set) << text.toStdString();
  }
}

// Cursors of the document end up at its start, and work on from there.
TEST(PlainTextFillTest, LeavesCursorsAtTheStart) {
  QTextDocument document;
  document.setPlainText("old text");
  QTextCursor cursor(&document);
  cursor.setPosition(4);
  cursor.setPosition(6, QTextCursor::KeepAnchor);
  zv::PutPlainText(document, u"new\u2029lines");
  EXPECT_EQ(cursor.position(), 0);
  EXPECT_FALSE(cursor.hasSelection());
  cursor.insertText("the ");
  EXPECT_EQ(document.toPlainText(), "the new\nlines");
}

}  // namespace
}  // namespace zv_test
