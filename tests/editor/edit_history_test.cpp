/*
 * Tests the editor's undo history: which recorded edits merge into one step, the step limit,
 * dropping redo, the modified flag given back on undo and redo, and computing one whole-line edit
 * between two texts.
 */
#include "editor/edit_history.h"

#include <gtest/gtest.h>

namespace {

using zv::EditHistory;
using zv::TextEdit;
using Source = EditHistory::Source;

// Drains the undo list and counts the steps taken.
int UndoCount(EditHistory& history) {
  int count = 0;
  while (history.TakeUndo()) ++count;
  return count;
}

TEST(EditHistoryTest, TypingRunsBecomeOneStep) {
  EditHistory history;
  history.Record({0, "", "a"}, Source::TypedText);
  history.Record({1, "", "b"}, Source::TypedText);
  history.Record({2, "", "c"}, Source::TypedText);
  // Adjacent typed characters merge into one insertion at the run's start. Without flags, the
  // replay carries no modified value.
  std::optional<EditHistory::Replay> step = history.TakeUndo();
  ASSERT_TRUE(step);
  EXPECT_EQ(step->edit.position, 0);
  EXPECT_EQ(step->edit.added, "abc");
  EXPECT_FALSE(step->modified);
  EXPECT_FALSE(history.CanUndo());
}

TEST(EditHistoryTest, BackspaceAndDeleteRunsBecomeOneStep) {
  EditHistory history;
  history.Record({4, "d", ""}, Source::Backspace);
  history.Record({3, "c", ""}, Source::Backspace);
  history.Record({1, "x", ""}, Source::Delete);
  history.Record({1, "y", ""}, Source::Delete);
  // Steps come back newest first. Backspaces moving left merge with the position moving back (4
  // then 3 gives 3, "cd"). Deletes at one position append ("xy"), and the two runs stay separate
  // steps.
  std::optional<EditHistory::Replay> forward = history.TakeUndo();
  std::optional<EditHistory::Replay> backward = history.TakeUndo();
  EXPECT_EQ(forward->edit.removed, "xy");
  EXPECT_EQ(backward->edit.position, 3);
  EXPECT_EQ(backward->edit.removed, "cd");
}

TEST(EditHistoryTest, RunsEndAtLineBreaksGapsCommandsAndUndo) {
  EditHistory history;
  history.Record({0, "", "a"}, Source::TypedText);
  history.Record({1, "", QString(QChar::ParagraphSeparator)}, Source::TypedText);
  history.Record({2, "", "b"}, Source::TypedText);
  history.Record({5, "", "c"}, Source::TypedText);                 // elsewhere
  history.Record({6, "", "[00:01.00]"}, Source::Command);
  history.Record({16, "", "d"}, Source::TypedText);
  history.Record({16, "d", ""}, Source::Backspace);
  // Nothing merges: the line break, the gap from 2 to 5, the command and the change from typing to
  // backspace each start a new step, so seven records give seven steps.
  EXPECT_EQ(UndoCount(history), 7);

  history.Record({0, "", "a"}, Source::TypedText);
  history.TakeUndo();
  history.TakeRedo();
  history.Record({1, "", "b"}, Source::TypedText);  // does not join the step that was undone
  EXPECT_EQ(UndoCount(history), 2);
}

// The default limit keeps 100 steps, so of 150 commands only positions 50..149 stay, the newest
// taken first.
TEST(EditHistoryTest, KeepsOnlyTheNewestStepsUpToTheLimit) {
  EditHistory history;
  EXPECT_EQ(history.Limit(), 100);
  for (int i = 0; i < 150; ++i) history.Record({i, "", "x"}, Source::Command);
  std::optional<EditHistory::Replay> newest = history.TakeUndo();
  EXPECT_EQ(newest->edit.position, 149);
  EXPECT_EQ(UndoCount(history), 99);

  for (int i = 0; i < 10; ++i) history.Record({i, "", "x"}, Source::Command);
  // Lowering the limit drops the oldest steps at once, and a limit of 0 keeps nothing.
  history.SetLimit(3);
  EXPECT_EQ(UndoCount(history), 3);
  history.SetLimit(0);
  history.Record({0, "", "x"}, Source::Command);
  EXPECT_FALSE(history.CanUndo());
}

TEST(EditHistoryTest, NewStepDropsRedo) {
  EditHistory history;
  history.Record({0, "", "a"}, Source::Command);
  history.TakeUndo();
  EXPECT_TRUE(history.CanRedo());
  // Recording after an undo clears the redo list.
  history.Record({0, "", "b"}, Source::Command);
  EXPECT_FALSE(history.CanRedo());
}

// A nudge joins the step before it only when that step is a nudge that wrote the very tag it now
// rewrites, and nothing waits to be redone.
TEST(EditHistoryTest, RepeatedNudgesOfOneTagBecomeOneStep) {
  struct Case {
    const char* name;
    TextEdit first;
    Source firstSource;
    bool undoRedoBetween;
    TextEdit second;
    int steps;
  };
  const Case cases[] = {
      {"same tag again", {7, "[00:01.00]", "[00:01.10]"}, Source::Nudge, false, {7, "[00:01.10]", "[00:01.20]"}, 1},
      {"another line", {7, "[00:01.00]", "[00:01.10]"}, Source::Nudge, false, {30, "[00:05.00]", "[00:05.10]"}, 2},
      {"tag edited since", {7, "[00:01.00]", "[00:01.10]"}, Source::Nudge, false, {7, "[00:09.00]", "[00:09.10]"}, 2},
      {"after a replace", {7, "[00:01.00]", "[00:01.10]"}, Source::Command, false, {7, "[00:01.10]", "[00:01.20]"}, 2},
      {"after undo and redo", {7, "[00:01.00]", "[00:01.10]"}, Source::Nudge, true, {7, "[00:01.10]", "[00:01.20]"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditHistory history;
    history.Record(c.first, c.firstSource);
    if (c.undoRedoBetween) {
      history.TakeUndo();
      history.TakeRedo();
    }
    history.Record(c.second, Source::Nudge);
    std::optional<EditHistory::Replay> last = history.TakeUndo();
    EXPECT_EQ(last->edit.added, c.second.added);
    // A merged nudge keeps the tag removed by the first nudge and the text added by the last, so
    // one undo goes back past both.
    EXPECT_EQ(last->edit.removed, c.steps == 1 ? c.first.removed : c.second.removed);
    // The step already taken counts as one.
    EXPECT_EQ(UndoCount(history) + 1, c.steps);
  }
}

TEST(EditHistoryTest, AStepWithFlagsGivesBackTheFlagOfItsStartOnUndoAndOfItsEndOnRedo) {
  EditHistory history;
  // Flags give the modified state before and after each edit.
  history.Record({0, "b\na", "a\nb"}, Source::Command, EditHistory::ModifiedFlags{false, false});
  history.Record({0, "[00:01.00]", "[00:01.10]"}, Source::Nudge, EditHistory::ModifiedFlags{false, true});
  history.Record({0, "[00:01.10]", "[00:01.20]"}, Source::Nudge, EditHistory::ModifiedFlags{true, true});
  std::optional<EditHistory::Replay> nudges = history.TakeUndo();
  // The two nudges merged, so undo gives back the flag from before the first one, while redo gives
  // the flag after the last.
  EXPECT_EQ(nudges->modified, std::optional<bool>(false));  // the flag before the first nudge
  std::optional<EditHistory::Replay> sort = history.TakeUndo();
  EXPECT_EQ(sort->modified, std::optional<bool>(false));
  EXPECT_EQ(history.TakeRedo()->modified, std::optional<bool>(false));
  EXPECT_EQ(history.TakeRedo()->modified, std::optional<bool>(true));
}

// Texts with '|' for the editor's line separator.
QString Lines(const char* text) { return QString(text).replace('|', QChar::ParagraphSeparator); }

// The edit covers the whole lines between the texts' common leading and trailing lines. Its
// position is the character offset where they differ.
TEST(EditHistoryTest, EditBetweenTwoTextsIsTheWholeLinesBetweenTheirCommonEnds) {
  struct Case {
    const char* before;
    const char* after;
    int position;
    const char* removed;
    const char* added;
  };
  // Equal texts give an empty edit at the end. In "x|aaa" to "x|aa" the common end stops at the
  // common start, so the whole last line is replaced.
  const Case cases[] = {
      {"same", "same", 4, "", ""},
      {"", "abc", 0, "", "abc"},
      {"a|[00:01.00]x|b", "a|[00:01.50]x|b", 2, "[00:01.00]x", "[00:01.50]x"},
      {"a|[00:01.00]x|b", "a|[00:00.99]x|b", 2, "[00:01.00]x", "[00:00.99]x"},
      {"b|a|", "a|b|", 0, "b|a", "a|b"},
      {"x|aaa", "x|aa", 2, "aaa", "aa"},  // the common end never overlaps the common beginning
      {"a|b|c", "a|c", 2, "b|c", "c"},
      {"a|b", "a|b|", 2, "b", "b|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
    TextEdit edit = zv::EditBetween(Lines(c.before), Lines(c.after));
    EXPECT_EQ(edit.position, c.position);
    EXPECT_EQ(edit.removed, Lines(c.removed));
    EXPECT_EQ(edit.added, Lines(c.added));
  }
}

}  // namespace
