/*
 * Checks the editor's settings storage in an INI file: defaults when the file is missing,
 * single-key saves read back, values cut by fixed read buffers, escaped line breaks in the insert
 * preset, non-numeric flags read as zero, and where the file is placed. Each test writes a
 * config.ini in its own temporary folder.
 */
#include "document/config.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "document/temp_folder.h"
#include "platform/profile/profile.h"

namespace {

class ConfigTest : public ::testing::Test {
 protected:
  zv::test::TempFolder folder_;
  // Initialised from folder_, which works because folder_ is declared first.
  std::string ini_ = folder_.Path("config.ini");
};

TEST_F(ConfigTest, WithoutAFileTheDefaultsApply) {
  zv::StoredDocumentSettings settings = zv::LoadDocumentSettings(ini_);
  EXPECT_EQ(settings.newLineAfterModify, 1);
  EXPECT_EQ(settings.author, "");
  std::string text = "unchanged";
  int position = 5;
  // Both outputs are overwritten even without a file, so the caller's earlier values do not
  // survive.
  zv::LoadInsertInfo(ini_, text, position);
  EXPECT_EQ(text, "");
  EXPECT_EQ(position, 0);
}

TEST_F(ConfigTest, SettingsAreWrittenOneKeyAtATimeAndReadBack) {
  zv::ConfigFileSettings settings(ini_);
  // Saving a key twice leaves a single line holding the last value.
  settings.SaveNewLineAfterModify(0);
  settings.SaveNewLineAfterModify(1);
  settings.SaveAuthor("\xd5\xc5\xc8\xfd");  // GBK bytes, stored as they are
  EXPECT_EQ(zv::test::ReadFile(ini_), "[General]\r\nNewLineAfterModify=1\r\nAuthor=\xd5\xc5\xc8\xfd\r\n");
  settings.SaveAuthor("");
  zv::StoredDocumentSettings loaded = settings.Load();
  EXPECT_EQ(loaded.newLineAfterModify, 1);
  EXPECT_EQ(loaded.author, "");
}

// The values come back cut: 300 'a' to 126, and 3000 'b' to 2047.
TEST_F(ConfigTest, ReadBuffersCutLongValues) {
  zv::SaveAuthor(ini_, std::string(300, 'a'));
  zv::SaveInsertInfo(ini_, std::string(3000, 'b'), 1);
  EXPECT_EQ(zv::LoadDocumentSettings(ini_).author, std::string(126, 'a'));
  std::string text;
  int position = 0;
  zv::LoadInsertInfo(ini_, text, position);
  EXPECT_EQ(text, std::string(2047, 'b'));
  EXPECT_EQ(position, 1);
}

TEST_F(ConfigTest, PresetLineBreaksAreEscapedOnOneLine) {
  // CR LF and a lone LF are both stored as the literal \r\n escape. A lone CR stays a raw byte.
  zv::SaveInsertInfo(ini_, "[ti:a]\r\n[ar:b]\r\nlone\rcr\nlone lf", 0);
  EXPECT_EQ(zv::GetPrivateProfileString("Setup", "InsertInfo", "", 2048, ini_),
            "[ti:a]\\r\\n[ar:b]\\r\\nlone\rcr\\r\\nlone lf");
  std::string text;
  int position = 9;
  zv::LoadInsertInfo(ini_, text, position);
  // The lone LF comes back as CR LF, because it was stored with the same escape. The saved
  // position 0 replaces the 9.
  EXPECT_EQ(text, "[ti:a]\r\n[ar:b]\r\nlone\rcr\r\nlone lf");
  EXPECT_EQ(position, 0);
}

TEST_F(ConfigTest, NonNumericFlagsReadAsZero) {
  // "yes" and "top" are not numbers, and both read as 0.
  folder_.Write("config.ini", "[General]\r\nNewLineAfterModify=yes\r\n[Setup]\r\nInsertPos=top\r\n");
  EXPECT_EQ(zv::LoadDocumentSettings(ini_).newLineAfterModify, 0);
  std::string text;
  int position = 9;
  zv::LoadInsertInfo(ini_, text, position);
  EXPECT_EQ(position, 0);
}

TEST_F(ConfigTest, TheFileLivesInTheApplicationDirectoryOrElseInTheUserConfigFolder) {
  std::string appDir = folder_.Path("app") + "/";
  std::filesystem::create_directory(appDir);
  EXPECT_EQ(zv::ConfigPathIn(appDir), appDir + "config.ini");

  // The variable is restored right after the call, before any check, so a failing expectation
  // cannot leave it changed for later tests.
  const char* old = getenv("XDG_CONFIG_HOME");
  std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", folder_.Path("xdg").c_str(), 1);
  // The application folder does not exist here, so the path falls back to
  // $XDG_CONFIG_HOME/ZvLrcEditor/config.ini.
  std::string fallback = zv::ConfigPathIn(folder_.Path("missing") + "/");
  if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");

  EXPECT_EQ(fallback, folder_.Path("xdg") + "/ZvLrcEditor/config.ini");
  // The write succeeds although the test never created the xdg folder.
  EXPECT_TRUE(zv::WritePrivateProfileString("General", "Author", "me", fallback));
}

}  // namespace
