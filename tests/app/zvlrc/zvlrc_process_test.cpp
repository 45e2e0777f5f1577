// zvlrc run as a real process, as a shell would run it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "document/temp_folder.h"
#include "platform/file/app_dir.h"

namespace zv::test {
namespace {

// The exit code and both streams of one zvlrc run. status stays -1 when the process did not exit
// normally.
struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

// Every test runs zvlrc as a child shell command inside a fresh temporary folder. TearDown then
// checks that no settings were read from or written to the configuration places zvlrc could reach.
class ZvlrcProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = ApplicationDirectory() + "zvlrc";  // built beside the tests
    ASSERT_TRUE(std::filesystem::exists(program_));
    // The editor's configuration beside the program: zvlrc must neither use nor touch it.
    std::filesystem::create_directory(folder_.Path("app"));
    // A configuration file beside the program. TearDown compares it byte for byte, so any write by
    // zvlrc fails the test.
    config_ = folder_.Write("app/config.ini", "[General]\r\nAuthor=Configured\r\n");
  }

  // Runs zvlrc in the temp folder with its arguments as given (a shell-quoted string), after the
  // shell words of `before` (such as "cat in.lrc |" or "ulimit -v 65536;"), its standard output
  // into `standardOutput` (read back when it is the file of that name in the folder).
  Result Zvlrc(const std::string& arguments, const std::string& before = "",
               const std::string& standardOutput = "stdout.bin") {
    // HOME and XDG_CONFIG_HOME point at folders that are never created, so their existence
    // afterwards proves zvlrc created them.
    std::string env = "ZV_APP_DIR='" + folder_.Path("app") + "' HOME='" + folder_.Path("home") +
                      "' XDG_CONFIG_HOME='" + folder_.Path("xdg") + "' ";
    // The cd makes relative file names and the output redirections resolve inside the temporary
    // folder. `before` comes first, so a pipe feeds zvlrc's standard input and a ulimit applies to
    // zvlrc.
    std::string command = "cd '" + folder_.Root().string() + "' && " + before + " " + env + "'" + program_ + "' " +
                          arguments + " >" + standardOutput + " 2>stderr.txt";
    Result run;
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(folder_.Path("stdout.bin"));
    run.err = ReadFile(folder_.Path("stderr.txt"));
    return run;
  }

  void ExpectOneLineNaming(const Result& run, const std::string& name) {
    EXPECT_NE(run.err.find(name), std::string::npos) << run.err;
    // Together with the name check, this means standard error holds one message line, ending in a
    // newline.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }

  // Runs after every test, including ones that fail.
  void TearDown() override {
    EXPECT_EQ(ReadFile(config_), "[General]\r\nAuthor=Configured\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("xdg")));
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("home")));
  }

  TempFolder folder_;
  std::string program_;
  std::string config_;
};

TEST_F(ZvlrcProcessTest, NormalizeWritesWhatTheEditorWouldSaveToStandardOutput) {
  // The offset tag applies only to tags after it. So [00:01.00] stays put, while [00:75.00] (75 s)
  // becomes 75 − 1 = 74 s, written [01:14.00]. Headers are lowercased and moved first, the offset
  // line is dropped, line ends become CR LF except the lone CR, and [0:1.5] is left as text.
  std::string input = "[00:01.00]before\n[TI:Song]\r\n[by:Maker]\n[offset:-1000]\n[00:75.00]a\r\nb\rc\n[0:1.5]d";
  folder_.Write("in.lrc", input);
  Result run = Zvlrc("normalize in.lrc");
  EXPECT_EQ(run.status, 0) << run.err;
  // No line end is added after the last line, because the input had none.
  EXPECT_EQ(run.out, "[ti:Song]\r\n[by:Maker]\r\n[00:01.00]before\r\n[01:14.00]a\r\nb\rc\r\n[0:1.5]d");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadFile(folder_.Path("in.lrc")), input);
}

TEST_F(ZvlrcProcessTest, ShiftTakesANegativeNumberAndWritesToTheOutputFile) {
  folder_.Write("in.lrc", "[ar:A]\r\n[00:10.00][00:20.00]x\r\nla [00:01.00]\r\n[00:00.30]y\r\n");
  // −500 ms turns 10.00 into 09.50 and 20.00 into 19.50. The tag after "la " is not at the line
  // start and is untouched. 00.30 − 0.50 stops at 00:00.00.
  Result run = Zvlrc("shift -500 in.lrc -o out.lrc");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadFile(folder_.Path("out.lrc")), "[ar:A]\r\n[00:09.50][00:19.50]x\r\nla [00:01.00]\r\n[00:00.00]y\r\n");
}

