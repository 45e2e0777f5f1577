#pragma once
// Undo and redo of text replacements, with a limit on the steps kept.
#include <deque>
#include <string>
#include <vector>

namespace zv {

// One replacement: at `start`, `removed` gave way to `inserted` (line breaks as '\n').
struct TextEdit {
  long start = 0;
  std::u16string removed;
  std::u16string inserted;
};

class EditHistory {
 public:
  static constexpr int kDefaultLimit = 100;

  // A new step; the oldest ones beyond the limit are dropped, and nothing is left to redo.
  void Record(TextEdit edit);
  void Clear();
  void SetLimit(int steps);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // The step to undo (or redo), moved to the other side. Call only when CanUndo (CanRedo).
  const TextEdit& TakeUndo();
  const TextEdit& TakeRedo();

 private:
  void Trim();

  std::deque<TextEdit> undo_;
  std::vector<TextEdit> redo_;
  int limit_ = kDefaultLimit;
};

}  // namespace zv
