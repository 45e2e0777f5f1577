/*
 * Exercises zv::AtomicFile and the helpers built on it (WriteFileAtomically, WriteWhole,
 * ReadWholeFile) against real files in a fresh temporary folder for each test. The fixture creates
 * that folder in SetUp and deletes it in TearDown, and Path, Read, Names and Status give tests
 * paths inside it, contents, sorted listings and lstat results. The tests check several things:
 * bytes reach the target only on commit, mode and owner survive a replacement, symbolic links are
 * followed, and targets that are not regular files are refused with a set failure text. They also
 * check that no temporary file is left behind, even when a save is killed. Tests that need another
 * user run the save in a forked child through AsOtherUser, which drops to the other user and pipes
 * back the failure text; they skip unless run as root.
 */
#include "platform/file/atomic_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uid_t kOtherUser = 65534;  // nobody
// Used with kOtherUser both to chown files away and as the group the child switches to.
constexpr gid_t kOtherGroup = 65534;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable buffer,
    // hence pattern.data() on a local string.
    std::string pattern = (fs::temp_directory_path() / "zvfileXXXXXX").string();
    // mkdtemp creates the folder with mode 0700, so tests that let another user in must loosen it
    // first.
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Read(const std::string& path) {
    std::string bytes;
    // EXPECT rather than ASSERT, so a failed read is recorded and the caller still gets a string
    // to compare; the path is streamed into the message.
    EXPECT_TRUE(zv::ReadWholeFile(path, bytes)) << path;
    return bytes;
  }
  std::vector<std::string> Names(const fs::path& folder) const {
    std::vector<std::string> names;
    // directory_iterator gives no order and skips . and .., so the sort makes listings comparable
    // and an empty folder yields an empty vector.
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static struct stat Status(const std::string& path) {
    // lstat, not stat, so a symbolic link is described by itself and not by what it leads to.
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info;
  }

  // Runs `save` in a child process acting as another user, with a cache folder of its own;
  // returns what it returned (a save's failure text, empty when it saved).
  std::string AsOtherUser(const std::function<std::string()>& save) {
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    pid_t child = fork();
    if (child == 0) {
      close(channel[0]);
      // Set before the switch of user so the child's save looks for its backup place under
      // dir_/cache, which the in-place rewrite test prepares and inspects.
      setenv("XDG_CACHE_HOME", Path("cache").c_str(), 1);
      // Order matters: setgroups and setgid need root, so they must run before setuid gives root
      // up; exit code 2 makes the parent's exit-status check fail.
      if (setgroups(0, nullptr) != 0 || setgid(kOtherGroup) != 0 || setuid(kOtherUser) != 0) _exit(2);
      std::string answer = save();
      ssize_t ignored = write(channel[1], answer.data(), answer.size());
      (void)ignored;
      // _exit returns nothing to the test framework in the forked copy, so the child neither runs
      // TearDown on dir_ nor reports results twice.
      _exit(0);
    }
    // The parent must drop its own write end, or read below would never see end of file after the
    // child exits.
    close(channel[1]);
    std::string answer;
    char chunk[256];
    for (ssize_t n; (n = read(channel[0], chunk, sizeof chunk)) > 0;) answer.append(chunk, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    // Reaped only after the pipe is drained, so a child with a long answer never blocks on a full
    // pipe while the parent waits.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return answer;
  }

  // Turns WriteWhole's bool into the text the tests compare: empty on success, otherwise
  // Failure().
  static std::string SaveAndTell(const std::string& path, const std::string& bytes) {
    zv::AtomicFile file(path);
    return zv::WriteWhole(file, bytes) ? std::string() : file.Failure();
  }

  fs::path dir_;
};

TEST_F(AtomicFileTest, ReplacesContentsAndLeavesNoTemporaryFile) {
  std::string path = Path("a.lrc");
  ASSERT_TRUE(zv::WriteFileAtomically(path, "old"));
  // The length 9 keeps the NUL and the bytes after it; built from the bare literal the string
  // would stop at "new".
  ASSERT_TRUE(zv::WriteFileAtomically(path, std::string("new\0bytes", 9)));
  EXPECT_EQ(Read(path), std::string("new\0bytes", 9));
  // Only the target remains, so the temporary used for the swap did not outlive the save.
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"a.lrc"});
}

