#include "editor/edit_history.h"

#include <gtest/gtest.h>

namespace {

using zv::EditHistory;
using zv::TextEdit;
using Source = EditHistory::Source;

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
  std::optional<TextEdit> step = history.TakeUndo();
  ASSERT_TRUE(step);
  EXPECT_EQ(step->position, 0);
  EXPECT_EQ(step->added, "abc");
  EXPECT_FALSE(history.CanUndo());
}

TEST(EditHistoryTest, BackspaceAndDeleteRunsBecomeOneStep) {
  EditHistory history;
  history.Record({4, "d", ""}, Source::Backspace);
  history.Record({3, "c", ""}, Source::Backspace);
  history.Record({1, "x", ""}, Source::Delete);
  history.Record({1, "y", ""}, Source::Delete);
  std::optional<TextEdit> forward = history.TakeUndo();
  std::optional<TextEdit> backward = history.TakeUndo();
  EXPECT_EQ(forward->removed, "xy");
  EXPECT_EQ(backward->position, 3);
  EXPECT_EQ(backward->removed, "cd");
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
  EXPECT_EQ(UndoCount(history), 7);

  history.Record({0, "", "a"}, Source::TypedText);
  history.TakeUndo();
  history.TakeRedo();
  history.Record({1, "", "b"}, Source::TypedText);  // does not join the step that was undone
  EXPECT_EQ(UndoCount(history), 2);
}

TEST(EditHistoryTest, KeepsOnlyTheNewestStepsUpToTheLimit) {
  EditHistory history;
  EXPECT_EQ(history.Limit(), 100);
  for (int i = 0; i < 150; ++i) history.Record({i, "", "x"}, Source::Command);
  std::optional<TextEdit> newest = history.TakeUndo();
  EXPECT_EQ(newest->position, 149);
  EXPECT_EQ(UndoCount(history), 99);

  for (int i = 0; i < 10; ++i) history.Record({i, "", "x"}, Source::Command);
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
  history.Record({0, "", "b"}, Source::Command);
  EXPECT_FALSE(history.CanRedo());
}

}  // namespace
