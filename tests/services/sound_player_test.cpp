/*
 * Tests SoundPlayer on sounds that the make_test_sounds tool writes into a temporary folder before
 * each test. Play returns a code chosen by whether the file exists, its extension and whether its
 * content opens. MIDI songs run through the MidiSequencer singleton, and Stop or a wave ends a
 * playing song. Each call builds a new SoundPlayer, so the state these tests rely on lasts beyond
 * any one player, and TearDown stops playback between tests.
 */
#include "services/sound_player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "document/temp_folder.h"
#include "services/midi_sequencer.h"

namespace fs = std::filesystem;

namespace {

// A temporary folder holding the sounds that make_test_sounds writes: ding.wav and tune.mid.
class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tools are built beside the test runners, in the application directory.
    fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "make_test_sounds";
    std::string command = tool.string() + " " + dir_.string();
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  void TearDown() override { zv::SoundPlayer().Stop(); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  std::string Copy(const char* from, const char* to) const {
    fs::copy_file(dir_ / from, dir_ / to);
    return Path(to);
  }
  std::string Write(const char* name, const char* text) const {
    return folder_.Write(name, text);
  }
  zv::test::TempFolder folder_;
  // A reference to folder_'s root; it is valid because folder_ is declared and built first.
  const fs::path& dir_ = folder_.Root();
};

TEST_F(SoundPlayerTest, ResultCodes) {
  fs::create_directory(dir_ / "folder.wav");
  // Extension case does not matter. .mid, .midi and .rmi are songs, while a missing path or a
  // directory is no such file. No extension or mp3 is unsupported even with wave content. Bad wave
  // content fails to start, and bad MIDI content is an invalid file.
  const std::pair<std::string, int> cases[] = {
      {Path("ding.wav"), zv::kSoundStarted},
      {Copy("ding.wav", "DING.WAV"), zv::kSoundStarted},
      {Path("tune.mid"), zv::kSoundStarted},
      {Copy("tune.mid", "TUNE.Midi"), zv::kSoundStarted},
      {Copy("tune.mid", "tune.rmi"), zv::kSoundStarted},
      {Path("missing.wav"), zv::kSoundNoSuchFile},
      {Path("folder.wav"), zv::kSoundNoSuchFile},
      {Copy("ding.wav", "ding"), zv::kSoundUnsupportedType},
      {Copy("ding.wav", "ding.mp3"), zv::kSoundUnsupportedType},
      {Write("text.wav", "not a wave"), zv::kSoundWaveNotStarted},
      {Write("text.mid", "not a song"), zv::kMciInvalidFile},
  };
  for (const auto& [path, result] : cases) EXPECT_EQ(zv::SoundPlayer().Play(path), result) << path;
}

TEST_F(SoundPlayerTest, MidiFileThatFailedToOpenIsNotOpenedAgain) {
  std::string path = Write("broken.mid", "not a song");
  EXPECT_EQ(zv::SoundPlayer().Play(path), zv::kMciInvalidFile);
  fs::copy_file(dir_ / "tune.mid", path, fs::copy_options::overwrite_existing);
  // Once opening this path has failed, Play goes straight to play, which fails with an invalid
  // device name even though the file is now a valid song.
  EXPECT_EQ(zv::SoundPlayer().Play(path), zv::kMciInvalidDeviceName);  // straight to play
}

TEST_F(SoundPlayerTest, SameMidiFileIsOpenedOnceAndRestarted) {
  std::string path = Path("tune.mid");
  ASSERT_EQ(zv::SoundPlayer().Play(path), zv::kSoundStarted);
  std::ofstream(path, std::ios::trunc) << "no longer a song";
  // The same path is not opened again, so the song read at the first open plays despite the new
  // content.
  EXPECT_EQ(zv::SoundPlayer().Play(path), zv::kSoundStarted);  // plays what was opened
  EXPECT_TRUE(zv::MidiSequencer::Instance().Playing());

  std::string other = Write("other.mid", "no song either");
  // A different path is opened afresh, and its failure leaves the sequencer not playing.
  EXPECT_EQ(zv::SoundPlayer().Play(other), zv::kMciInvalidFile);  // another path opens again
  EXPECT_FALSE(zv::MidiSequencer::Instance().Playing());
}

TEST_F(SoundPlayerTest, WaveAndStopEndTheMidiSong) {
  ASSERT_EQ(zv::SoundPlayer().Play(Path("tune.mid")), zv::kSoundStarted);
  ASSERT_TRUE(zv::MidiSequencer::Instance().Playing());
  EXPECT_EQ(zv::SoundPlayer().Play(Path("ding.wav")), zv::kSoundStarted);
  // Starting a wave stops the MIDI song.
  EXPECT_FALSE(zv::MidiSequencer::Instance().Playing());

  ASSERT_EQ(zv::SoundPlayer().Play(Path("tune.mid")), zv::kSoundStarted);
  zv::SoundPlayer().Stop();
  EXPECT_FALSE(zv::MidiSequencer::Instance().Playing());
}

}  // namespace