TEST_F(AtomicFileTest, AbandonedWriteKeepsTheOldFile) {
  std::string path = Path("a.lrc");
  ASSERT_TRUE(zv::WriteFileAtomically(path, "old"));
  {
    zv::AtomicFile file(path);
    std::FILE* out = file.Open();
    ASSERT_NE(out, nullptr);
    std::fputs("half", out);
  }  // destroyed without Commit
  EXPECT_EQ(Read(path), "old");
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"a.lrc"});
}

// In memory: the bytes arrive only with Commit, and a write given up leaves them as they were.
TEST(AtomicFileInMemory, CommitHandsOverTheBytesAndGivingUpKeepsTheOld) {
  std::string bytes = "old";
  {
    zv::AtomicFile memory = zv::AtomicFile::InMemory(bytes);
    std::FILE* out = memory.Open();
    ASSERT_NE(out, nullptr);
    std::fputs("half", out);
    // GiveUp discards explicitly before destruction; bytes must stay "old".
    memory.GiveUp();
  }
  EXPECT_EQ(bytes, "old");
  zv::AtomicFile memory = zv::AtomicFile::InMemory(bytes);
  ASSERT_TRUE(zv::WriteWhole(memory, std::string("new\0bytes", 9)));
  EXPECT_EQ(bytes, std::string("new\0bytes", 9));
  // An empty write still commits and clears the string, so zero bytes count as a save and not as
  // nothing to do.
  ASSERT_TRUE(zv::WriteWhole(memory, ""));
  EXPECT_EQ(bytes, "");
}

TEST_F(AtomicFileTest, UnwritableFolderFailsWithoutTouchingAnything) {
  // The parent folder does not exist, so Open fails and Failure() carries the system text for
  // ENOENT.
  zv::AtomicFile file(Path("missing/a.lrc"));
  EXPECT_EQ(file.Open(), nullptr);
  EXPECT_EQ(file.Failure(), std::strerror(ENOENT));
  std::string read = "kept";
  // A failed ReadWholeFile leaves its output argument untouched.
  EXPECT_FALSE(zv::ReadWholeFile(Path("missing.lrc"), read));
  EXPECT_EQ(read, "kept");
}

TEST_F(AtomicFileTest, KeepsThePermissionsAndOwnerOfTheReplacedFile) {
  std::string path = Path("a.lrc");
  ASSERT_TRUE(zv::WriteFileAtomically(path, "old"));
  // 0640 differs from what a newly created file would get, so finding it after the save shows the
  // mode was carried over.
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(path.c_str(), kOtherUser, kOtherGroup), 0);  // only root can give a file away
  }
  struct stat before = Status(path);
  ASSERT_TRUE(zv::WriteFileAtomically(path, "new"));
  struct stat after = Status(path);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  // Without root the owner is the test user; either way the replacement must keep whatever owner
  // and group the old file had.
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(Read(path), "new");
}

TEST_F(AtomicFileTest, SavingThroughSymbolicLinksWritesTheFileTheyLeadTo) {
  fs::create_directory(dir_ / "real");
  std::string real = Path("real/song.lrc");
  ASSERT_TRUE(zv::WriteFileAtomically(real, "old"));
  // The first link is relative, so it resolves against its own folder; the save must reach
  // real/song.lrc through both links.
  fs::create_symlink("real/song.lrc", dir_ / "first");  // relative, and a chain of two
  fs::create_symlink("first", dir_ / "second");
  ASSERT_TRUE(zv::WriteFileAtomically(Path("second"), "new"));
  EXPECT_EQ(Read(real), "new");
  EXPECT_TRUE(fs::is_symlink(dir_ / "first"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "second"));
  // Nothing is left beside the real file, where the temporary would be made.
  EXPECT_EQ(Names(dir_ / "real"), std::vector<std::string>{"song.lrc"});

  // A dangling link: its target is created by the save and the link itself stays a link.
  fs::create_symlink("real/new.lrc", dir_ / "dangling");
  ASSERT_TRUE(zv::WriteFileAtomically(Path("dangling"), "created"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling"));
  EXPECT_EQ(Read(Path("real/new.lrc")), "created");

  // A link to itself never resolves, so the save fails with ELOOP.
  fs::create_symlink("loop", dir_ / "loop");
  EXPECT_EQ(SaveAndTell(Path("loop"), "x"), std::strerror(ELOOP));
}

TEST_F(AtomicFileTest, TheLongestNamesCanBeCreatedAndReplaced) {
  // 255 is the usual limit for one name on Linux filesystems, so the save's temporary naming must
  // still work when the target name is as long as allowed.
  for (std::size_t length : {249u, 255u}) {
    // Four characters go to ".lrc", so each name is exactly `length` long.
    std::string path = Path(std::string(length - 4, 'n') + ".lrc");
    ASSERT_TRUE(zv::WriteFileAtomically(path, "first")) << length;
    ASSERT_TRUE(zv::WriteFileAtomically(path, "second")) << length;
    EXPECT_EQ(Read(path), "second");
    fs::remove(path);
  }
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(AtomicFileTest, TargetsThatAreNotRegularFilesAreRefusedAndKept) {
  fs::create_directory(dir_ / "folder.lrc");
  // Under the default AcceptedTarget a FIFO, or a link to one, is refused.
  ASSERT_EQ(mkfifo(Path("pipe.lrc").c_str(), 0644), 0);
  fs::create_symlink("pipe.lrc", dir_ / "link-to-pipe.lrc");
  struct Case {
    std::string name;
    std::string failure;
  };
  for (const Case& c : {Case{"folder.lrc", std::strerror(EISDIR)}, Case{"pipe.lrc", "not a regular file"},
                        Case{"link-to-pipe.lrc", "not a regular file"}}) {
    EXPECT_EQ(SaveAndTell(Path(c.name), "x"), c.failure) << c.name;
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "folder.lrc"));
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe.lrc"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "link-to-pipe.lrc"));
  // The refused targets keep their kind and no file appears beside them.
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"folder.lrc", "link-to-pipe.lrc", "pipe.lrc"}));
}

