// Colours arbitrary UTF-16 text and checks what the editor relies on: the runs cover the text
// exactly, colouring line by line gives the runs of the whole text, and addresses lie inside it.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "editor/colorizer/syntax_colorizer.h"
#include "editor/colorizer/url_finder.h"

namespace {

// Aborts the process on a false condition, which the fuzzing engine reports as a crash; unlike
// assert, it does not depend on NDEBUG.
void Require(bool condition) {
  if (!condition) std::abort();
}

// Expands the runs into one style per character, requiring them to be non-empty, back to back from
// 0 and to cover exactly `size` characters; for example, runs at 0 of length 3 and at 3 of length
// 2 pass for size 5, while a gap or overlap aborts.
std::vector<int> StylePerCharacter(const std::vector<zv::StyleRun>& runs, std::size_t size) {
  std::vector<int> styles;
  for (const zv::StyleRun& run : runs) {
    Require(run.length > 0 && run.start == static_cast<long>(styles.size()));
    styles.insert(styles.end(), static_cast<std::size_t>(run.length), run.style);
  }
  Require(styles.size() == size);
  return styles;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const zv::SyntaxColorizer colorizer;
  // An odd last byte is dropped, so 7 bytes give 3 UTF-16 units in host byte order.
  std::u16string text(size / 2, u'\0');
  if (!text.empty()) std::memcpy(&text[0], data, text.size() * 2);

  std::vector<zv::StyleRun> runs;
  colorizer.Colorize(text, zv::LexState::Plain, runs);
  std::vector<int> whole = StylePerCharacter(runs, text.size());

  // Each line starts from the state the previous line returned, so constructs spanning lines must
  // colour as in the whole text.
  zv::LexState state = zv::LexState::Plain;
  std::size_t start = 0;
  for (;;) {
    // find gives npos past the last newline; min clamps it, so the last line runs to the end and
    // empty text gives one empty line.
    std::size_t end = std::min(text.find(u'\n', start), text.size());
    std::u16string_view line = std::u16string_view(text).substr(start, end - start);
    std::vector<zv::StyleRun> lineRuns;
    state = colorizer.Colorize(line, state, lineRuns);
    std::vector<int> styles = StylePerCharacter(lineRuns, line.size());
    // The newline characters themselves are never compared.
    Require(std::equal(styles.begin(), styles.end(), whole.begin() + static_cast<long>(start)));
    for (const zv::UrlRange& url : zv::FindUrls(line)) {
      Require(url.start >= 0 && url.length > 0 && url.start + url.length <= static_cast<long>(line.size()));
    }
    if (end == text.size()) break;
    start = end + 1;
  }
  return 0;
}
