// zvlrc over folders, run as a real process on a generated tree of a few hundred lyric files with
// unreadable files and folders, symbolic links to folders (one of them a loop) and other files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "document/temp_folder.h"
#include "platform/file/app_dir.h"

namespace fs = std::filesystem;

namespace zv::test {
namespace {

constexpr char kNeedsWork[] = "[00:01.00]a\n[00:02.00]b\n";       // LF line ends: normalize changes it
constexpr char kAlreadyWritten[] = "[00:01.00]a\r\n[00:02.00]b\r\n";  // what normalize writes

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ZvlrcFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = ApplicationDirectory() + "zvlrc";
    ASSERT_TRUE(fs::exists(program_));
    // Root reads every file: the unreadable ones are only unreadable to another user.
    asOtherUser_ = getuid() == 0;
    // 10 folders × 3 subfolders × 10 files, every other one already in the written form; the
    // walk takes entries in byte order of their names, subfolders where their names fall.
    for (int d = 0; d < 10; ++d) {
      for (int s = 0; s < 3; ++s) {
        for (int f = 0; f < 10; ++f) {
          const std::string name = "lyrics/d" + std::to_string(d) + "/s" + std::to_string(s) + "/f" + std::to_string(f) +
                                   (f == 9 ? ".LRC" : ".lrc");
          Put(name, f % 2 ? kAlreadyWritten : kNeedsWork);
          walkOrder_.push_back(name);
        }
      }
      Put("lyrics/d" + std::to_string(d) + "/notes.txt", kNeedsWork);  // not a lyric file
    }
    Put("outside/far.lrc", kNeedsWork);
    fs::create_directory_symlink("..", folder_.Path("lyrics/d0/loop"));
    fs::create_directory_symlink("../../../outside", folder_.Path("lyrics/d1/s0/away.lrc"));
    fs::create_symlink("../../../outside/far.lrc", folder_.Path("lyrics/d2/s1/linked.lrc"));
    walkOrder_.insert(std::find(walkOrder_.begin(), walkOrder_.end(), "lyrics/d2/s2/f0.lrc"), "lyrics/d2/s1/linked.lrc");
    Put("lyrics/d3/closed/hidden.lrc", kNeedsWork);
    unreadable_ = {"lyrics/d4/s2/f3.lrc", "lyrics/d7/s0/f4.lrc"};