TEST_F(ZvlrcProcessTest, SortRewritesSeveralFilesInPlace) {
  folder_.Write("a.lrc", "[00:30.00]A\n[00:10.00]A\n[00:20.00]B\n");
  folder_.Write("b.lrc", "[ti:T]\n[00:10.00][00:30.00]A\n[00:20.00]B\n");
  Result compressed = Zvlrc("sort compressed -i a.lrc");
  EXPECT_EQ(compressed.status, 0) << compressed.err;
  // compressed merges lines with the same text into one, with its tags ascending. The lines are
  // ordered by their first tag.
  EXPECT_EQ(ReadFile(folder_.Path("a.lrc")), "[00:10.00][00:30.00]A\r\n[00:20.00]B\r\n");
  // Options may come before the subcommand. Several files are each rewritten in place.
  Result expanded = Zvlrc("-i sort expanded b.lrc a.lrc");
  EXPECT_EQ(expanded.status, 0) << expanded.err;
  // expanded gives each tag its own line, in time order, with headers kept first.
  EXPECT_EQ(ReadFile(folder_.Path("b.lrc")), "[ti:T]\r\n[00:10.00]A\r\n[00:20.00]B\r\n[00:30.00]A\r\n");
  EXPECT_EQ(ReadFile(folder_.Path("a.lrc")), "[00:10.00]A\r\n[00:20.00]B\r\n[00:30.00]A\r\n");  // no empty line gained
}

TEST_F(ZvlrcProcessTest, WordTagsMoveAndSortWithTheirLineAndCanBeStripped) {
  // 我爱你 in GBK, timed word by word; "<00:14.5>" is too short to be a tag and stays text.
  const std::string words = "\xCE\xD2<00:12.80>\xB0\xAE<00:13.10>\xC4\xE3";
  // Every command applies the +500 ms offset, e.g. [00:12.34] becomes 12.84. The loose <0:15.2   >
  // is read as a tag and written as <00:15.70>.
  folder_.Write("in.lrc", "[ti:Song]\n[offset:500]\n[00:12.34]<00:12.34>" + words +
                              "<00:13.60>\n[00:20.00][00:14.00]<00:14.00>I <00:14.5>love<0:15.2   >\nplain <3 line\n");
  // The word tags shifted by 500 ms: 12.80 becomes 13.30 and 13.10 becomes 13.60.
  const std::string moved = "\xCE\xD2<00:13.30>\xB0\xAE<00:13.60>\xC4\xE3";
  const struct {
    const char* command;
    std::string out;
  } cases[] = {
      {"normalize", "[ti:Song]\r\n[00:12.84]<00:12.84>" + moved +
                        "<00:14.10>\r\n[00:20.50][00:14.50]<00:14.50>I <00:14.5>love<00:15.70>\r\nplain <3 line\r\n"},
      {"shift -1000", "[ti:Song]\r\n[00:11.84]<00:11.84>\xCE\xD2<00:12.30>\xB0\xAE<00:12.60>\xC4\xE3"
                      "<00:13.10>\r\n[00:19.50][00:13.50]<00:13.50>I <00:14.5>love<00:14.70>\r\nplain <3 line\r\n"},
      {"sort compressed", "[ti:Song]\r\n[00:12.84]<00:12.84>" + moved +
                              "<00:14.10>\r\n[00:14.50][00:20.50]<00:14.50>I <00:14.5>love<00:15.70>\r\nplain <3 line\r\n"},
      {"sort expanded", "[ti:Song]\r\n[00:12.84]<00:12.84>" + moved +
                            "<00:14.10>\r\n[00:14.50]<00:14.50>I <00:14.5>love<00:15.70>\r\n[00:20.50]I <00:14.5>love\r\n"
                            "plain <3 line\r\n"},
      {"strip-words", "[ti:Song]\r\n[00:12.84]\xCE\xD2\xB0\xAE\xC4\xE3\r\n[00:20.50][00:14.50]I <00:14.5>love\r\n"
                      "plain <3 line\r\n"},
  };
  // Output goes to standard output, so each case reads the same unchanged in.lrc.
  for (const auto& c : cases) {
    Result run = Zvlrc(std::string(c.command) + " in.lrc");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out) << c.command;
  }
}

