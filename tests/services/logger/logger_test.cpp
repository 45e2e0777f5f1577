/*
 * Tests Logger. By default it is closed with threshold 5, and it writes and counts nothing. After
 * Open with a path and a threshold, each message whose level reaches the threshold becomes one
 * time-stamped line with a level prefix and raises that level's counter. Close appends a summary
 * of the counts and deletes a log that got nothing worth keeping, but keeps text that was there
 * before. Setting ZVLRC_LOG opens a log at threshold 1.
 */
#include "services/logger/logger.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "document/temp_folder.h"

namespace zv {
namespace {

using ::testing::MatchesRegex;

class LoggerTest : public ::testing::Test {
 protected:
  std::string Log() const { return test::ReadFile(path_); }

  test::TempFolder folder_;
  const std::string path_ = folder_.Path("editor.log");
};

TEST_F(LoggerTest, ClosedByDefaultItTakesNothing) {
  Logger logger;
  EXPECT_EQ(logger.Threshold(), 5);
  logger.Info("%d", 1);
  // Even level 5, equal to the threshold, is not taken while closed.
  for (int level = 0; level <= 5; ++level) logger.Log(level, "%d", level);
  EXPECT_EQ(logger.InfoCount() + logger.WarningCount() + logger.ErrorCount() + logger.FatalCount(), 0);
  logger.Close();
}

TEST_F(LoggerTest, AWarningIsOneTimeStampedLine) {
  Logger logger;
  ASSERT_TRUE(logger.Open(path_, 1, false));
  logger.Log(Logger::kWarning, "disk %s", "full");
  logger.Close();
  const std::string log = Log();
  const std::string first = log.substr(0, log.find('\n') + 1);
  // The line is "[YYYY-MM-DD hh:mm:ss] " followed by the warning prefix and the formatted text.
  EXPECT_THAT(first, MatchesRegex(R"(\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\] 警告：disk full
)"));
}

TEST_F(LoggerTest, LevelsHaveTheirPrefixAndCounter) {
  Logger logger;
  ASSERT_TRUE(logger.Open(path_, 0, true));
  logger.Log(1, "a");
  logger.Log(2, "b");
  logger.Log(3, "c");
  logger.Log(4, "d");
  // Level 7 has no prefix and no counter, so its line holds only the text.
  logger.Log(7, "e");
  // Info counts as level 1, so InfoCount is 2.
  logger.Info("f");
  EXPECT_EQ(logger.InfoCount(), 2);
  EXPECT_EQ(logger.WarningCount(), 1);
  EXPECT_EQ(logger.ErrorCount(), 1);
  EXPECT_EQ(logger.FatalCount(), 1);
  const std::string log = Log();  // flushed line by line, so readable before the close
  for (const char* line : {"] 信息：a\n", "] 警告：b\n", "] 错误：c\n", "] 致命错误：d\n", "] e\n", "] 信息：f\n"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(LoggerTest, ThresholdFiltersLevelsAndInformation) {
  Logger logger;
  // With threshold 2, Info and level 1 fall below it and are neither written nor counted.
  ASSERT_TRUE(logger.Open(path_, 2, true));
  logger.Info("not taken");
  logger.Log(1, "not taken");
  logger.Log(2, "taken");
  EXPECT_EQ(logger.InfoCount(), 0);
  EXPECT_EQ(logger.WarningCount(), 1);
  EXPECT_EQ(Log().find("not taken"), std::string::npos);
}

TEST_F(LoggerTest, LongTextIsCutAtTheBuffer) {
  Logger logger;
  ASSERT_TRUE(logger.Open(path_, 1, true));
  logger.Log(7, "%s", std::string(300000, 'x').c_str());
  const std::string log = Log();
  const std::size_t start = log.find("] ") + 2;
  // The text is cut to one less than kBufferSize characters, counted from after the time stamp.
  EXPECT_EQ(log.find('\n') - start, Logger::kBufferSize - 1);
}

TEST_F(LoggerTest, CloseSumsUpAndKeepsALogWithMessages) {
  Logger logger;
  ASSERT_TRUE(logger.Open(path_, 1, false));
  logger.Log(4, "x");
  logger.Log(3, "x");
  logger.Log(3, "x");
  logger.Log(2, "x");
  logger.Close();
  // Level 4 is fatal, 3 an error and 2 a warning, so the summary counts 1, 2 and 1.
  EXPECT_THAT(Log(), ::testing::EndsWith("] 信息：一共发生了1个致命错误，2个一般错误，1个警告！\n"));
}

TEST_F(LoggerTest, LogsWithNothingWorthKeepingAreDeleted) {
  {
    Logger empty;
    ASSERT_TRUE(empty.Open(path_, 1, false));
  }  // closed at the end of its life
  EXPECT_FALSE(std::filesystem::exists(path_));

  Logger informationOnly;
  ASSERT_TRUE(informationOnly.Open(path_, 1, false));
  // With only problems kept, information lines alone do not save the file, while the warning below
  // does.
  informationOnly.SetKeepOnlyProblems(true);
  informationOnly.Info("started");
  informationOnly.Close();
  EXPECT_FALSE(std::filesystem::exists(path_));

  Logger withProblem;
  ASSERT_TRUE(withProblem.Open(path_, 1, false));
  withProblem.SetKeepOnlyProblems(true);
  withProblem.Log(2, "careful");
  withProblem.Close();
  EXPECT_TRUE(std::filesystem::exists(path_));
}

TEST_F(LoggerTest, ALogThatOtherProcessesWriteIsKeptAndAppendedTo) {
  // Text already in the file keeps it alive even when this logger writes nothing.
  folder_.Write("editor.log", "earlier line\n");
  Logger empty;
  ASSERT_TRUE(empty.Open(path_, 1, false));
  empty.Close();
  EXPECT_EQ(Log(), "earlier line\n");

  Logger writing;
  ASSERT_TRUE(writing.Open(path_, 1, false));
  writing.Info("later");
  writing.Close();
  EXPECT_EQ(Log().rfind("earlier line\n", 0), 0u);
  EXPECT_NE(Log().find("信息：later\n"), std::string::npos);
}

TEST_F(LoggerTest, EnvironmentOpensTheLogForADiagnosis) {
  setenv("ZVLRC_LOG", path_.c_str(), 1);
  Logger logger;
  logger.OpenFromEnvironment();
  unsetenv("ZVLRC_LOG");
  // The environment variable both opens the log and lowers the threshold to 1; without it the
  // threshold stays 5.
  EXPECT_EQ(logger.Threshold(), 1);
  logger.Info("pid %d", 42);
  EXPECT_NE(Log().find("信息：pid 42\n"), std::string::npos);

  Logger unset;
  unset.OpenFromEnvironment();
  EXPECT_EQ(unset.Threshold(), 5);
}

}  // namespace
}  // namespace zv
