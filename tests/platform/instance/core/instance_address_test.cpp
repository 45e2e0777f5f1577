/*
 * Checks where InstanceSocketPath places the editor's socket, given an environment and the user
 * id, and how PrepareInstanceFolder creates or refuses the folder. PathWith replaces getenv with a
 * lookup in a map, so each case controls exactly which variables exist.
 */
#include "platform/instance/core/instance_address.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "document/temp_folder.h"

namespace zv {
namespace {

std::string PathWith(const std::map<std::string, std::string>& environment) {
  return InstanceSocketPath(
      [&environment](const char* name) -> const char* {
        // Absent names give nullptr, as getenv does.
        auto it = environment.find(name);
        return it == environment.end() ? nullptr : it->second.c_str();
      },
      getuid());
}

TEST(InstanceAddress, RuntimeFolderOnlyWhenItIsPrivateAndOurs) {
  test::TempFolder folder;
  const std::string runtime = folder.Path("run");
  const std::string open = folder.Path("open");
  // Only the 0700 folder owned by this user qualifies; the 0755 one does not.
  mkdir(runtime.c_str(), 0700);
  mkdir(open.c_str(), 0755);
  const std::string uid = std::to_string(getuid());
  const std::string fallback = "/var/tmp/ZarvoLyricEditorMainWnd-" + uid + "/ZarvoLyricEditorMainWnd";

  EXPECT_EQ(PathWith({{"XDG_RUNTIME_DIR", runtime}, {"TMPDIR", "/var/tmp"}}), runtime + "/ZarvoLyricEditorMainWnd");
  EXPECT_EQ(PathWith({{"XDG_RUNTIME_DIR", open}, {"TMPDIR", "/var/tmp"}}), fallback);
  EXPECT_EQ(PathWith({{"XDG_RUNTIME_DIR", folder.Path("missing")}, {"TMPDIR", "/var/tmp"}}), fallback);
  // A relative runtime folder is refused like a missing one.
  EXPECT_EQ(PathWith({{"XDG_RUNTIME_DIR", "run"}, {"TMPDIR", "/var/tmp"}}), fallback);
  EXPECT_EQ(PathWith({}), "/tmp/ZarvoLyricEditorMainWnd-" + uid + "/ZarvoLyricEditorMainWnd");
  // A relative TMPDIR is ignored, falling back to /tmp as when TMPDIR is unset.
  EXPECT_EQ(PathWith({{"TMPDIR", "relative"}}), "/tmp/ZarvoLyricEditorMainWnd-" + uid + "/ZarvoLyricEditorMainWnd");
}

TEST(InstanceAddress, FolderIsMadePrivateOrRefused) {
  test::TempFolder folder;
  const std::string fresh = folder.Path("fresh/ZarvoLyricEditorMainWnd");
  ASSERT_TRUE(PrepareInstanceFolder(fresh));
  struct stat info;
  ASSERT_EQ(stat(folder.Path("fresh").c_str(), &info), 0);
  // The parent folder made by PrepareInstanceFolder is private: mode 0700 after masking type bits.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_TRUE(PrepareInstanceFolder(fresh));  // there already

  mkdir(folder.Path("open").c_str(), 0755);
  // An existing folder open to others is refused rather than tightened.
  EXPECT_FALSE(PrepareInstanceFolder(folder.Path("open/ZarvoLyricEditorMainWnd")));
  std::filesystem::create_directory_symlink(folder.Path("fresh"), folder.Path("link"));
  // A symbolic link is refused even when it leads to a private folder.
  EXPECT_FALSE(PrepareInstanceFolder(folder.Path("link/ZarvoLyricEditorMainWnd")));
}

}  // namespace
}  // namespace zv
