// zvlrc with lyric files in every encoding, run as a real process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "app/zvlrc/zvlrc_arguments.h"
#include "document/encoded_lyric_samples.h"
#include "document/encoding/transcoding.h"
#include "document/temp_folder.h"
#include "platform/file/app_dir.h"

namespace zv::test {
namespace {

// status is -1 when the process did not exit normally.
struct ProcessRun {
  int status = -1;
  std::string out;
  std::string err;
};

class ZvlrcEncodingTest : public ::testing::Test {
 protected:
  // Runs zvlrc in the temp folder with shell-quoted arguments.
  ProcessRun Zvlrc(const std::string& arguments) {
    // Arguments are pasted unquoted, so callers quote them; stdout goes to a .bin file because it
    // holds encoded lyric bytes.
    std::string command = "cd '" + folder_.Root().string() + "' && ZV_APP_DIR='" + folder_.Root().string() + "' '" +
                          ApplicationDirectory() + "zvlrc' " + arguments + " >stdout.bin 2>stderr.txt";
    ProcessRun run;
    int raw = std::system(command.c_str());
    // A run ended by a signal gives -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(folder_.Path("stdout.bin"));
    run.err = ReadFile(folder_.Path("stderr.txt"));
    return run;
  }

  // `text` (UTF-16) as the bytes of a file in `encoding`.
  static std::string InEncoding(const std::u16string& text, FileEncoding encoding) {
    // Expected output is built along the same path as the input, so both are encoded alike.
    return AnsiToFileBytes(Utf16ToAnsi(text), encoding);
  }

  TempFolder folder_;
};

TEST_F(ZvlrcEncodingTest, EachEncodingIsReadAndWrittenBackInItself) {
  // normalize puts [ti:] first, adds the 500 ms offset to 00:02.00 giving 00:02.50, drops the
  // offset tag and ends lines with CR LF, with none after the last; 🎵 lies outside the BMP.
  const std::u16string input = u"[00:01.00]你好🎵\n[ti:歌]\n[offset:500]\n[00:02.00]再见";
  const std::u16string saved = u"[ti:歌]\r\n[00:01.00]你好🎵\r\n[00:02.50]再见";
  // Without -o the result goes to stdout, in the encoding the input had.
  for (FileEncoding encoding : kFileEncodings) {
    SCOPED_TRACE(FileEncodingName(encoding));
    folder_.Write("in.lrc", InEncoding(input, encoding));
    ProcessRun run = Zvlrc("normalize in.lrc");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, InEncoding(saved, encoding));
  }
}

TEST_F(ZvlrcEncodingTest, ToAndFromOverrideTheEncodings) {
  folder_.Write("gbk.lrc", Gbk(u"[ti:歌]\n[00:01.00]你好"));
  ProcessRun to = Zvlrc("sort compressed --to utf-8-bom gbk.lrc -o out.lrc");
  EXPECT_EQ(to.status, 0) << to.err;
  // --to overrides the output encoding: GBK in, UTF-8 with a byte order mark out.
  EXPECT_EQ(ReadFile(folder_.Path("out.lrc")), u8"\uFEFF[ti:歌]\r\n[00:01.00]你好\r\n");  // sorting ends each line

  // UTF-8 bytes read as GBK: the header's last character swallows its "]", so it stays text,
  // and every byte comes back as it was.
  folder_.Write("utf8.lrc", u8"[ti:歌]\n");
  ProcessRun from = Zvlrc("normalize --from gbk utf8.lrc");
  EXPECT_EQ(from.status, 0) << from.err;
  EXPECT_EQ(from.out, u8"[ti:歌]\r\n");

  // The file is read as --from says and written as UTF-8; its CR LF ends and missing final line
  // end are kept.
  folder_.Write("bare16.lrc", Utf16Bytes(u"[ti:歌]\r\n[00:01.00]你好", true));
  ProcessRun bare = Zvlrc("normalize --from utf-16be --to utf-8 bare16.lrc");
  EXPECT_EQ(bare.status, 0) << bare.err;
  EXPECT_EQ(bare.out, u8"[ti:歌]\r\n[00:01.00]你好");
}

TEST_F(ZvlrcEncodingTest, ConvertChangesNothingButTheEncoding) {
  // Mixed line ends, an offset tag, a short time tag and an upper-case tag name: convert keeps
  // every byte and changes only the encoding.
  const std::u16string text = u"[00:01.00]你好\n[0:1.5]x\r\n[offset:500]\n[TI:歌]\rend";
  folder_.Write("a.lrc", InEncoding(text, FileEncoding::Utf8));
  ProcessRun toGbk = Zvlrc("convert --to gbk a.lrc");
  EXPECT_EQ(toGbk.status, 0) << toGbk.err;
  EXPECT_EQ(toGbk.out, Gbk(text));

  folder_.Write("b.lrc", Gbk(text));
  // With -i each file is rewritten in place from its own encoding, UTF-8 and GBK, to UTF-16 LE.
  ProcessRun inPlace = Zvlrc("convert --to utf-16le -i a.lrc b.lrc");
  EXPECT_EQ(inPlace.status, 0) << inPlace.err;
  EXPECT_EQ(ReadFile(folder_.Path("a.lrc")), InEncoding(text, FileEncoding::Utf16Le));
  EXPECT_EQ(ReadFile(folder_.Path("b.lrc")), InEncoding(text, FileEncoding::Utf16Le));

  // A missing file exits with 1 and is named on stderr.
  ProcessRun missing = Zvlrc("convert --to utf-8 none.lrc");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("none.lrc"), std::string::npos) << missing.err;
}

TEST_F(ZvlrcEncodingTest, BadEncodingArgumentsAreRefused) {
  // Argument errors exit with 2: convert needs --to, latin1 is not an accepted name, and --from
  // and --to each need a value.
  for (const char* arguments : {"convert a.lrc", "convert --to latin1 a.lrc", "normalize --from", "normalize --to"}) {
    SCOPED_TRACE(arguments);
    ProcessRun run = Zvlrc(arguments);
    EXPECT_EQ(run.status, 2);
    // stderr must be exactly one line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
  // 'UTF8', upper case and without a dash, is accepted as UTF-8.
  ZvlrcParseResult parsed = ParseZvlrcArguments({"shift", "100", "--from", "UTF8", "--to", "utf-16be", "a.lrc"});
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_EQ(parsed.command.fromEncoding, FileEncoding::Utf8);
  EXPECT_EQ(parsed.command.toEncoding, FileEncoding::Utf16Be);
}

}  // namespace
}  // namespace zv::test
