#include "platform/file/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zvfileXXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(AtomicFileTest, ReplacesContentsAndLeavesNoTemporaryFile) {
  std::string path = (dir_ / "a.lrc").string();
  ASSERT_TRUE(zv::WriteFileAtomically(path, "old"));
  ASSERT_TRUE(zv::WriteFileAtomically(path, std::string("new\0bytes", 9)));
  std::string read;
  ASSERT_TRUE(zv::ReadWholeFile(path, read));
  EXPECT_EQ(read, std::string("new\0bytes", 9));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, AbandonedWriteKeepsTheOldFile) {
  std::string path = (dir_ / "a.lrc").string();
  ASSERT_TRUE(zv::WriteFileAtomically(path, "old"));
  {
    zv::AtomicFile file(path);
    std::FILE* out = file.Open();
    ASSERT_NE(out, nullptr);
    std::fputs("half", out);
  }  // destroyed without Commit
  std::string read;
  ASSERT_TRUE(zv::ReadWholeFile(path, read));
  EXPECT_EQ(read, "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, UnwritableFolderFailsWithoutTouchingAnything) {
  EXPECT_FALSE(zv::WriteFileAtomically((dir_ / "missing" / "a.lrc").string(), "x"));
  std::string read = "kept";
  EXPECT_FALSE(zv::ReadWholeFile((dir_ / "missing.lrc").string(), read));
  EXPECT_EQ(read, "kept");
}

TEST_F(AtomicFileTest, KeepsThePermissionsOfTheReplacedFile) {
  std::string path = (dir_ / "a.lrc").string();
  ASSERT_TRUE(zv::WriteFileAtomically(path, "old"));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(zv::WriteFileAtomically(path, "new"));
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
