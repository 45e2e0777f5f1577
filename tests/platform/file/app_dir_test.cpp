/*
 * Tests LocateApplication on a temporary prefix with bin/ and, as asked, bin/res and
 * share/zvlrceditor/res. A res folder beside the executable gives the bin folder, not installed,
 * even when the shared one also exists. Only a shared res alone gives the share folder as
 * installed, and with neither it falls back to bin.
 */
#include "platform/file/app_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "document/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A prefix with bin/ and, on request, res/ beside the executable and/or the installed share folder.
struct Tree {
  zv::test::TempFolder root;
  // The trailing "/" matters because the layout's folder is compared with this string as it
  // stands.
  std::string bin = root.Path("bin") + "/";
  Tree(bool resBeside, bool resShared) {
    fs::create_directories(bin);
    if (resBeside) fs::create_directories(bin + "res");
    if (resShared) fs::create_directories(root.Path("share/zvlrceditor/res"));
  }
};

TEST(LocateApplicationTest, PicksTheLayoutByWhereTheSkinFolderIs) {
  struct Case {
    bool resBeside, resShared, installed;
  };
  // The second case has both folders: the one beside the executable wins.
  for (const Case& c : {Case{true, false, false}, Case{true, true, false}, Case{false, true, true},
                        Case{false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "beside " << c.resBeside << " shared " << c.resShared);
    Tree tree(c.resBeside, c.resShared);
    const zv::ApplicationLayout layout = zv::LocateApplication(tree.bin);
    EXPECT_EQ(layout.installed, c.installed);
    EXPECT_EQ(layout.folder, c.installed ? tree.root.Path("share/zvlrceditor/") : tree.bin);
  }
}

TEST(LocateApplicationTest, ASkinFileInPlaceOfAFolderDoesNotCount) {
  Tree tree(false, false);
  fs::create_directories(tree.root.Path("share/zvlrceditor"));
  // A plain file named res where the folder would be does not make the layout installed.
  std::ofstream(tree.root.Path("share/zvlrceditor/res")) << "not a folder";
  EXPECT_FALSE(zv::LocateApplication(tree.bin).installed);
}

}  // namespace
