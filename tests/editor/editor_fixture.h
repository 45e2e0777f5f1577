#pragma once
// A lyric editor control and a temporary folder for each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/syntax_rich_edit_ctrl.h"

namespace zv_test {

// A producer that hands out `bytes`, at most `piece` bytes per call.
zv::EditStreamCallback ProducerOf(std::string bytes, long piece = zv::kStreamRequestBytes);

// Records the messages posted to it.
class MessageRecorder : public zv::MessageTarget {
 public:
  zv::LRESULT OnMessage(unsigned message, zv::WPARAM wParam, zv::LPARAM lParam) override;
  // Delivers what is queued and returns the lParam codes of WM_EDITOR_COMMAND received so far.
  std::vector<zv::LPARAM> Codes();

  zv::WPARAM lastWParam = 0;

 private:
  std::vector<zv::LPARAM> codes_;
};

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the text as the sorting code does, through StreamInText.
  void SetText(const std::string& ansi);
  // The whole text as ANSI, lines joined by "\r\n".
  std::string Text() const;
  std::filesystem::path Path(const std::string& name) const { return dir_ / name; }

  zv::CSyntaxRichEditCtrl editor;

 private:
  std::filesystem::path dir_;
};

}  // namespace zv_test
