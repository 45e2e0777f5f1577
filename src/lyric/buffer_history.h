#pragma once
// Undo and redo of text replacements, with a limit on the steps kept.
#include <deque>
#include <string>
#include <vector>

namespace zv {

// One replacement: at `start`, `removed` gave way to `inserted` (line breaks as '\n').
struct BufferEdit {
  long start = 0;
  std::u16string removed;
  std::u16string inserted;
};

class BufferHistory {
 public:
  static constexpr int kDefaultLimit = 100;

  // A new step; the oldest ones beyond the limit are dropped, and nothing is left to redo.
  void Record(BufferEdit edit);
  void Clear();
  void SetLimit(int steps);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // The step to undo (or redo), moved to the other side. Call only when CanUndo (CanRedo).
  const BufferEdit& TakeUndo();
  const BufferEdit& TakeRedo();

 private:
  void Trim();

  std::deque<BufferEdit> undo_;
  std::vector<BufferEdit> redo_;
  int limit_ = kDefaultLimit;
};

}  // namespace zv
