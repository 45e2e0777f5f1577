#include "lyric/lyric_buffer_conformance.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/file/atomic_file.h"

namespace zv::testing {
namespace {

// "时间" and "歌词" in GBK.
const std::string kShiJian = "\xCA\xB1\xBC\xE4";
const std::string kGeCi = "\xB8\xE8\xB4\xCA";

// A producer that hands out `bytes` in pieces of the given sizes (repeating the last one), and
// remembers the sizes it was asked for.
struct PieceProducer {
  PieceProducer(std::string bytes, std::vector<long> pieces) : bytes(std::move(bytes)), pieces(std::move(pieces)) {}

  std::string bytes;
  std::vector<long> pieces;
  std::size_t at = 0;
  std::size_t calls = 0;
  std::vector<long> requests;

  int operator()(std::FILE*, char* buffer, long count, long* transferred) {
    requests.push_back(count);
    long piece = pieces.empty() ? count : pieces[std::min(calls, pieces.size() - 1)];
    ++calls;
    long n = std::min<long>({piece, count, static_cast<long>(bytes.size() - at)});
    std::copy_n(bytes.data() + at, n, buffer);
    at += static_cast<std::size_t>(n);
    *transferred = n;
    return 0;
  }
};

EditStreamCallback Producer(PieceProducer& producer) {
  return [&producer](std::FILE* f, char* b, long c, long* t) { return producer(f, b, c, t); };
}

}  // namespace

void LyricBufferConformance::SetUp() {
  buffer_ = GetParam()();
  ASSERT_NE(buffer_, nullptr);
  std::string pattern = (std::filesystem::temp_directory_path() / "zvbufferXXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
}

void LyricBufferConformance::TearDown() {
  buffer_.reset();
  if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

void LyricBufferConformance::Load(const std::string& ansi) {
  PieceProducer producer{ansi, {}};
  ASSERT_NE(buffer_->StreamInText(Producer(producer)), 0);
}

std::string LyricBufferConformance::Text() {
  CharRange saved = buffer_->GetExSel();
  buffer_->SetSel(0, -1);
  std::string text = buffer_->GetSelText();
  buffer_->SetExSel(saved);
  return text;
}

std::string LyricBufferConformance::PathInTemp(const std::string& name) const { return dir_ + "/" + name; }

TEST_P(LyricBufferConformance, AnEmptyTextHasOneEmptyLine) {
  EXPECT_EQ(buffer_->GetLineCount(), 1);
  EXPECT_EQ(buffer_->LineIndex(0), 0);
  EXPECT_EQ(buffer_->LineIndex(1), -1);
  EXPECT_EQ(buffer_->LineLength(0), 0);
  EXPECT_EQ(buffer_->GetLine(0), "");
  EXPECT_EQ(buffer_->GetTextLength(), 0);
  EXPECT_EQ(Text(), "");
}

TEST_P(LyricBufferConformance, LinesArePositionedWithOnePositionPerBreak) {
  Load("ab\r\ncde\n\r\nf");
  EXPECT_EQ(buffer_->GetLineCount(), 4);
  const long starts[] = {0, 3, 7, 8};
  const long lengths[] = {2, 3, 0, 1};
  for (int line = 0; line < 4; ++line) {
    EXPECT_EQ(buffer_->LineIndex(line), starts[line]) << line;
    EXPECT_EQ(buffer_->LineLength(starts[line]), lengths[line]) << line;
    EXPECT_EQ(buffer_->LineFromChar(starts[line] + lengths[line]), line) << line;
  }
  EXPECT_EQ(buffer_->LineIndex(4), -1);
  EXPECT_EQ(buffer_->GetLine(1), "cde");
  EXPECT_EQ(buffer_->GetLine(2), "");
  EXPECT_GE(buffer_->GetTextLength(), 9);
  EXPECT_EQ(Text(), "ab\r\ncde\r\n\r\nf");
}

TEST_P(LyricBufferConformance, ALoneCarriageReturnStaysInItsLine) {
  Load("a\rb\r\nc\r");
  EXPECT_EQ(buffer_->GetLineCount(), 2);
  EXPECT_EQ(buffer_->GetLine(0), "a\rb");
  EXPECT_EQ(buffer_->LineLength(0), 3);
  EXPECT_EQ(buffer_->LineIndex(1), 4);
  EXPECT_EQ(buffer_->GetLine(1), "c\r");
}

TEST_P(LyricBufferConformance, ATrailingBreakMakesAnEmptyLastLine) {
  Load("x\r\n");
  EXPECT_EQ(buffer_->GetLineCount(), 2);
  EXPECT_EQ(buffer_->LineIndex(1), 2);
  EXPECT_EQ(buffer_->GetLine(1), "");
}

TEST_P(LyricBufferConformance, TheWholeTextIsEveryLineJoinedByCrLf) {
  const struct {
    std::string loaded, whole;
  } cases[] = {
      {"", ""},
      {"x\r\n", "x\r\n"},
      {"a\nb\r\n\r\nc\r", "a\r\nb\r\n\r\nc\r"},
      {"[00:01.00]" + kGeCi + "\r\n" + kShiJian + "\x81\xFF", "[00:01.00]" + kGeCi + "\r\n" + kShiJian + "\x81\xFF"},
  };
  for (const auto& c : cases) {
    Load(c.loaded);
    EXPECT_EQ(buffer_->GetWholeText(), c.whole) << c.loaded;
  }
}

// Each line's bytes, without its break, as views that keep them as they were whatever the buffer
// does next: a rewrite of as many bytes, an edit, a whole new text. Viewed straight after the load
// and once positions were asked for.
TEST_P(LyricBufferConformance, ViewedLinesKeepTheirBytesWhateverTheBufferDoesNext) {
  const std::vector<std::string> lines = {"[00:01.00]a", "b\rc", "", kGeCi + "\x81\xFF", "[00:02.00]x"};
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
  for (const bool measured : {false, true}) {
    SCOPED_TRACE(measured ? "measured" : "just loaded");
    Load(text);
    if (measured) buffer_->GetTextLength();
    std::vector<LineText> views;
    buffer_->ViewLines([&views](const LineText& line) { views.push_back(line); });
    buffer_->RewriteLines([](std::string& line) {
      if (line.rfind("[00:0", 0) != 0) return false;
      line[5] = '9';
      return true;
    });
    EXPECT_EQ(buffer_->GetLine(0), "[00:09.00]a");
    buffer_->SetSel(0, 3);
    buffer_->ReplaceSelection("zz", true);
    Load("new");
    ASSERT_EQ(views.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(views[i].View(), lines[i]) << i;
  }
}

TEST_P(LyricBufferConformance, SelectionsAreNormalisedAndClamped) {
  Load("hello\r\nworld");
  const struct {
    long start, end, wantStart, wantEnd;
  } cases[] = {
      {1, 3, 1, 3}, {3, 1, 1, 3}, {2, -1, 2, 11}, {0, 100, 0, 11}, {100, 100, 11, 11}, {6, 6, 6, 6},
  };
  for (const auto& c : cases) {
    buffer_->SetSel(c.start, c.end);
    long start = -5, end = -5;
    buffer_->GetSel(start, end);
    EXPECT_EQ(start, c.wantStart) << c.start << "," << c.end;
    EXPECT_EQ(end, c.wantEnd) << c.start << "," << c.end;
  }
  buffer_->SetExSel({4, 8});
  CharRange range = buffer_->GetExSel();
  EXPECT_EQ(range.cpMin, 4);
  EXPECT_EQ(range.cpMax, 8);
  EXPECT_EQ(buffer_->GetSelText(), "o\r\nwo");
}

TEST_P(LyricBufferConformance, MinusOneMeansTheCaretLine) {
  Load("ab\r\ncde\r\nf");
  buffer_->SetSel(5, 5);
  EXPECT_EQ(buffer_->LineIndex(-1), 3);
  EXPECT_EQ(buffer_->LineLength(-1), 3);
  EXPECT_EQ(buffer_->LineFromChar(-1), 1);
  buffer_->SetSel(8, 8);
  EXPECT_EQ(buffer_->LineIndex(-1), 7);
  EXPECT_EQ(buffer_->LineFromChar(-1), 2);
}

TEST_P(LyricBufferConformance, ReplaceSelectionLeavesTheCaretAfterTheTextAndSetsModified) {
  Load("one\r\ntwo");
  EXPECT_FALSE(buffer_->GetModify());
  buffer_->SetSel(4, 4);
  buffer_->ReplaceSelection("[00:01.00]", true);
  long start, end;
  buffer_->GetSel(start, end);
  EXPECT_EQ(start, 14);
  EXPECT_EQ(end, 14);
  EXPECT_TRUE(buffer_->GetModify());
  EXPECT_EQ(Text(), "one\r\n[00:01.00]two");

  buffer_->SetSel(1, 7);
  buffer_->ReplaceSelection("X\r\nY\nZ", true);
  EXPECT_EQ(Text(), "oX\r\nY\r\nZ:01.00]two");
  EXPECT_EQ(buffer_->GetLineCount(), 3);
  buffer_->GetSel(start, end);
  EXPECT_EQ(start, 6);
  EXPECT_EQ(buffer_->LineFromChar(-1), 2);

  buffer_->SetModify(false);
  EXPECT_FALSE(buffer_->GetModify());
  buffer_->SetSel(0, -1);
  buffer_->ReplaceSelection("", false);
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(buffer_->GetLineCount(), 1);
  EXPECT_TRUE(buffer_->GetModify());
}

TEST_P(LyricBufferConformance, ChineseTextIsCountedInCharacters) {
  Load(kShiJian + "\r\n[00:01.00]" + kGeCi);
  EXPECT_EQ(buffer_->LineLength(0), 2);
  EXPECT_EQ(buffer_->LineIndex(1), 3);
  EXPECT_EQ(buffer_->LineLength(3), 12);
  EXPECT_EQ(buffer_->GetLine(1), "[00:01.00]" + kGeCi);
  buffer_->SetSel(1, 2);
  EXPECT_EQ(buffer_->GetSelText(), "\xBC\xE4");
  buffer_->SetSel(14, 14);
  buffer_->ReplaceSelection(kShiJian, true);
  EXPECT_EQ(buffer_->GetLine(1), "[00:01.00]" + kGeCi.substr(0, 2) + kShiJian + kGeCi.substr(2));
  EXPECT_EQ(buffer_->LineLength(3), 14);
}

TEST_P(LyricBufferConformance, BytesThatAreNoCharactersComeBackUnchanged) {
  const std::string odd = std::string("\x80\xFF") + "a\x81" + std::string(1, '\0') + "\xB0";
  Load(odd + "\r\n" + kShiJian + "\x81");
  EXPECT_EQ(buffer_->GetLineCount(), 2);
  EXPECT_EQ(buffer_->GetLine(0), odd);
  EXPECT_EQ(buffer_->GetLine(1), kShiJian + "\x81");
  buffer_->SetSel(0, 0);
  buffer_->ReplaceSelection("\xFE", true);
  EXPECT_EQ(buffer_->GetLine(0), "\xFE" + odd);

  std::string path = PathInTemp("odd.lrc");
  ASSERT_TRUE(buffer_->SaveToFile(path));
  std::string saved;
  ASSERT_TRUE(ReadWholeFile(path, saved));
  EXPECT_EQ(saved, "\xFE" + odd + "\r\n" + kShiJian + "\x81");
}

// Edits count and keep UTF-16 characters, whatever bytes stand around them: a byte that is no
// character stays a character of its own even where, put beside the next byte, it would read
// back as a double-byte one; four-byte codes and surrogate pairs stay whole. Undo gives back the
// text that was replaced.
TEST_P(LyricBufferConformance, EditsBesideBytesThatAreNoCharactersKeepEveryCharacter) {
  struct Case {
    const char* what;
    std::string text;
    long start;
    long end;
    std::string inserted;
    std::string expected;
    long firstLineLength;
  };
  const std::string fourByte = "\x81\x30\x81\x30";   // U+0080
  const std::string beyondBmp = "\x95\x32\x82\x36";  // U+10000, a surrogate pair
  const Case cases[] = {
      {"ASCII after a lone lead byte", "x\x81", 2, 2, "A", "x\x81" "A", 3},
      {"a lone lead byte put before ASCII", "ab", 1, 1, "\x81", "a\x81" "b", 3},
      {"ASCII brought beside a lone lead byte", "\x81 A", 1, 2, "", "\x81" "A", 2},
      {"lines joined after a lone lead byte", "a\x81\r\nb", 2, 3, "", "a\x81" "b", 3},
      {"lines put in that end and start with one", "ab", 1, 1, "\x81\r\n\x81", "a\x81\r\n\x81" "b", 2},
      {"a pair beside a four-byte code", fourByte + "z", 1, 2, kShiJian, fourByte + kShiJian, 3},
      {"a four-byte code cut out", "a" + fourByte + "b", 1, 2, "", "ab", 2},
      {"a surrogate pair replaced", beyondBmp + "a", 0, 2, "x", "xa", 2},
      {"a surrogate pair put in", "ab", 1, 1, beyondBmp, "a" + beyondBmp + "b", 4},
  };
  for (const Case& c : cases) {
    for (bool canUndo : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (canUndo ? ", undoable" : ""));
      Load(c.text);
      buffer_->SetSel(c.start, c.end);
      buffer_->ReplaceSelection(c.inserted, canUndo);
      EXPECT_EQ(Text(), c.expected);
      EXPECT_EQ(buffer_->LineLength(0), c.firstLineLength);
      EXPECT_EQ(buffer_->GetLine(0), c.expected.substr(0, c.expected.find('\r')));
      if (!canUndo) continue;
      ASSERT_TRUE(buffer_->Undo());
      EXPECT_EQ(Text(), c.text);
      ASSERT_TRUE(buffer_->Redo());
      EXPECT_EQ(Text(), c.expected);
    }
  }
}

TEST_P(LyricBufferConformance, StreamingIsDecodedWholeWhateverTheChunks) {
  // The break "\r\n" and the double-byte characters fall across chunk boundaries.
  std::string text;
  for (int i = 0; i < 700; ++i) text += "[00:01.00]" + kShiJian + "\r\n";
  const std::vector<std::vector<long>> chunkings = {{1}, {3}, {11, 1}, {4095}, {}};
  for (const auto& pieces : chunkings) {
    PieceProducer producer{text, pieces};
    ASSERT_NE(buffer_->StreamInText(Producer(producer)), 0);
    EXPECT_EQ(Text(), text) << "first piece " << (pieces.empty() ? 0 : pieces[0]);
    EXPECT_EQ(buffer_->GetLineCount(), 701);
    for (long request : producer.requests) EXPECT_EQ(request, kStreamRequestBytes);
  }
  PieceProducer splitBreak{"ab\r\ncd", {3}};
  ASSERT_NE(buffer_->StreamInText(Producer(splitBreak)), 0);
  EXPECT_EQ(buffer_->GetLineCount(), 2);
  EXPECT_EQ(buffer_->GetLine(0), "ab");
}

// A whole text handed over at once reads as the same text streamed, and replaces the text as a
// stream does: its history goes, its modified flag stays. A text that other pieces view too keeps
// its bytes for them whatever the buffer does next.
TEST_P(LyricBufferConformance, AWholeTextReadsAsTheSameTextStreamed) {
  std::string text;
  for (int i = 0; i < 700; ++i) text += "[00:01.00]" + kShiJian + (i % 2 ? "\r\n" : "\n");
  const std::string texts[] = {"", "a\rb\r\nc\r", "\x81\xFF\n", text};
  for (const std::string& whole : texts) {
    for (const bool viewedElsewhere : {false, true}) {
      Load("old");
      buffer_->SetSel(0, 0);
      buffer_->ReplaceSelection("x", true);
      zv::LineText handed(whole);
      const zv::LineText elsewhere = viewedElsewhere ? handed : zv::LineText();
      buffer_->StreamInWhole(std::move(handed));
      const std::string read = Text();
      const int lines = buffer_->GetLineCount();
      EXPECT_TRUE(buffer_->GetModify());
      EXPECT_FALSE(buffer_->CanUndo());
      buffer_->RewriteLines([](std::string& line) {
        if (line.empty()) return false;
        line[0] = 'Z';
        return true;
      });
      if (viewedElsewhere) {
        EXPECT_EQ(elsewhere.View(), whole);
      }
      Load(whole);
      EXPECT_EQ(read, Text());
      EXPECT_EQ(lines, buffer_->GetLineCount());
    }
  }
}

// A whole text of CR LF lines handed over with the count of its breaks (as a sort writes it)
// reads, edits and saves as the same text streamed.
TEST_P(LyricBufferConformance, AWholeTextOfCountedCrLfLinesReadsAsTheSameTextStreamed) {
  std::string many;
  for (int i = 0; i < 700; ++i) many += "[00:01.00]" + kShiJian + "\r\n";
  const std::string texts[] = {"", "\r\n", "a\r\n\r\nb\rc\r\n", many};
  for (const std::string& whole : texts) {
    const auto breaks = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '\n'));
    buffer_->StreamInWholeCrLf(zv::LineText(whole), breaks);
    // Asked in the order a save after a sort asks, before anything lists the lines.
    const int lines = buffer_->GetLineCount();
    const std::string lastLine = buffer_->GetLine(lines - 1);
    const std::string path = PathInTemp("counted.lrc");
    ASSERT_TRUE(buffer_->SaveToFile(path));
    std::string saved;
    ASSERT_TRUE(ReadWholeFile(path, saved));
    const std::string read = Text();

    Load(whole);
    EXPECT_EQ(read, Text());
    EXPECT_EQ(lines, buffer_->GetLineCount());
    EXPECT_EQ(lastLine, buffer_->GetLine(lines - 1));
    EXPECT_EQ(saved, whole);
  }
}

// Replacing the whole text (as a sort does) is neither an edit nor a save: a changed text stays
// changed and an unchanged one unchanged.
TEST_P(LyricBufferConformance, StreamingReplacesTextAndHistoryButKeepsTheModifiedFlag) {
  for (bool modified : {true, false}) {
    Load("old");
    buffer_->SetSel(0, 0);
    buffer_->ReplaceSelection("x", true);
    buffer_->SetModify(modified);
    Load("new\r\ntext");
    EXPECT_EQ(Text(), "new\r\ntext");
    EXPECT_EQ(buffer_->GetModify(), modified);
    EXPECT_FALSE(buffer_->CanUndo());
  }
}

TEST_P(LyricBufferConformance, AProducerErrorLeavesTheTextAsItWas) {
  Load("kept");
  buffer_->SetModify(true);
  int calls = 0;
  int result = buffer_->StreamInText([&calls](std::FILE*, char* buffer, long, long* transferred) {
    buffer[0] = 'x';
    *transferred = 1;
    return ++calls < 3 ? 0 : 1;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Text(), "kept");
  EXPECT_TRUE(buffer_->GetModify());
}

TEST_P(LyricBufferConformance, LoadFromFileReadsTheFileThroughTheProducer) {
  std::string path = PathInTemp("a.lrc");
  ASSERT_TRUE(WriteFileAtomically(path, "[00:01.00]" + kGeCi + "\r\nline\n"));
  buffer_->SetModify(true);
  buffer_->LoadFromFile(path);
  EXPECT_EQ(Text(), "[00:01.00]" + kGeCi + "\r\nline\r\n");
  EXPECT_FALSE(buffer_->GetModify());

  // A producer of the caller's own reads the opened file.
  buffer_->LoadFromFile(path, [](std::FILE* file, char* buffer, long count, long* transferred) {
    *transferred = static_cast<long>(std::fread(buffer, 1, static_cast<std::size_t>(std::min(count, 3L)), file));
    for (long i = 0; i < *transferred; ++i) {
      if (buffer[i] == 'l') buffer[i] = 'L';
    }
    return 0;
  });
  EXPECT_EQ(buffer_->GetLine(1), "Line");
}

TEST_P(LyricBufferConformance, AMissingFileLeavesTextAndFlagUnchanged) {
  Load("kept");
  buffer_->SetModify(true);
  buffer_->LoadFromFile(PathInTemp("missing.lrc"));
  EXPECT_EQ(Text(), "kept");
  EXPECT_TRUE(buffer_->GetModify());
}

TEST_P(LyricBufferConformance, SaveToFileWritesCrLfInRequestSizedBlocks) {
  // Enough lines for the text to be made in several chunks, their ends falling within requests.
  std::string line = "[00:01.00]" + kShiJian + std::string(300, 'x');
  std::string text;
  for (int i = 0; i < 400; ++i) text += line + "\n";
  Load(text);
  buffer_->SetModify(true);
  std::string path = PathInTemp("out.lrc");
  std::vector<long> blocks;
  ASSERT_TRUE(buffer_->SaveToFile(path, [&blocks](std::FILE* file, char* buffer, long count, long* written) {
    blocks.push_back(count);
    *written = static_cast<long>(std::fwrite(buffer, 1, static_cast<std::size_t>(count), file));
    return 0;
  }));
  EXPECT_FALSE(buffer_->GetModify());
  std::string saved;
  ASSERT_TRUE(ReadWholeFile(path, saved));
  std::string expected;
  for (int i = 0; i < 400; ++i) expected += line + "\r\n";
  EXPECT_EQ(saved, expected);
  ASSERT_FALSE(blocks.empty());
  for (long count : blocks) EXPECT_LE(count, kStreamRequestBytes);
}

// A text is saved as its lines joined by "\r\n", in requests no larger than a request, whether
// it is saved as loaded, after a line was read, or after its lines were viewed: breaks of "\r\n"
// and of "\n" alone, a lone CR, a trailing break, nothing, and a text larger than a loader's block.
TEST_P(LyricBufferConformance, ATextIsSavedAsItsLinesJoinedByCrLf) {
  std::string large;
  for (int i = 0; i < 3000; ++i) {
    large += "[00:01.00]" + kShiJian + std::string(static_cast<std::size_t>(i % 50), 'x') + "\r\n";
  }
  const std::string texts[] = {"", "a\r\nb", "a\r\nb\r\n", "a\nb\r\n", "a\r\r\nb\r", "\r\n\r\n", large, large + "\n"};
  for (const std::string& text : texts) {
    std::string expected;  // CR LF breaks as "\n", then every "\n" as CR LF
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (text.compare(at, 2, "\r\n") == 0) continue;
      expected += text[at] == '\n' ? "\r\n" : std::string(1, text[at]);
    }
    for (const char* before : {"nothing", "a line read", "the lines viewed"}) {
      SCOPED_TRACE(std::string(before) + ", " + std::to_string(text.size()) + " bytes");
      Load(text);
      if (before[0] == 'a') buffer_->GetLine(0);
      if (before[0] == 't') buffer_->ViewLines([](const zv::LineText&) {});
      const std::string path = PathInTemp("joined.lrc");
      long largest = 0;
      ASSERT_TRUE(buffer_->SaveToFile(path, [&largest](std::FILE* file, char* buffer, long count, long* written) {
        largest = std::max(largest, count);
        *written = static_cast<long>(std::fwrite(buffer, 1, static_cast<std::size_t>(count), file));
        return 0;
      }));
      std::string saved;
      ASSERT_TRUE(ReadWholeFile(path, saved));
      EXPECT_EQ(saved, expected);
      EXPECT_LE(largest, kStreamRequestBytes);
    }
  }
}

TEST_P(LyricBufferConformance, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
  std::string path = PathInTemp("keep.lrc");
  ASSERT_TRUE(WriteFileAtomically(path, "old contents"));
  Load(std::string(3 * kStreamRequestBytes, 'n'));
  buffer_->SetModify(true);
  int calls = 0;
  bool saved = buffer_->SaveToFile(path, [&calls](std::FILE* file, char* buffer, long count, long* written) {
    *written = static_cast<long>(std::fwrite(buffer, 1, static_cast<std::size_t>(count), file));
    return ++calls < 2 ? 0 : 1;
  });
  EXPECT_FALSE(saved);
  EXPECT_TRUE(buffer_->GetModify());
  std::string contents;
  ASSERT_TRUE(ReadWholeFile(path, contents));
  EXPECT_EQ(contents, "old contents");

  EXPECT_FALSE(buffer_->SaveToFile(PathInTemp("no/such/folder.lrc")));
  EXPECT_TRUE(buffer_->GetModify());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
}

TEST_P(LyricBufferConformance, EachUndoableReplacementIsOneUndoStep) {
  Load("abc");
  EXPECT_FALSE(buffer_->CanUndo());
  buffer_->SetSel(1, 1);
  buffer_->ReplaceSelection("X\r\nY", true);
  buffer_->SetSel(0, 2);
  buffer_->ReplaceSelection("", true);
  EXPECT_EQ(Text(), "\r\nYbc");

  ASSERT_TRUE(buffer_->CanUndo());
  EXPECT_TRUE(buffer_->Undo());
  EXPECT_EQ(Text(), "aX\r\nYbc");
  EXPECT_TRUE(buffer_->Undo());
  EXPECT_EQ(Text(), "abc");
  EXPECT_FALSE(buffer_->CanUndo());
  EXPECT_FALSE(buffer_->Undo());

  ASSERT_TRUE(buffer_->CanRedo());
  EXPECT_TRUE(buffer_->Redo());
  EXPECT_EQ(Text(), "aX\r\nYbc");
  // A new edit leaves nothing to redo.
  buffer_->SetSel(0, 0);
  buffer_->ReplaceSelection("Q", true);
  EXPECT_FALSE(buffer_->CanRedo());
  EXPECT_FALSE(buffer_->Redo());
  EXPECT_EQ(Text(), "QaX\r\nYbc");
}

TEST_P(LyricBufferConformance, TheUndoLimitKeepsTheLatestSteps) {
  const struct {
    int limit;  // 0: the default
    int edits;
    int undoable;
  } cases[] = {{3, 5, 3}, {0, 101, 100}, {1, 2, 1}};
  for (const auto& c : cases) {
    buffer_ = GetParam()();
    if (c.limit) buffer_->SetUndoLimit(c.limit);
    for (int i = 0; i < c.edits; ++i) {
      buffer_->SetSel(i, i);
      buffer_->ReplaceSelection(std::string(1, static_cast<char>('a' + i % 26)), true);
    }
    int undone = 0;
    while (buffer_->CanUndo() && buffer_->Undo()) ++undone;
    EXPECT_EQ(undone, c.undoable) << c.limit;
    EXPECT_EQ(Text().size(), static_cast<std::size_t>(c.edits - c.undoable)) << c.limit;
  }
}

TEST_P(LyricBufferConformance, AReplacementThatCannotBeUndoneLeavesNoStepBehind) {
  Load("[00:01.00]a\r\n[00:02.00]b");
  buffer_->SetSel(0, 0);
  buffer_->ReplaceSelection("x", true);
  buffer_->Undo();
  buffer_->SetSel(12, 22);
  buffer_->ReplaceSelection("[00:02.50]", false);
  EXPECT_FALSE(buffer_->CanUndo());
  EXPECT_FALSE(buffer_->CanRedo());
  EXPECT_FALSE(buffer_->Undo());
  EXPECT_FALSE(buffer_->Redo());
  EXPECT_EQ(Text(), "[00:01.00]a\r\n[00:02.50]b");
}


// A rewrite puts back only the lines it changed, each as its new bytes, whichever part of them
// changed: a tag in front of ASCII or double-byte text, text after double-byte characters, a line
// that gets shorter or longer or becomes two. No undo step is left, and the text is modified.
TEST_P(LyricBufferConformance, RewrittenLinesAreTheNewBytesWithNoUndoStep) {
  const struct {
    std::string before;
    std::string after;  // empty: the rewrite leaves the line alone
  } lines[] = {
      {"[00:01.00]a", "[00:01.50]a"},
      {"[00:02.00]" + kGeCi, "[00:02.50]" + kGeCi},
      {kShiJian + "<00:03.00>x", kShiJian + "<00:03.50>x"},
      {"[1:2.3]" + kGeCi + "b", "[01:02.30]" + kGeCi + "b"},
      {"[00:04.00][00:05.00]c", "[00:04.00]c"},
      {"untouched " + kGeCi, ""},
      {"a|b", "a\n[00:01.00]a"},  // its second line is not handed over again
      {"\x81[00:06.00]", "\x81[00:06.50]"},
      {"", ""},
  };
  std::string text;
  std::string expected;  // each line break as the text gives it back: "\r\n"
  for (const auto& line : lines) {
    const std::string& now = line.after.empty() ? line.before : line.after;
    text += (text.empty() ? "" : "\r\n") + line.before;
    expected += expected.empty() ? "" : "\r\n";
    for (char c : now) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
  }
  // Rewritten straight after the load, and after an edit that left an undo step.
  for (const bool editedFirst : {false, true}) {
    SCOPED_TRACE(editedFirst ? "after an edit" : "after the load");
    Load(text);
    if (editedFirst) {
      buffer_->SetSel(0, 0);
      buffer_->ReplaceSelection("", true);
    }
    buffer_->SetModify(false);
    buffer_->RewriteLines([&lines](std::string& line) {
      for (const auto& rewritten : lines) {
        if (line == rewritten.before && !rewritten.after.empty()) {
          line = rewritten.after;
          return true;
        }
      }
      return false;
    });
    EXPECT_EQ(buffer_->GetLineCount(), 10);
    EXPECT_EQ(buffer_->GetLine(8), "\x81[00:06.50]");
    EXPECT_EQ(Text(), expected);
    EXPECT_EQ(buffer_->LineLength(buffer_->LineIndex(1)), 12);  // "[00:02.50]" and two characters
    EXPECT_EQ(buffer_->LineLength(buffer_->LineIndex(3)), 13);
    EXPECT_EQ(buffer_->LineIndex(9), buffer_->GetTextLength());
    EXPECT_TRUE(buffer_->GetModify());
    EXPECT_FALSE(buffer_->CanUndo());
  }
}

}  // namespace zv::testing
