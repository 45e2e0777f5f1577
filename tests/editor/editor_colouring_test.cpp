#include <QTextBlock>
#include <QTextDocument>

#include <random>

#include "editor/editor_font.h"
#include "editor_fixture.h"
#include "lyric/sorting.h"
#include "platform/file/atomic_file.h"

namespace zv_test {
namespace {

// One letter per character for the colour it is shown in: k black, b blue, s silver.
char ColourLetter(const QColor& colour) {
  if (colour == QColor(0, 0, 0)) return 'k';
  if (colour == QColor(0, 0, 255)) return 'b';
  if (colour == QColor(192, 192, 192)) return 's';
  return '?';
}

// From the block's layout formats, links aside.
std::string ShownColours(const QTextBlock& block) {
  std::string colours(static_cast<std::size_t>(block.length() - 1), '?');
  for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
    if (range.format.isAnchor()) continue;
    colours.replace(static_cast<std::size_t>(range.start), static_cast<std::size_t>(range.length),
                    static_cast<std::size_t>(range.length), ColourLetter(range.format.foreground().color()));
  }
  return colours;
}

// The colours of a line once it is shown.
std::string ShownColours(zv::CSyntaxRichEditCtrl& editor, int line) {
  editor.ColourLines(line, line);
  return ShownColours(editor.document()->findBlockByNumber(line));
}

std::string AllShownColours(zv::CSyntaxRichEditCtrl& editor) {
  editor.ColourLines(0, editor.GetLineCount() - 1);
  std::string colours;
  for (QTextBlock block = editor.document()->firstBlock(); block.isValid(); block = block.next()) colours += ShownColours(block);
  return colours;
}

// What one pass of the colourer over the whole text gives, line breaks left out.
std::string FullPassColours(const zv::CSyntaxRichEditCtrl& editor) {
  static const zv::SyntaxColorizer colorizer;
  const QString text = editor.document()->toRawText();
  std::vector<zv::StyleRun> runs;
  colorizer.Colorize(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())),
                     zv::LexState::Plain, runs);
  std::string colours;
  for (const zv::StyleRun& run : runs) {
    const zv::COLORREF c = colorizer.Style(run.style).colour;
    const char letter = ColourLetter(QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c >> 16)));
    for (long i = run.start; i < run.start + run.length; ++i) {
      if (text[i] != QChar::ParagraphSeparator) colours += letter;
    }
  }
  return colours;
}

TEST_F(EditorTest, ShowsTimeTagsHeaderTagsAndKeywordsInTheirColours) {
  SetText("[00:12.34]Hello if\r\n#define [ar:x\r\nstill]y once");
  EXPECT_EQ(ShownColours(editor, 0), "bbbbbbbbbbkkkkkkbb");
  EXPECT_EQ(ShownColours(editor, 1), "ssssssskbbbbb");
  EXPECT_EQ(ShownColours(editor, 2), "bbbbbbkkbbbb");
  EXPECT_EQ(editor.Colorer().StyleFormat(zv::kBracketStyle).foreground().color(), QColor(0, 0, 255));
  EXPECT_EQ(editor.Colorer().StyleFormat(zv::kDirectiveStyle).foreground().color(), QColor(192, 192, 192));
  EXPECT_EQ(editor.Colorer().StyleFormat(zv::kPlainStyle).foreground().color(), QColor(0, 0, 0));
}

TEST_F(EditorTest, ColouringIsNeitherAnEditNorAChange) {
  SetText("[00:01.00]a\r\n[ti:b]");
  editor.SetSel(0, 0);
  editor.ReplaceSelection("[00:02.00]", true);
  int changes = 0;
  QObject::connect(&editor, &QPlainTextEdit::textChanged, [&changes] { ++changes; });
  QObject::connect(editor.document(), &QTextDocument::contentsChange, [&changes] { ++changes; });
  for (bool modified : {true, false}) {
    editor.SetModify(modified);
    editor.ColorizeAll();
    EXPECT_EQ(editor.GetModify(), modified);
  }
  EXPECT_EQ(changes, 0);
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Text(), "[00:01.00]a\r\n[ti:b]");
  EXPECT_FALSE(editor.CanUndo());
}

