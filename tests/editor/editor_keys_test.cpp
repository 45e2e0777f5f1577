/*
 * Sends synthetic key presses to the editor to check which keys it turns into commands for its
 * owner and which it treats as ordinary editing, and that typing and the undo and redo keys go
 * through its history. Press delivers a press and then a release with sendEvent, so each key is
 * handled before the call returns. Type presses one key per character.
 */
#include <QApplication>
#include <QKeyEvent>

#include "editor_fixture.h"

namespace zv_test {
namespace {

void Press(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(&widget, &release);
}

void Type(QWidget& widget, const QString& text) {
  // Qt's letter key codes match uppercase character codes, so 'i' is sent as Key_I with text "i";
  // a space stays 0x20, which is Key_Space.
  for (QChar c : text) Press(widget, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

TEST_F(EditorTest, PostsTheTimingAndFileKeysToItsOwner) {
  MessageRecorder owner;
  editor.SetOwner(&owner);
  struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
  };
  // Control combinations carry the control character a keyboard would produce, such as 0x06 for
  // Ctrl+F; the owner is expected to get codes 0 to 19 in the order of this table.
  const Key keys[] = {
      {Qt::Key_F, Qt::ControlModifier, "\x06"}, {Qt::Key_H, Qt::ControlModifier, "\x08"},
      {Qt::Key_O, Qt::ControlModifier, "\x0F"}, {Qt::Key_S, Qt::ControlModifier, "\x13"},
      {Qt::Key_P, Qt::ControlModifier, "\x10"}, {Qt::Key_F5, Qt::NoModifier, ""},
      {Qt::Key_F7, Qt::NoModifier, ""},         {Qt::Key_F8, Qt::NoModifier, ""},
      {Qt::Key_F9, Qt::NoModifier, ""},         {Qt::Key_F10, Qt::NoModifier, ""},
      {Qt::Key_F11, Qt::NoModifier, ""},        {Qt::Key_Left, Qt::AltModifier, ""},
      {Qt::Key_Down, Qt::AltModifier, ""},      {Qt::Key_Up, Qt::AltModifier, ""},
      {Qt::Key_Right, Qt::AltModifier, ""},     {Qt::Key_F6, Qt::NoModifier, ""},
      {Qt::Key_F3, Qt::NoModifier, ""},         {Qt::Key_F4, Qt::NoModifier, ""},
      {Qt::Key_F1, Qt::NoModifier, ""},         {Qt::Key_W, Qt::ControlModifier, "\x17"},
  };
  SetText("ab");
  editor.SetSel(1, 1);
  for (const Key& key : keys) Press(editor, key.key, key.modifiers, key.text);
  EXPECT_EQ(owner.Codes(), (std::vector<zv::LPARAM>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
  // The editor passes its own address as wParam, so the owner can tell which control posted the
  // command.
  EXPECT_EQ(owner.lastWParam, reinterpret_cast<zv::WPARAM>(&editor));
  EXPECT_EQ(Text(), "ab");  // none of them inserts or deletes anything
  EXPECT_FALSE(editor.GetModify());
}

TEST_F(EditorTest, OtherKeysPostNothingAndEditAsUsual) {
  MessageRecorder owner;
  editor.SetOwner(&owner);
  SetText("ab");
  editor.SetSel(2, 2);
  // Backspace deletes the 'b', F12 and Alt+F9 map to no command, 'f' is inserted, and the left
  // arrow only moves the caret, which leaves "af".
  Press(editor, Qt::Key_Backspace, Qt::NoModifier, "\x08");
  Press(editor, Qt::Key_F12);
  Press(editor, Qt::Key_F9, Qt::AltModifier);
  Press(editor, Qt::Key_F, Qt::NoModifier, "f");
  Press(editor, Qt::Key_Left);  // an arrow without Alt only moves the caret
  EXPECT_TRUE(owner.Codes().empty());
  EXPECT_EQ(Text(), "af");
  EXPECT_TRUE(editor.GetModify());
}

TEST_F(EditorTest, TypingUndoesAsOneStepAndUndoKeysUseTheHistory) {
  SetText("");
  Type(editor, "if x");
  Press(editor, Qt::Key_Return, Qt::NoModifier, "\r");
  Type(editor, "ab");
  Press(editor, Qt::Key_Backspace, Qt::NoModifier, "\x08");
  Press(editor, Qt::Key_Backspace, Qt::NoModifier, "\x08");
  EXPECT_EQ(Text(), "if x\r\n");
  // Undo is expected to take back both backspaces as one step, then "ab", then the Return, then
  // "if x", each as a step of its own.
  Press(editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(), "if x\r\nab");
  Press(editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(), "if x\r\n");
  Press(editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(), "if x");
  Press(editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(), "");
  Press(editor, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Text(), "if x");
}

}  // namespace
}  // namespace zv_test