TEST_F(AtomicFileTest, AFifoTakenAsAStreamIsWrittenIntoAndStaysAFifo) {
  std::string fifo = Path("pipe.lrc");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  // Opening a FIFO for writing waits for a reader; a non-blocking read open returns at once and
  // supplies one.
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // open first, so the writer need not wait
  ASSERT_GE(reader, 0);
  // kRegularFileOrStream lets the save write into the FIFO itself instead of replacing it with a
  // regular file.
  zv::AtomicFile file(fifo, zv::AcceptedTarget::kRegularFileOrStream);
  EXPECT_TRUE(zv::WriteWhole(file, "streamed")) << file.Failure();
  char received[64] = {};
  ssize_t got = read(reader, received, sizeof received);
  close(reader);
  // A failed read gives -1, mapped to an empty string so the comparison fails plainly.
  EXPECT_EQ(std::string(received, got > 0 ? static_cast<std::size_t>(got) : 0), "streamed");
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"pipe.lrc"});
}

// What the effective user may write decides, not what root could: these run as another user.
TEST_F(AtomicFileTest, FilesTheUserMayNotWriteAreRefusedWithTheReason) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  // mkdtemp made it 0700; other users need write and search access to create temporaries.
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);  // the other user may create files here
  std::string readOnly = Path("read-only.lrc"), othersFile = Path("others.lrc");
  ASSERT_TRUE(zv::WriteFileAtomically(readOnly, "old"));
  ASSERT_TRUE(zv::WriteFileAtomically(othersFile, "old"));
  // read-only.lrc belongs to the other user but has no write bit; others.lrc stays root's with
  // 0644; closed is root's and not writable by others.
  ASSERT_EQ(chown(readOnly.c_str(), kOtherUser, kOtherGroup), 0);
  ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
  ASSERT_EQ(chmod(othersFile.c_str(), 0644), 0);  // root's
  fs::create_directory(dir_ / "closed");
  for (const std::string& path : {readOnly, othersFile, Path("closed/new.lrc")})
    EXPECT_EQ(AsOtherUser([&] { return SaveAndTell(path, "new"); }), std::strerror(EACCES)) << path;
  EXPECT_EQ(Read(readOnly), "old");
  EXPECT_EQ(Read(othersFile), "old");
  // Still root's, so the file was not replaced by a copy owned by the other user.
  EXPECT_EQ(Status(othersFile).st_uid, 0u);
  EXPECT_FALSE(fs::exists(dir_ / "closed/new.lrc"));
}

