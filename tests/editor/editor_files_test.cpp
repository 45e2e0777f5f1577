/*
 * Tests loading, streaming and saving the editor's text through files, producer callbacks and
 * consumer callbacks. Each test writes input into the fixture's temporary folder with
 * WriteFileAtomically, then reads it in with LoadFromFile or StreamInText. It checks the text, the
 * modified flag and the undo history, and after SaveToFile it checks the bytes on disk. A save is
 * expected to write every line break as "\r\n", and a failed save must leave the earlier file, the
 * flag and the folder as they were.
 */
#include <sys/stat.h>

#include <QScrollBar>

#include <algorithm>

#include "editor_fixture.h"
#include "platform/file/atomic_file.h"

namespace zv_test {
namespace {

// What a file saved after loading `bytes` must hold: every line break as "\r\n".
std::string WithCrLf(const std::string& bytes) {
  // A '\r' goes in before each '\n' that lacks one, so "a\nb\r\n" becomes "a\r\nb\r\n"; a lone
  // '\r' passes through unchanged, as the lone-CR input expects.
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) out += '\r';
    out += bytes[i];
  }
  return out;
}

TEST_F(EditorTest, BadInputLoadsAndSavesBackUnchanged) {
  std::string junk;
  // 167 is odd, so over 4096 steps each byte value from 0 to 255 comes up 16 times, NUL, CR and LF
  // among them.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 167 + 13) % 256);
  const std::string inputs[] = {
      std::string("[ti:a]\0b\r\n\0", 12),
      "lone\rcarriage\r\r\nreturns\r",
      "\xEF\xBB\xBF[ar:bom]\nplain\n",
      "invalid \x81\x20 \xFF \x80 \x81\x30\x81 \xD6",
      std::string(1 << 20, 'x') + "\n" + std::string(1 << 20, '\xB0'),
      junk,
      "",
  };
  int index = 0;
  for (const std::string& bytes : inputs) {
    const std::string in = Path("in" + std::to_string(index)).string();
    const std::string out = Path("out" + std::to_string(index++)).string();
    ASSERT_TRUE(zv::WriteFileAtomically(in, bytes));
    // The flag is set first so the check below shows that loading clears it.
    editor.SetModify(true);
    editor.LoadFromFile(in);
    EXPECT_FALSE(editor.GetModify());
    EXPECT_FALSE(editor.CanUndo());
    ASSERT_TRUE(editor.SaveToFile(out));
    std::string saved;
    ASSERT_TRUE(zv::ReadWholeFile(out, saved));
    // index was already advanced when the output path was made, so index - 1 names this input.
    EXPECT_TRUE(saved == WithCrLf(bytes)) << "input " << index - 1;
  }
}

TEST_F(EditorTest, MissingFileLeavesTextAndFlag) {
  SetText("kept");
  editor.SetModify(true);
  editor.LoadFromFile(Path("missing.lrc").string());
  EXPECT_EQ(Text(), "kept");
  EXPECT_TRUE(editor.GetModify());
  EXPECT_TRUE(editor.updatesEnabled());
}

TEST_F(EditorTest, LoadsThroughAProducerAndSavesThroughAConsumer) {
  const std::string path = Path("a.lrc").string();
  ASSERT_TRUE(zv::WriteFileAtomically(path, "ignored"));
  // The producer's bytes replace the file's content, and a piece of 3 makes the load take many
  // small calls.
  editor.LoadFromFile(path, ProducerOf("[00:01.00]one\r\ntwo", 3));
  EXPECT_EQ(Text(), "[00:01.00]one\r\ntwo");
  EXPECT_EQ(editor.GetLineCount(), 2);

  editor.SetModify(true);
  std::vector<long> blocks;
  // Each requested count is recorded; the whole 18-byte text ("[00:01.00]" 10, "ONE" 3, "\r\n" 2,
  // "TWO" 3) is expected in a single call.
  auto upper = [&blocks](std::FILE* file, char* buffer, long count, long* transferred) {
    blocks.push_back(count);
    for (long i = 0; i < count; ++i) buffer[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(buffer[i])));
    *transferred = static_cast<long>(std::fwrite(buffer, 1, static_cast<std::size_t>(count), file));
    return 0;
  };
  ASSERT_TRUE(editor.SaveToFile(path, upper));
  std::string saved;
  ASSERT_TRUE(zv::ReadWholeFile(path, saved));
  EXPECT_EQ(saved, "[00:01.00]ONE\r\nTWO");
  EXPECT_EQ(blocks, std::vector<long>{18});
  EXPECT_FALSE(editor.GetModify());
}

