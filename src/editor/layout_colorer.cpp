/*
 * Applies the colourer's style runs and web-address links to QTextDocument blocks as layout
 * formats. Each block's user state packs its start and end bracket state and a coloured bit.
 * Change handlers reset changed blocks to -1 and lower settled_. ColourShown then walks from the
 * earlier of settled_ and the first shown block. It follows hidden blocks for state, colours shown
 * ones, and marks the coloured span dirty for relayout.
 */
#include "editor/layout_colorer.h"

#include <algorithm>

#include <QTextBlock>
#include <QTextDocument>

#include "editor/colorizer/url_finder.h"
#include "editor/utf16_view.h"

namespace zv {
namespace {

QColor ToColor(COLORREF colour) {
  // COLORREF is 0x00BBGGRR, so red is the low byte and blue the third.
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF), static_cast<int>((colour >> 16) & 0xFF));
}

QTextCharFormat FormatOf(const ColorStyle& style, const QString& face) {
  QTextCharFormat format;
  format.setForeground(ToColor(style.colour));
  format.setFontFamilies({face});
  format.setFontItalic((style.flags & 1) != 0);
  format.setFontWeight((style.flags & 2) != 0 ? QFont::Bold : QFont::Normal);
  format.setFontPointSize(style.size);
  format.setFontUnderline(false);
  return format;
}

// What a block remembers as its user state: -1 (the default of a new block) when nothing, or
// the states at its start and at its end and whether its colours are applied.
constexpr int kStartsInBracket = 1;
constexpr int kEndsInBracket = 2;
constexpr int kColoured = 4;

int Remembered(LexState start, LexState end, bool coloured) {
  return (start == LexState::Bracket ? kStartsInBracket : 0) | (end == LexState::Bracket ? kEndsInBracket : 0) |
         (coloured ? kColoured : 0);
}
// -1 means nothing is known; every packed value from 0 to 7 is known. Plain start, Bracket end and
// coloured give 2|4 = 6.
bool Knows(int remembered) { return remembered >= 0; }
LexState StartOf(int remembered) { return (remembered & kStartsInBracket) != 0 ? LexState::Bracket : LexState::Plain; }
LexState EndOf(int remembered) { return (remembered & kEndsInBracket) != 0 ? LexState::Bracket : LexState::Plain; }
bool IsColoured(int remembered) { return Knows(remembered) && (remembered & kColoured) != 0; }

}  // namespace

LayoutColorer::LayoutColorer(QTextDocument* document, const SyntaxColorizer& colorizer, const QString& face)
    : document_(document), colorizer_(colorizer) {
  // formats_ is indexed by style number, one entry for each style the colourer reports.
  for (const ColorStyle& style : colorizer.Styles()) formats_.push_back(FormatOf(style, face));
  linkFormat_.setAnchor(true);
  linkFormat_.setFontUnderline(true);
  linkFormat_.setForeground(ToColor(RGB(0, 0, 255)));
}

void LayoutColorer::OnContentsChange(int position, int added, int firstShown, int lastShown) {
  QTextBlock first = document_->findBlock(position);
  QTextBlock last = document_->findBlock(position + added);
  // A position at or past the end finds no block, so the last block stands in.
  if (!first.isValid()) first = document_->lastBlock();
  if (!last.isValid()) last = document_->lastBlock();
  // Lowering settled_ makes ColourShown walk again from the first changed block.
  settled_ = std::min(settled_, first.blockNumber());
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    // The reset runs from `first` to `last`, both included, so every block the change touched is
    // re-derived.
    block.setUserState(-1);
    if (block == last) break;
  }
  ColourShown(firstShown, lastShown);
}

void LayoutColorer::OnWholeTextChange(int firstShown, int lastShown) {
  settled_ = 0;
  ColourShown(firstShown, lastShown);
}

void LayoutColorer::ColorizeAll() {
  for (QTextBlock block = document_->firstBlock(); block.isValid(); block = block.next()) {
    // Only the coloured bit is cleared and the states are kept, so the walk re-colours blocks
    // without re-following them.
    if (Knows(block.userState())) block.setUserState(block.userState() & ~kColoured);
  }
  // With every block counted as shown, every block is coloured.
  ColourShown(0, document_->blockCount() - 1);
}

void LayoutColorer::ColourShown(int first, int last) {
  last = std::min(last, document_->blockCount() - 1);
  first = std::max(first, 0);
  if (first > last) return;
  // Blocks before `settled_` start in the right state and only need their colours applied.
  QTextBlock block = document_->findBlockByNumber(std::min(settled_, first));
  LexState state = block.previous().isValid() ? EndOf(block.previous().userState()) : LexState::Plain;
  int from = -1;
  int to = 0;
  for (int number = block.blockNumber(); block.isValid() && number <= last; block = block.next(), ++number) {
    const int remembered = block.userState();
    const bool shown = number >= first;
    // A block is current only when it knows its state and began in the state the walk now carries
    // in.
    const bool current = Knows(remembered) && StartOf(remembered) == state;
    // Shown blocks are also redone when uncoloured; hidden blocks are only followed, and only when
    // stale.
    if (!current || (shown && !IsColoured(remembered))) {
      if (shown) {
        ColorBlock(block, state);
        if (from < 0) from = block.position();
        to = block.position() + block.length();
      } else {
        FollowBlock(block, state);
      }
    }
    // This reads the state just written, or the still-valid remembered one, to carry into the next
    // block.
    state = EndOf(block.userState());
    // Every block walked becomes settled, whether or not it needed work.
    settled_ = std::max(settled_, number + 1);
  }
  // One dirty mark spans from the first to the end of the last coloured block. Blocks at 0 with
  // length 5 and at 5 with length 3 mark 0 to 8.
  if (from >= 0) document_->markContentsDirty(from, to - from);
}

void LayoutColorer::FollowBlock(QTextBlock& block, LexState start) {
  const QString text = block.text();
  // It is remembered as uncoloured, so it is coloured when it is first shown.
  block.setUserState(Remembered(start, colorizer_.StateAfter(Utf16View(text), start), false));
}

void LayoutColorer::ColorBlock(QTextBlock& block, LexState start) {
  const QString text = block.text();
  const std::u16string_view view = Utf16View(text);
  runs_.clear();
  LexState end = colorizer_.Colorize(view, start, runs_);
  ranges_.clear();
  for (const StyleRun& run : runs_) {
    ranges_.append({static_cast<int>(run.start), static_cast<int>(run.length), formats_[static_cast<std::size_t>(run.style)]});
  }
  // Link ranges are appended after the style runs and cover the same characters.
  for (const UrlRange& url : FindUrls(view)) {
    QTextCharFormat link = linkFormat_;
    // The link target is the address text exactly as it appears in the block.
    link.setAnchorHref(text.mid(url.start, url.length));
    ranges_.append({static_cast<int>(url.start), static_cast<int>(url.length), link});
  }
  // Each call replaces the whole set of format ranges the layout had before.
  block.layout()->setFormats(ranges_);
  block.setUserState(Remembered(start, end, true));
}

}  // namespace zv
