#include "lyric/buffer_history.h"

namespace zv {

void BufferHistory::Record(BufferEdit edit) {
  redo_.clear();
  undo_.push_back(std::move(edit));
  Trim();
}

void BufferHistory::Clear() {
  // Every edit made without undo clears the history, and it is mostly empty by then.
  if (undo_.empty() && redo_.empty()) return;
  undo_.clear();
  redo_.clear();
}

void BufferHistory::SetLimit(int steps) {
  limit_ = steps < 0 ? 0 : steps;
  Trim();
}

const BufferEdit& BufferHistory::TakeUndo() {
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  return redo_.back();
}

const BufferEdit& BufferHistory::TakeRedo() {
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  return undo_.back();
}

void BufferHistory::Trim() {
  while (undo_.size() > static_cast<std::size_t>(limit_)) undo_.pop_front();
}

}  // namespace zv
