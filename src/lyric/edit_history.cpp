/*
 * Keeps undo steps in a deque, dropped from the oldest end down to the limit, and redo steps in a
 * vector. Each Take call moves one step from one side to the other.
 */
#include "lyric/edit_history.h"

namespace zv {

void EditHistory::Record(TextEdit edit) {
  redo_.clear();
  undo_.push_back(std::move(edit));
  Trim();
}

void EditHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

void EditHistory::SetLimit(int steps) {
  // A negative limit counts as zero, so SetLimit(-1) empties the undo side. The redo side is never
  // trimmed.
  limit_ = steps < 0 ? 0 : steps;
  Trim();
}

const TextEdit& EditHistory::TakeUndo() {
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  return redo_.back();
}

const TextEdit& EditHistory::TakeRedo() {
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  return undo_.back();
}

void EditHistory::Trim() {
  while (undo_.size() > static_cast<std::size_t>(limit_)) undo_.pop_front();
}

}  // namespace zv
