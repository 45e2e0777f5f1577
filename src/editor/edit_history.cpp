/*
 * Keeps undo and redo steps in two deques. Record either merges an edit into the newest undo step,
 * when Continues allows it, or pushes a new step, which clears redo. TakeUndo and TakeRedo move
 * one step between the deques. DropOldest trims from the front down to limit_ after each push or
 * limit change. EditBetween derives the single whole-line change between two texts.
 */
#include "editor/edit_history.h"

#include <algorithm>

namespace zv {
namespace {

bool IsLineBreak(const QString& text) { return text.size() == 1 && text[0] == QChar::ParagraphSeparator; }

}  // namespace

void EditHistory::SetLimit(int steps) {
  // A negative count is stored as 0, which turns recording off.
  limit_ = steps > 0 ? steps : 0;
  DropOldest();
  // DropOldest has already emptied undo for a limit of 0; redo is emptied here too.
  if (limit_ == 0) redo_.clear();
}

void EditHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

bool EditHistory::Continues(const Step& last, const TextEdit& edit, Source source) const {
  const TextEdit& previous = last.edit;
  // While anything can be redone nothing merges. The new step is then pushed and redo cleared, so
  // typing after an undo starts a fresh step.
  if (!redo_.empty()) return false;
  // This is tested before the source check, so a stamp completion may join a step of any source.
  if (source == Source::StampCompletion) return edit.position == previous.position && edit.removed == previous.added;
  if (source != last.source) return false;
  switch (source) {
    case Source::TypedText:
      // For example, a step that added "ab" at 5 takes new typing only at 7, and never when either
      // side is a lone line break.
      return edit.removed.isEmpty() && !IsLineBreak(edit.added) && !IsLineBreak(previous.added) &&
             edit.position == previous.position + previous.added.size();
    case Source::Backspace:
      // A Backspace joins when its removal ends where the last one began; after removing at 5, the
      // next must remove one unit at 4.
      return edit.added.isEmpty() && edit.position + edit.removed.size() == previous.position;
    case Source::Delete:
      return edit.added.isEmpty() && edit.position == previous.position;
    case Source::Nudge:
      return edit.position == previous.position && edit.removed == previous.added;
    case Source::Command:
    case Source::StampCompletion:
      return false;
  }
  return false;
}

void EditHistory::Record(TextEdit edit, Source source, std::optional<ModifiedFlags> flags) {
  if (limit_ == 0) return;
  if (!undo_.empty() && Continues(undo_.back(), edit, source)) {
    Step& last = undo_.back();
    TextEdit& previous = last.edit;
    // The merged step keeps its original `before` flag and takes the newest `after`, only when
    // both sides carry flags.
    if (flags && last.flags) last.flags->after = flags->after;
    if (source == Source::TypedText) {
      previous.added += edit.added;
    } else if (source == Source::Nudge || source == Source::StampCompletion) {
      // Continues has checked that the new removal equals what the step added, so the step now
      // adds the new text in its place.
      previous.added = std::move(edit.added);
    } else if (source == Source::Backspace) {
      previous.position = edit.position;
      // Removing "b" at 5, then "a" at 4, leaves one step at position 4 that removed "ab".
      previous.removed.prepend(edit.removed);
    } else {
      // Only Delete reaches here; it removes at the same position, so the text removed grows at
      // its end.
      previous.removed += edit.removed;
    }
    return;
  }
  redo_.clear();
  undo_.push_back({std::move(edit), source, flags});
  DropOldest();
}

void EditHistory::DropOldest() {
  while (static_cast<int>(undo_.size()) > limit_) undo_.pop_front();
}

std::optional<EditHistory::Replay> EditHistory::TakeUndo() {
  if (undo_.empty()) return std::nullopt;
  redo_.push_back(undo_.back());
  undo_.pop_back();
  // An undone step never continues into new typing.
  Step& step = redo_.back();
  // The step stays Command when redone, so a redone step never takes later edits either.
  step.source = Source::Command;
  return Replay{step.edit, step.flags ? std::optional<bool>(step.flags->before) : std::nullopt};
}

std::optional<EditHistory::Replay> EditHistory::TakeRedo() {
  if (redo_.empty()) return std::nullopt;
  undo_.push_back(redo_.back());
  redo_.pop_back();
  const Step& step = undo_.back();
  return Replay{step.edit, step.flags ? std::optional<bool>(step.flags->after) : std::nullopt};
}

TextEdit EditBetween(const QString& before, const QString& after) {
  const int shorter = static_cast<int>(std::min(before.size(), after.size()));
  int head = 0;
  while (head < shorter && before[head] == after[head]) ++head;
  int tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  // For equal texts the empty edit sits at their end.
  if (head == before.size() && head == after.size()) return {head, {}, {}};
  // Widened to whole lines: what the common ends share up to their line breaks.
  while (head > 0 && before[head - 1] != QChar::ParagraphSeparator) --head;
  while (tail > 0 && before[before.size() - tail] != QChar::ParagraphSeparator) --tail;
  return {head, before.mid(head, before.size() - head - tail), after.mid(head, after.size() - head - tail)};
}

}  // namespace zv