TEST_F(EditorTest, StreamInTextReplacesEverythingButKeepsTheFlag) {
  for (bool modified : {true, false}) {
    SetText("old");
    editor.SetSel(0, 0);
    editor.ReplaceSelection("x", true);
    editor.SetModify(modified);
    EXPECT_EQ(editor.StreamInText(ProducerOf(std::string(10000, 'y') + "\nz", 100)), 1);
    EXPECT_EQ(editor.GetLineCount(), 2);
    EXPECT_EQ(editor.GetLine(1), "z");
    EXPECT_EQ(editor.GetModify(), modified);
    EXPECT_FALSE(editor.CanUndo());
  }
}

// A new text over a view scrolled down with a selection: shown from its start, the caret there
// without a selection, and whoever follows the caret never finds the view without one.
TEST_F(EditorTest, ANewTextIsShownFromItsStartWithTheCaretThere) {
  editor.resize(300, 200);
  editor.show();
  std::string text;
  for (int line = 0; line < 200; ++line) text += "[00:01.00]line " + std::to_string(line) + "\r\n";
  SetText(text);
  editor.SetSel(editor.GetTextLength() - 20, editor.GetTextLength());
  editor.ScrollCaret();
  ASSERT_GT(editor.verticalScrollBar()->value(), 0);
  std::vector<bool> caretsSeen;
  // The connection comes after the first scroll, so only caret changes made by the second SetText
  // are recorded; each entry is false if the cursor was null at that moment.
  QObject::connect(&editor, &QPlainTextEdit::cursorPositionChanged,
                   [&] { caretsSeen.push_back(!editor.textCursor().isNull()); });
  SetText(text);
  EXPECT_EQ(editor.GetExSel().cpMin, 0);
  EXPECT_EQ(editor.GetExSel().cpMax, 0);
  EXPECT_EQ(editor.verticalScrollBar()->value(), 0);
  EXPECT_FALSE(caretsSeen.empty());
  EXPECT_EQ(std::count(caretsSeen.begin(), caretsSeen.end(), false), 0);
}

TEST_F(EditorTest, FailingSaveKeepsTheOldFileAndTheFlag) {
  const std::string path = Path("a.lrc").string();
  ASSERT_TRUE(zv::WriteFileAtomically(path, "old file"));
  SetText(std::string(20000, 'n'));
  editor.SetModify(true);
  int calls = 0;
  // The save runs into its second call only if 20000 bytes span more than one consumer request;
  // the test relies on that.
  auto failsOnSecondBlock = [&calls](std::FILE* file, char* buffer, long count, long* transferred) {
    *transferred = static_cast<long>(std::fwrite(buffer, 1, static_cast<std::size_t>(count), file));
    return ++calls == 2 ? 1 : 0;
  };
  // Reporting one byte fewer than requested counts as a failed save even though the callback
  // returns 0.
  auto takesTooLittle = [](std::FILE*, char*, long count, long* transferred) {
    *transferred = count - 1;
    return 0;
  };
  EXPECT_FALSE(editor.SaveToFile(path, failsOnSecondBlock));
  EXPECT_FALSE(editor.SaveToFile(path, takesTooLittle));
  EXPECT_FALSE(editor.SaveToFile(Path("no/such/folder.lrc").string()));
  std::string kept;
  ASSERT_TRUE(zv::ReadWholeFile(path, kept));
  EXPECT_EQ(kept, "old file");
  EXPECT_TRUE(editor.GetModify());
  // Only a.lrc may remain, so none of the failed saves leaves a temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("")), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace zv_test
