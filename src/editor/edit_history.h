#pragma once
// Multi-level undo and redo of the editor text with a limit on the number of steps: the oldest
// steps are dropped beyond it. Each recorded change is one step, except that typing continues
// the step of the typing just before it: characters typed one after another, or removed one
// after another with Backspace or Delete, undo together. A typed line break ends such a run.
#include <deque>
#include <optional>

#include "editor/text_edit.h"

namespace zv {

class EditHistory {
 public:
  // How a change came about, for grouping.
  enum class Source { Command, TypedText, Backspace, Delete };

  static constexpr int kDefaultLimit = 100;

  int Limit() const { return limit_; }
  // 0 or less turns undo off and forgets every step.
  void SetLimit(int steps);

  void Record(TextEdit edit, Source source);
  void Clear();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // The step to undo, moved to the redo list; the caller puts `removed` back in place of `added`.
  std::optional<TextEdit> TakeUndo();
  // The step to redo, moved back to the undo list; the caller puts `added` back in place of `removed`.
  std::optional<TextEdit> TakeRedo();

 private:
  struct Step {
    TextEdit edit;
    Source source;
  };
  bool Continues(const Step& last, const TextEdit& edit, Source source) const;
  void DropOldest();

  int limit_ = kDefaultLimit;
  std::deque<Step> undo_;
  std::deque<Step> redo_;
};

}  // namespace zv