// Lines are coloured when shown; whichever lines were shown between the edits, the colours of
// every line once shown are those of one pass over the whole text.
TEST_F(EditorTest, ColourAfterEditsEqualsAFullPass) {
  const std::string pieces[] = {"[", "]", "\r\n", "if", "x ", "\xD6\xD0", "[00:01.00]", "#define", "www.a.cn"};
  std::mt19937 random(11);
  std::string start = "[ti:t]\r\n[00:01.00]line if\r\n[ar:open\r\nplain\r\n";
  // Many lines, some of which open or close a bracket run, so that most are not shown.
  const char* const lines[] = {"plain if\r\n", "[ar:open if\r\n", "plain\r\n", "a b\r\n", "x if\r\n", "closed] if\r\n", "plain\r\n"};
  for (int line = 0; line < 120; ++line) start += lines[line % std::size(lines)];
  editor.resize(300, 60);  // a few lines in view
  SetText(start);
  for (int round = 0; round < 400; ++round) {
    long length = editor.GetTextLength();
    long a = static_cast<long>(random() % (length + 1));
    long b = std::min(length, a + static_cast<long>(random() % 4));
    switch (random() % 5) {
      case 0:
        editor.Undo();
        break;
      case 1:
        editor.Redo();
        break;
      default:
        editor.SetSel(a, b);
        editor.ReplaceSelection(pieces[random() % std::size(pieces)], random() % 4 != 0);
    }
    // A few lines shown, as after scrolling: coloured from what the lines before them left.
    const int first = static_cast<int>(random() % static_cast<unsigned>(editor.GetLineCount()));
    const QTextBlock block = editor.document()->findBlockByNumber(first);
    const std::string shownLine = ShownColours(editor, first);
    ASSERT_EQ(shownLine, FullPassColours(editor).substr(static_cast<std::size_t>(block.position() - first), shownLine.size()))
        << round;
    if (round % 8 == 0) {
      ASSERT_EQ(AllShownColours(editor), FullPassColours(editor)) << round;
    }
  }
}

// A bracket opened at the top reaches down to the first ']'; a line shown far below it, past
// that ']', was never shown in between and must still start outside the run.
TEST_F(EditorTest, ALineShownFarBelowAnEditStartsInTheStateTheLinesAboveLeave) {
  editor.resize(300, 60);
  std::string text = "a\r\n";
  for (int line = 0; line < 100; ++line) text += "plain if\r\n";
  text += "tail] if\r\n";
  for (int line = 0; line < 50; ++line) text += "plain if\r\n";
  SetText(text);
  AllShownColours(editor);
  editor.SetSel(0, 0);
  editor.ReplaceSelection("[", true);
  EXPECT_EQ(ShownColours(editor, 140), "kkkkkkbb");
  EXPECT_EQ(ShownColours(editor, 101), "bbbbbkbb");
  EXPECT_EQ(ShownColours(editor, 50), "bbbbbbbb");
  EXPECT_EQ(AllShownColours(editor), FullPassColours(editor));
}

// A load, a sort and any other replacement of the whole text are coloured at once, also when the
// new text equals the old one (a sort of a sorted text).
TEST_F(EditorTest, AWholeNewTextIsColouredAtOnce) {
  const std::string path = Path("a.lrc").string();
  ASSERT_TRUE(zv::WriteFileAtomically(path, "[00:02.00]b\r\n[00:01.00]a if\r\n"));
  editor.LoadFromFile(path);
  EXPECT_EQ(AllShownColours(editor), FullPassColours(editor));
  zv::RecordList records;
  for (int mode : {zv::kSortExpanded, zv::kSortExpanded, zv::kSortCompressed}) {
    zv::SortLyric(editor, mode, records);
    EXPECT_EQ(ShownColours(editor, 0), "bbbbbbbbbbkkbb") << mode;
    EXPECT_EQ(AllShownColours(editor), FullPassColours(editor)) << mode;
  }
}

TEST_F(EditorTest, ShowsWebAddressesAsLinks) {
  SetText("[by:www.lrc.cn] see http://a.cn/x.");
  std::vector<std::pair<int, QString>> links;
  for (const QTextLayout::FormatRange& range : editor.document()->firstBlock().layout()->formats()) {
    if (range.format.isAnchor()) links.emplace_back(range.start, range.format.anchorHref());
  }
  EXPECT_EQ(links, (std::vector<std::pair<int, QString>>{{4, "www.lrc.cn"}, {20, "http://a.cn/x"}}));
  EXPECT_EQ(Text(), "[by:www.lrc.cn] see http://a.cn/x.");
}

TEST_F(EditorTest, ShowsTheTextInCourierNewOrAMonospaceFaceWithChineseGlyphs) {
  EXPECT_EQ(editor.font().family(), editor.Face());
  EXPECT_EQ(editor.font().pointSizeF(), 10.0);
  EXPECT_TRUE(editor.Face() == "Courier New" || editor.Face() == zv::ResolveFace("No Such Face"));
  EXPECT_EQ(zv::ResolveFace("No Such Face"), "WenQuanYi Micro Hei Mono");
}

}  // namespace
}  // namespace zv_test
