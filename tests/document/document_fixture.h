#pragma once
// A lyric document wired to real parts where they run headless: a TextBuffer as the editor,
// header fields that keep their values, a configuration file in a temporary folder; plus a
// scripted prompter and a player that only records what it opened.
#include <gtest/gtest.h>

#include "document/config.h"
#include "document/header_field_values.h"
#include "document/lyric_document.h"
#include "document/scripted_prompter.h"
#include "document/song_player.h"
#include "document/temp_folder.h"
#include "lyric/header.h"
#include "lyric/text_buffer.h"

namespace zv::test {

class RecordingPlayer : public SongPlayer {
 public:
  double position = 0.0;
  double rate = 1.0;
  std::vector<std::string> opened;
  double CurrentPosition() override { return position; }
  double Rate() override { return rate; }
  bool OpenSong(const std::string& path) override {
    opened.push_back(path);
    return true;
  }
};

class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LyricHeader::Instance().Clear();
    document_.AttachEditor(&editor_);
  }
  void TearDown() override { EXPECT_TRUE(prompter_.AllAnswersUsed()); }

  // Replaces the whole text as typing would: the text counts as modified.
  void Type(const std::string& text) {
    editor_.SetSel(0, -1);
    editor_.ReplaceSelection(text, true);
  }
  // The editor's lines joined with "\n".
  std::string Text() const {
    std::string text;
    for (int i = 0; i < editor_.GetLineCount(); ++i) text += (i ? "\n" : "") + editor_.GetLine(i);
    return text;
  }

  TempFolder folder_;
  TextBuffer editor_;
  HeaderFieldValues fields_;
  ScriptedPrompter prompter_;
  RecordingPlayer player_;
  std::string configPath_ = folder_.Path("config.ini");
  ConfigFileSettings settings_{configPath_};
  LyricDocument document_{&player_, &fields_, &prompter_, &settings_};
};

}  // namespace zv::test
