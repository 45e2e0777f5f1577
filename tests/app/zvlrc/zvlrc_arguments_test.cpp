/*
 * Checks ParseZvlrcArguments directly: which command lines give which action, values and options,
 * where a shift's range ends, and that each refused line yields a non-empty, single-line error.
 * The cases cover options before and after the command, '--' ending option parsing, '-' kept as a
 * file name, and sort modes given by name.
 */
#include "app/zvlrc/zvlrc_arguments.h"

#include <gtest/gtest.h>

namespace {

using zv::ParseZvlrcArguments;
using zv::ZvlrcAction;

TEST(ZvlrcArgumentsTest, ReadsCommandsValuesAndOptions) {
  auto shift = ParseZvlrcArguments({"shift", "-500", "a.lrc"});
  ASSERT_TRUE(shift.ok) << shift.error;
  EXPECT_EQ(shift.command.action, ZvlrcAction::Shift);
  EXPECT_EQ(shift.command.shiftMilliseconds, -500.0);
  EXPECT_EQ(shift.command.files, std::vector<std::string>{"a.lrc"});
  EXPECT_FALSE(shift.command.inPlace);
  EXPECT_EQ(shift.command.outputPath, "");

  // '-i' may come before the command, 'expanded' maps to sort mode 2, and after '--' a name
  // starting with '-' is a file.
  auto sort = ParseZvlrcArguments({"-i", "sort", "expanded", "a.lrc", "--", "-b.lrc"});
  ASSERT_TRUE(sort.ok) << sort.error;
  EXPECT_EQ(sort.command.sortMode, 2);
  EXPECT_TRUE(sort.command.inPlace);
  EXPECT_EQ(sort.command.files, (std::vector<std::string>{"a.lrc", "-b.lrc"}));

  // '-o' may follow the file it applies to.
  auto normalize = ParseZvlrcArguments({"normalize", "a.lrc", "-o", "out.lrc"});
  ASSERT_TRUE(normalize.ok) << normalize.error;
  EXPECT_EQ(normalize.command.action, ZvlrcAction::Normalize);
  EXPECT_EQ(normalize.command.outputPath, "out.lrc");

  // A dry run accepts two files without -i and does not set inPlace.
  auto dryRun = ParseZvlrcArguments({"normalize", "--dry-run", "a", "b"});
  ASSERT_TRUE(dryRun.ok) << dryRun.error;
  EXPECT_TRUE(dryRun.command.dryRun);
  EXPECT_FALSE(dryRun.command.inPlace);
  // '-n' is the short form and may be combined with -i.
  EXPECT_TRUE(ParseZvlrcArguments({"normalize", "-n", "-i", "a"}).command.dryRun);

  EXPECT_EQ(ParseZvlrcArguments({"sort", "compressed", "x"}).command.sortMode, 1);
  EXPECT_EQ(ParseZvlrcArguments({"strip-words", "-i", "x"}).command.action, ZvlrcAction::StripWords);
  EXPECT_EQ(ParseZvlrcArguments({"shift", "+12.5", "x"}).command.shiftMilliseconds, 12.5);
  // --help after a command still yields Help rather than a missing-file error.
  EXPECT_EQ(ParseZvlrcArguments({"normalize", "--help"}).command.action, ZvlrcAction::Help);
  EXPECT_EQ(ParseZvlrcArguments({"--version"}).command.action, ZvlrcAction::Version);
  // A lone '-' is taken as a file name, not an option.
  EXPECT_EQ(ParseZvlrcArguments({"normalize", "-"}).command.files, std::vector<std::string>{"-"});
}

// The limit is 2147483647 centiseconds × 10 = 21474836470 ms; one millisecond more, overflowing
// numbers and infinities are all refused with the same message instead of wrapping.
TEST(ZvlrcArgumentsTest, AShiftMustFitTheTagArithmetic) {
  // Tags hold an int of centiseconds, so a shift reaches at most 2147483647 centiseconds.
  const struct {
    const char* value;
    bool ok;
  } cases[] = {
      {"21474836470", true},   {"-21474836470", true},  {"2.147483647e10", true},
      {"21474836471", false},  {"-21474836471", false}, {"99999999999999999999", false},
      {"-99999999999999999999", false}, {"1e400", false},  {"-1e400", false},
      {"inf", false},          {"-inf", false},
  };
  for (const auto& c : cases) {
    auto result = ParseZvlrcArguments({"shift", c.value, "a.lrc"});
    EXPECT_EQ(result.ok, c.ok) << c.value << ": " << result.error;
    // Each refusal must state the limit.
    if (!c.ok) {
      EXPECT_NE(result.error.find("at most 21474836470"), std::string::npos) << c.value << ": " << result.error;
    }
  }
}

TEST(ZvlrcArgumentsTest, RejectsWhatItCannotDo) {
  // Refused in turn: nothing given, an unknown command, no file, a non-numeric or suffixed shift,
  // no shift value, an unknown sort mode, two files without -i, -i or -n together with -o, -o
  // without a value, an unknown option, and '-' with -i.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"frobnicate", "a.lrc"},
      {"normalize"},
      {"shift", "abc", "a.lrc"},
      {"shift", "12ms", "a.lrc"},
      {"shift"},
      {"sort", "sideways", "a.lrc"},
      {"normalize", "a.lrc", "b.lrc"},
      {"normalize", "-i", "-o", "x", "a.lrc"},
      {"normalize", "-n", "-o", "x", "a.lrc"},
      {"normalize", "a.lrc", "-o"},
      {"normalize", "-x", "a.lrc"},
      {"normalize", "-i", "a.lrc", "-"},
  };
  for (const auto& arguments : bad) {
    auto result = ParseZvlrcArguments(arguments);
    EXPECT_FALSE(result.ok) << ::testing::PrintToString(arguments);
    EXPECT_FALSE(result.error.empty());
    // Each error must fit on one line.
    EXPECT_EQ(result.error.find('\n'), std::string::npos);
  }
}

}  // namespace