// A result of many times the output's buffer reaches standard output whole, as the same command
// writes it to a file; an output that cannot take it is a failure said, not a success.
TEST_F(ZvlrcProcessTest, StandardOutputGetsTheWholeResultOrAFailure) {
  std::string lyric = "[ti:Long]\n";
  // Each line has two tags, so expanded output has 40000 lines of 16 bytes, 640000 in all, above
  // the 524288 checked below.
  for (int line = 0; line < 20000; ++line) lyric += "[00:" + std::to_string(10 + line % 50) + ".00][00:01.00]line\n";
  folder_.Write("in.lrc", lyric);
  Result toFile = Zvlrc("sort expanded in.lrc -o out.lrc");
  ASSERT_EQ(toFile.status, 0) << toFile.err;
  Result toOutput = Zvlrc("sort expanded in.lrc");
  EXPECT_EQ(toOutput.status, 0) << toOutput.err;
  EXPECT_GT(toOutput.out.size(), std::size_t{1} << 19);
  EXPECT_TRUE(toOutput.out == ReadFile(folder_.Path("out.lrc")));

  // Writes to /dev/full fail with ENOSPC, so the run must exit with 1 and name the input.
  Result full = Zvlrc("sort expanded in.lrc", "", "/dev/full");
  EXPECT_EQ(full.status, 1);
  ExpectOneLineNaming(full, "in.lrc");
}

TEST_F(ZvlrcProcessTest, ErrorsNameTheFileAndDamageNothing) {
  folder_.Write("good.lrc", "[00:01.00]g\n");
  Result missing = Zvlrc("normalize -i missing.lrc good.lrc");
  EXPECT_EQ(missing.status, 1);
  // good.lrc is counted as changed because its LF became CR LF. missing.lrc counts as failed.
  EXPECT_EQ(missing.err, "zvlrc: missing.lrc: No such file or directory\nzvlrc: 1 changed, 0 unchanged, 1 failed\n");
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("missing.lrc")));
  EXPECT_EQ(ReadFile(folder_.Path("good.lrc")), "[00:01.00]g\r\n");  // the others are still done

  std::filesystem::create_directory(folder_.Path("folder.lrc"));
  Result folder = Zvlrc("normalize folder.lrc");
  EXPECT_EQ(folder.status, 1);
  ExpectOneLineNaming(folder, "folder.lrc");

  // The output's folder does not exist; the message carries the system's text for ENOENT.
  Result unwritable = Zvlrc("normalize good.lrc -o no/such/out.lrc");
  EXPECT_EQ(unwritable.status, 1);
  ExpectOneLineNaming(unwritable, "no/such/out.lrc");
  EXPECT_NE(unwritable.err.find(std::strerror(ENOENT)), std::string::npos) << unwritable.err;

  // A bad number, an unknown command, an unknown sort mode and a missing file list are all usage
  // errors with status 2. None of them may touch good.lrc.
  for (const char* bad : {"shift soon good.lrc", "frobnicate good.lrc", "sort sideways good.lrc", "normalize"}) {
    Result run = Zvlrc(bad);
    EXPECT_EQ(run.status, 2) << bad;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << bad << ": " << run.err;
  }
  EXPECT_EQ(ReadFile(folder_.Path("good.lrc")), "[00:01.00]g\r\n");
}

