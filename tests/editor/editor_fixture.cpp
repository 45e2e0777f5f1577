/*
 * Helpers shared by the editor tests: a producer that serves a byte string in bounded pieces, a
 * recorder of posted editor commands, and per-test setup that creates and removes a temporary
 * folder and replaces or reads the editor's text.
 */
#include "editor_fixture.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zv_test {

zv::EditStreamCallback ProducerOf(std::string bytes, long piece) {
  // The lambda is not mutable, so the read position sits behind a shared pointer that every call
  // advances.
  auto offset = std::make_shared<std::size_t>(0);
  return [bytes = std::move(bytes), piece, offset](std::FILE*, char* buffer, long count, long* transferred) {
    // The smallest of what remains, what was asked for and the piece size; with 18 bytes and piece
    // 3, six calls give 3 bytes each and every later call gives 0.
    std::size_t n = std::min({bytes.size() - *offset, static_cast<std::size_t>(count), static_cast<std::size_t>(piece)});
    std::memcpy(buffer, bytes.data() + *offset, n);
    *offset += n;
    *transferred = static_cast<long>(n);
    return 0;
  };
}

zv::LRESULT MessageRecorder::OnMessage(unsigned message, zv::WPARAM wParam, zv::LPARAM lParam) {
  if (message == zv::WM_EDITOR_COMMAND) {
    codes_.push_back(lParam);
    lastWParam = wParam;
  }
  return 0;
}

std::vector<zv::LPARAM> MessageRecorder::Codes() {
  // Posted messages reach OnMessage only once delivered, so the queue is flushed before the codes
  // are read.
  QCoreApplication::sendPostedEvents();
  return codes_;
}

void EditorTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zveditorXXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, which is why it gets the writable buffer of a local
  // string.
  dir_ = mkdtemp(pattern.data());
}

void EditorTest::TearDown() { std::filesystem::remove_all(dir_); }

void EditorTest::SetText(const std::string& ansi) { editor.StreamInText(ProducerOf(ansi)); }

std::string EditorTest::Text() const {
  std::string text;
  for (int line = 0; line < editor.GetLineCount(); ++line) {
    if (line > 0) text += "\r\n";
    text += editor.GetLine(line);
  }
  return text;
}

}  // namespace zv_test