    // An old, fixed modification time on every file, to see which ones are rewritten.
    for (const auto& entry : fs::recursive_directory_iterator(folder_.Root()))
      if (entry.is_regular_file() && !entry.is_symlink()) fs::last_write_time(entry.path(), kOld);
    for (const std::string& name : unreadable_) fs::permissions(folder_.Path(name), fs::perms::none);
    fs::permissions(folder_.Path("lyrics/d3/closed"), fs::perms::none);
    if (asOtherUser_) {
      fs::permissions(folder_.Root(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
      ASSERT_EQ(std::system(("chown -R -h nobody:nogroup '" + folder_.Root().string() + "'").c_str()), 0);
    }
  }

  void TearDown() override { fs::permissions(folder_.Path("lyrics/d3/closed"), fs::perms::owner_all); }

  void Put(const std::string& name, const std::string& bytes) {
    fs::create_directories(fs::path(folder_.Path(name)).parent_path());
    folder_.Write(name, bytes);
  }

  Outcome Zvlrc(const std::string& arguments) { return Shell("'" + program_ + "' " + arguments); }

  // Runs a command line in the tree's folder (as another user when the suite runs as root).
  Outcome Shell(const std::string& line) {
    const std::string user = asOtherUser_ ? "setpriv --reuid=nobody --regid=nogroup --clear-groups " : "";
    const std::string command = "cd '" + folder_.Root().string() + "' && " + user + line + " >'" +
                                output_.Path("out") + "' 2>'" + output_.Path("err") + "'";
    Outcome run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(output_.Path("out"));
    run.err = ReadFile(output_.Path("err"));
    return run;
  }

  // Each lyric file's bytes, and whether its modification time moved.
  std::map<std::string, std::pair<std::string, bool>> State() const {
    std::map<std::string, std::pair<std::string, bool>> state;
    for (const std::string& name : walkOrder_)
      state[name] = {ReadFile(folder_.Path(name)), fs::last_write_time(folder_.Path(name)) != kOld};
    return state;
  }

  std::vector<std::string> NeedingWork() const {
    std::vector<std::string> names;
    for (const std::string& name : walkOrder_) {
      const bool unreadable = std::find(unreadable_.begin(), unreadable_.end(), name) != unreadable_.end();
      if (!unreadable && ReadFile(folder_.Path(name)) == kNeedsWork) names.push_back(name);
    }
    return names;
  }

  const fs::file_time_type kOld = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  TempFolder folder_;
  TempFolder output_;  // root's own: stdout and stderr of the runs
  std::string program_;
  bool asOtherUser_ = false;
  std::vector<std::string> walkOrder_;
  std::vector<std::string> unreadable_;
};

TEST_F(ZvlrcFolderTest, DryRunNamesWhatWouldChangeInWalkOrderAndWritesNothing) {
  const auto before = State();
  const std::vector<std::string> expected = NeedingWork();
  ASSERT_EQ(expected.size(), 149u + 1u);  // a readable half, and the link to outside/far.lrc
  Outcome run = Zvlrc("normalize --dry-run lyrics");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(Lines(run.out), expected);
  EXPECT_EQ(State(), before);
  const std::vector<std::string> err = Lines(run.err);
  ASSERT_EQ(err.size(), 4u) << run.err;
  EXPECT_EQ(err[0], "zvlrc: lyrics/d3/closed: Permission denied");
  EXPECT_EQ(err[1], "zvlrc: lyrics/d4/s2/f3.lrc: Permission denied");
  EXPECT_EQ(err[2], "zvlrc: lyrics/d7/s0/f4.lrc: Permission denied");
  EXPECT_EQ(err[3], "zvlrc: 150 would change, 149 unchanged, 3 failed");
}

TEST_F(ZvlrcFolderTest, InPlaceRewritesOnlyWhatChangesAndSumsUp) {
  const auto before = State();
  Outcome first = Zvlrc("normalize -i lyrics");
  EXPECT_EQ(first.status, 1) << first.err;
  EXPECT_EQ(first.out, "");
  EXPECT_EQ(Lines(first.err).back(), "zvlrc: 150 changed, 149 unchanged, 3 failed");
  const auto after = State();
  for (const auto& [name, was] : before) {
    SCOPED_TRACE(name);
    const auto& [bytes, touched] = after.at(name);
    if (std::find(unreadable_.begin(), unreadable_.end(), name) != unreadable_.end()) continue;
    EXPECT_EQ(bytes, kAlreadyWritten);
    EXPECT_EQ(touched, was.first == kNeedsWork);
  }
  fs::permissions(folder_.Path("lyrics/d3/closed"), fs::perms::owner_all);
  EXPECT_EQ(ReadFile(folder_.Path("lyrics/d3/closed/hidden.lrc")), kNeedsWork);

  Outcome again = Zvlrc("normalize lyrics/d0 -i lyrics/d1");
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err, "zvlrc: 0 changed, 60 unchanged, 0 failed\n");
}

TEST_F(ZvlrcFolderTest, ShowsProgressOnATerminalOnly) {
  Outcome piped = Zvlrc("normalize -n lyrics/d5");
  EXPECT_EQ(piped.err.find('\r'), std::string::npos) << piped.err;
  // `script` gives the program a terminal and records what it writes there.
  Outcome onTerminal = Shell("script -qec \"'" + program_ + "' normalize -n lyrics/d5\" /dev/null");
  EXPECT_NE(onTerminal.out.find("\r\033[K[29/30] lyrics/d5/s2/f9.LRC"), std::string::npos) << onTerminal.out;
  EXPECT_NE(onTerminal.out.find("15 would change, 15 unchanged, 0 failed"), std::string::npos) << onTerminal.out;
}

TEST_F(ZvlrcFolderTest, AFolderWithoutLyricsAndSeveralFilesWithoutInPlaceAreRefused) {
  const auto before = State();
  fs::create_directories(folder_.Path("none/deeper"));
  Outcome none = Zvlrc("normalize none");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "zvlrc: none: no lyric file (.lrc) in this folder\n");
  for (const char* arguments : {"shift 10 lyrics/d9", "normalize lyrics/d0 -o x.lrc"}) {
    Outcome many = Zvlrc(arguments);
    EXPECT_EQ(many.status, 2) << arguments;
    EXPECT_EQ(many.out, "");
  }
  EXPECT_EQ(State(), before);
}

}  // namespace
}  // namespace zv::test
