#include "editor/edit_history.h"

namespace zv {
namespace {

bool IsLineBreak(const QString& text) { return text.size() == 1 && text[0] == QChar::ParagraphSeparator; }

}  // namespace

void EditHistory::SetLimit(int steps) {
  limit_ = steps > 0 ? steps : 0;
  DropOldest();
  if (limit_ == 0) redo_.clear();
}

void EditHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

bool EditHistory::Continues(const Step& last, const TextEdit& edit, Source source) const {
  if (source != last.source || !redo_.empty()) return false;
  const TextEdit& previous = last.edit;
  switch (source) {
    case Source::TypedText:
      return edit.removed.isEmpty() && !IsLineBreak(edit.added) && !IsLineBreak(previous.added) &&
             edit.position == previous.position + previous.added.size();
    case Source::Backspace:
      return edit.added.isEmpty() && edit.position + edit.removed.size() == previous.position;
    case Source::Delete:
      return edit.added.isEmpty() && edit.position == previous.position;
    case Source::Command:
      return false;
  }
  return false;
}

void EditHistory::Record(TextEdit edit, Source source) {
  if (limit_ == 0) return;
  if (!undo_.empty() && Continues(undo_.back(), edit, source)) {
    TextEdit& previous = undo_.back().edit;
    if (source == Source::TypedText) {
      previous.added += edit.added;
    } else if (source == Source::Backspace) {
      previous.position = edit.position;
      previous.removed.prepend(edit.removed);
    } else {
      previous.removed += edit.removed;
    }
    return;
  }
  redo_.clear();
  undo_.push_back({std::move(edit), source});
  DropOldest();
}

void EditHistory::DropOldest() {
  while (static_cast<int>(undo_.size()) > limit_) undo_.pop_front();
}

std::optional<TextEdit> EditHistory::TakeUndo() {
  if (undo_.empty()) return std::nullopt;
  redo_.push_back(undo_.back());
  undo_.pop_back();
  // An undone step never continues into new typing.
  redo_.back().source = Source::Command;
  return redo_.back().edit;
}

std::optional<TextEdit> EditHistory::TakeRedo() {
  if (redo_.empty()) return std::nullopt;
  undo_.push_back(redo_.back());
  redo_.pop_back();
  return undo_.back().edit;
}

}  // namespace zv