TEST_F(AtomicFileTest, AWritableFileInAFolderThatIsNotIsRewrittenInPlaceWithoutABackupLeft) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  // The other user cannot create a temporary beside shared.lrc, so a rename-based replacement is
  // impossible and the file must be rewritten in place.
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);  // root's folder: the other user cannot create here
  fs::create_directory(dir_ / "sticky");
  // With the sticky bit the other user may create files but not rename over root's.
  ASSERT_EQ(chmod((dir_ / "sticky").c_str(), 01777), 0);  // the other user creates, but may not replace
  fs::create_directory(dir_ / "cache");
  // Owned by the other user so the child can keep its backup there.
  ASSERT_EQ(chown(Path("cache").c_str(), kOtherUser, kOtherGroup), 0);
  for (const std::string& path : {Path("shared.lrc"), Path("sticky/shared.lrc")}) {
    // 100000 bytes, so rewriting with a short text also shows the file was truncated and not just
    // overwritten at its start.
    ASSERT_TRUE(zv::WriteFileAtomically(path, std::string(100000, 'o')));
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    EXPECT_EQ(AsOtherUser([&] { return SaveAndTell(path, "short and new"); }), "") << path;
    EXPECT_EQ(Read(path), "short and new");
    struct stat after = Status(path);
    // Owner and mode unchanged, so the same file was written, not replaced.
    EXPECT_EQ(after.st_uid, 0u);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
  }
  // The backup made for the in-place rewrite is gone once the save succeeded.
  EXPECT_TRUE(fs::is_empty(dir_ / "cache/ZvLrcEditor"));
  EXPECT_EQ(Names(dir_ / "sticky"), std::vector<std::string>{"shared.lrc"});

  fs::remove_all(dir_ / "cache");  // no backup can be kept: the file stays untouched
  // Without a backup place the save refuses, naming the reason, and the file keeps its contents.
  EXPECT_NE(AsOtherUser([&] { return SaveAndTell(Path("shared.lrc"), "x"); }).find("cannot keep a backup"),
            std::string::npos);
  EXPECT_EQ(Read(Path("shared.lrc")), "short and new");
}

// A save killed half-way, by any signal, leaves the old file and nothing else.
TEST_F(AtomicFileTest, ASaveKilledHalfWayLeavesNoTemporaryFile) {
  std::string path = Path("a.lrc");
  ASSERT_TRUE(zv::WriteFileAtomically(path, "old"));
  // SIGKILL cannot be handled, so for it the listing can only stay clean if the half-done save
  // leaves no named file in the folder.
  for (int signal : {SIGKILL, SIGTERM, SIGINT, SIGHUP}) {
    int halfWay[2];
    ASSERT_EQ(pipe(halfWay), 0);
    pid_t child = fork();
    if (child == 0) {
      zv::AtomicFile file(path);
      std::FILE* out = file.Open();
      if (!out) _exit(2);
      // Eight blocks of 1 << 20 bytes, 8 MiB in all, so the kill lands while a large unfinished
      // file exists.
      std::string block(1 << 20, 'x');
      for (int i = 0; i < 8; ++i) std::fwrite(block.data(), 1, block.size(), out);
      // Flushed so the bytes have reached the kernel before the parent is told to kill.
      std::fflush(out);
      ssize_t ignored = write(halfWay[1], "w", 1);
      (void)ignored;
      for (;;) pause();
    }
    // With the parent's write end closed, a child that dies early makes read return 0 and the
    // ASSERT fail instead of hanging.
    close(halfWay[1]);
    char mark = 0;
    ASSERT_EQ(read(halfWay[0], &mark, 1), 1) << "the child did not start writing";
    close(halfWay[0]);
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    // The child must have ended from that very signal, not exited on its own.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"a.lrc"}) << "after signal " << signal;
    EXPECT_EQ(Read(path), "old");
  }
}

// Where a temporary file had to be named from the start, a killed save leaves it behind: the next
// save in the folder removes it, unless a running save still holds it.
TEST_F(AtomicFileTest, TheNextSaveRemovesLeftoversOfSavesThatDied) {
  // Dead01 and Busy01 look like leftovers of a save; notours.txt has the prefix but a name of
  // another shape.
  std::ofstream(Path(".zvsave-Dead01")) << "left by a killed save";
  std::ofstream(Path(".zvsave-Busy01")) << "being written";
  std::ofstream(Path(".zvsave-notours.txt")) << "someone else's";
  int busy = open(Path(".zvsave-Busy01").c_str(), O_RDONLY);
  ASSERT_GE(busy, 0);
  // An exclusive flock marks Busy01 as held by a running save, so it must be kept.
  ASSERT_EQ(flock(busy, LOCK_EX), 0);
  ASSERT_TRUE(zv::WriteFileAtomically(Path("a.lrc"), "new"));
  close(busy);
  // Only Dead01 is removed: Busy01 is locked and notours.txt does not match the leftover pattern.
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{".zvsave-Busy01", ".zvsave-notours.txt", "a.lrc"}));
}

}  // namespace
