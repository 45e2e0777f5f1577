// CI's leak suppressions name the library functions that keep memory for the life of the
// process, never a whole library: a leak of ours stays visible even when the event loop of a
// system library is on its stack.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

TEST(LeakSuppressionsTest, ALeakInAPostedMessageHandlerIsStillReported) {
#ifndef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "only a sanitizer build checks for leaks";
#else
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string program = (folder / "leak_in_posted_message").string();
  const std::string command = "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 LSAN_OPTIONS=suppressions='" +
                              std::string(ZV_LSAN_SUPPRESSIONS) + "' '" + program + "' 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << output;
  EXPECT_NE(output.find("leak_in_posted_message.cpp:"), std::string::npos) << output;  // the handler's line
#endif
}

}  // namespace
