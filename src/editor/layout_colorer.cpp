#include "editor/layout_colorer.h"

#include <QTextBlock>
#include <QTextDocument>

#include "editor/colorizer/url_finder.h"
#include "editor/utf16_view.h"

namespace zv {
namespace {

QColor ToColor(COLORREF colour) {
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

LexState StateBefore(const QTextBlock& block) {
  QTextBlock previous = block.previous();
  return previous.isValid() && previous.userState() == static_cast<int>(LexState::Bracket) ? LexState::Bracket
                                                                                            : LexState::Plain;
}

}  // namespace

LayoutColorer::LayoutColorer(QTextDocument* document, const SyntaxColorizer& colorizer, const QString& face)
    : document_(document), colorizer_(colorizer) {
  for (const ColorStyle& style : colorizer.Styles()) formats_.push_back(FormatOf(style, face));
  linkFormat_.setAnchor(true);
  linkFormat_.setFontUnderline(true);
  linkFormat_.setForeground(ToColor(RGB(0, 0, 255)));
}

void LayoutColorer::OnContentsChange(int position, int added) {
  QTextBlock first = document_->findBlock(position);
  QTextBlock last = document_->findBlock(position + added);
  if (!first.isValid()) first = document_->lastBlock();
  if (!last.isValid()) last = document_->lastBlock();
  ColorBlocks(first, last);
}

void LayoutColorer::ColorizeAll() { ColorBlocks(document_->firstBlock(), document_->lastBlock()); }

void LayoutColorer::ColorBlocks(QTextBlock block, const QTextBlock& last) {
  const int from = block.position();
  LexState state = StateBefore(block);
  bool pastLast = false;
  int to = from;
  while (block.isValid()) {
    int before = block.userState();
    state = ColorBlock(block, state);
    to = block.position() + block.length();
    pastLast = pastLast || block == last;
    if (pastLast && before == static_cast<int>(state)) break;
    block = block.next();
  }
  document_->markContentsDirty(from, to - from);
}

LexState LayoutColorer::ColorBlock(QTextBlock& block, LexState start) {
  const QString text = block.text();
  const std::u16string_view view = Utf16View(text);
  runs_.clear();
  LexState end = colorizer_.Colorize(view, start, runs_);
  ranges_.clear();
  for (const StyleRun& run : runs_) {
    ranges_.append({static_cast<int>(run.start), static_cast<int>(run.length), formats_[static_cast<std::size_t>(run.style)]});
  }
  for (const UrlRange& url : FindUrls(view)) {
    QTextCharFormat link = linkFormat_;
    link.setAnchorHref(text.mid(url.start, url.length));
    ranges_.append({static_cast<int>(url.start), static_cast<int>(url.length), link});
  }
  block.layout()->setFormats(ranges_);
  block.setUserState(static_cast<int>(end));
  return end;
}

}  // namespace zv
