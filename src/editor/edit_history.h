#pragma once
// Multi-level undo and redo of the editor text with a limit on the number of steps: the oldest
// steps are dropped beyond it. Each recorded change is one step, except that typing continues
// the step of the typing just before it: characters typed one after another, or removed one
// after another with Backspace or Delete, undo together. A typed line break ends such a run.
// A nudge of a tag continues the nudge just before it when it rewrites the tag that one wrote.
// The second half of a stamp (the end that a held key writes on release) continues the step
// just before it, whatever made that one, when it rewrites the text that step wrote.
// A step may carry the modified flag of the text before and after it, to be put back with it.
#include <deque>
#include <optional>

#include "editor/text_edit.h"

namespace zv {

class EditHistory {
 public:
  // How a change came about, for grouping.
  enum class Source { Command, TypedText, Backspace, Delete, Nudge, StampCompletion };

  // The modified flag before and after a step.
  struct ModifiedFlags {
    bool before = false;
    bool after = false;
  };
  // A step taken for undo or redo: the change, and the modified flag that the text has once it
  // is undone (or redone) when the step keeps one.
  struct Replay {
    TextEdit edit;
    std::optional<bool> modified;
  };

  static constexpr int kDefaultLimit = 100;

  int Limit() const { return limit_; }
  // 0 or less turns undo off and forgets every step.
  void SetLimit(int steps);

  void Record(TextEdit edit, Source source, std::optional<ModifiedFlags> flags = std::nullopt);
  void Clear();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // The step to undo, moved to the redo list; the caller puts `removed` back in place of `added`.
  std::optional<Replay> TakeUndo();
  // The step to redo, moved back to the undo list; the caller puts `added` back in place of `removed`.
  std::optional<Replay> TakeRedo();

 private:
  struct Step {
    TextEdit edit;
    Source source;
    std::optional<ModifiedFlags> flags;
  };
  bool Continues(const Step& last, const TextEdit& edit, Source source) const;
  void DropOldest();

  int limit_ = kDefaultLimit;
  std::deque<Step> undo_;
  std::deque<Step> redo_;
};

// The one change that turns `before` into `after`: the whole lines between their common
// beginning and their common end (empty texts when they are equal). Whole lines make the change
// of one line the same span however little of it changed, so changes of it can join.
TextEdit EditBetween(const QString& before, const QString& after);

}  // namespace zv