TEST_F(ZvlrcProcessTest, OutputsFollowLinksAndOnlyAnOutputFileMayBeAStream) {
  namespace fs = std::filesystem;
  folder_.Write("in.lrc", "[00:01.00]x\n");
  fs::create_symlink("in.lrc", folder_.Path("link.lrc"));
  // With -i, the result is written through the link to in.lrc, and the link stays a link.
  Result linked = Zvlrc("normalize -i link.lrc");
  EXPECT_EQ(linked.status, 0) << linked.err;
  EXPECT_TRUE(fs::is_symlink(folder_.Path("link.lrc")));
  EXPECT_EQ(ReadFile(folder_.Path("in.lrc")), "[00:01.00]x\r\n");

  std::string output = folder_.Path("out.fifo");
  ASSERT_EQ(mkfifo(output.c_str(), 0644), 0);
  // Opening a FIFO for writing blocks until a reader exists. This reader is non-blocking, so the
  // test does not wait for a writer either.
  int reader = open(output.c_str(), O_RDONLY | O_NONBLOCK);  // open first, so zvlrc need not wait
  ASSERT_GE(reader, 0);
  Result streamed = Zvlrc("normalize in.lrc -o out.fifo");
  EXPECT_EQ(streamed.status, 0) << streamed.err;
  char received[64] = {};
  // The reader stays open after zvlrc exits, so the written bytes are still in the pipe. got may
  // be −1, which the next line guards against.
  ssize_t got = read(reader, received, sizeof received);
  close(reader);
  EXPECT_EQ(std::string(received, got > 0 ? static_cast<std::size_t>(got) : 0), "[00:01.00]x\r\n");
  // The output was written into the FIFO, not replaced by a regular file.
  EXPECT_TRUE(fs::is_fifo(output));

  // -i reads the FIFO, then refuses to put a file in its place.
  std::string input = folder_.Path("in.fifo");
  ASSERT_EQ(mkfifo(input.c_str(), 0644), 0);
  // The writer's open blocks until some reader opens the FIFO.
  std::thread writer([&input] {
    int fd = open(input.c_str(), O_WRONLY);
    if (fd >= 0 && write(fd, "[00:02.00]y\n", 12) == 12) close(fd);
  });
  Result refused = Zvlrc("normalize -i in.fifo");
  close(open(input.c_str(), O_RDONLY | O_NONBLOCK));  // lets the writer go had zvlrc never opened it
  writer.join();
  EXPECT_EQ(refused.status, 1);
  ExpectOneLineNaming(refused, "in.fifo: cannot be written: not a regular file");
  EXPECT_TRUE(fs::is_fifo(input));
}

TEST_F(ZvlrcProcessTest, AFileOfADashIsStandardInput) {
  folder_.Write("in.lrc", "[ti:Song]\n[00:10.00]a\n");
  // A "-" reads the piped bytes; +500 ms moves 10.00 to 10.50.
  Result piped = Zvlrc("shift 500 -", "cat in.lrc |");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.out, "[ti:Song]\r\n[00:10.50]a\r\n");

  Result redirected = Zvlrc("normalize - -o out.lrc <in.lrc");
  EXPECT_EQ(redirected.status, 0) << redirected.err;
  EXPECT_EQ(ReadFile(folder_.Path("out.lrc")), "[ti:Song]\r\n[00:10.00]a\r\n");

  // In-place rewriting of standard input is a usage error, and no file named "-" is created.
  Result inPlace = Zvlrc("normalize -i - <in.lrc");
  EXPECT_EQ(inPlace.status, 2);
  ExpectOneLineNaming(inPlace, "standard input");
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("-")));
}

TEST_F(ZvlrcProcessTest, AShiftBeyondTheTagArithmeticIsRefused) {
  folder_.Write("in.lrc", "[00:10.00]a\n");
  // The number is past what the tag arithmetic takes: status 2, the number named, and no output
  // file.
  Result run = Zvlrc("shift 99999999999999999999 in.lrc -o out.lrc");
  EXPECT_EQ(run.status, 2);
  ExpectOneLineNaming(run, "99999999999999999999");
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("out.lrc")));
}

TEST_F(ZvlrcProcessTest, RunningOutOfMemoryIsAMessageAndAFailureStatus) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers reserve more address space than the limit set here allows";
#endif
  // An endless input under a small address-space limit: reading it runs out of memory.
  Result run = Zvlrc("normalize /dev/zero", "ulimit -v 131072;");
  EXPECT_EQ(run.status, 1) << run.err;  // the shell gives 134 for an abort
  ExpectOneLineNaming(run, "/dev/zero");
  EXPECT_EQ(run.out, "");
}

TEST_F(ZvlrcProcessTest, HelpAndVersion) {
  Result help = Zvlrc("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: zvlrc"), std::string::npos);
  Result version = Zvlrc("--version");
  EXPECT_EQ(version.status, 0);
  // rfind at position 0 checks that the output starts with "zvlrc ".
  EXPECT_EQ(version.out.rfind("zvlrc ", 0), 0u);
}

}  // namespace
}  // namespace zv::test
