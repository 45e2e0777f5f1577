// Arbitrary bytes as an INI text: reading never fails, and a written entry reads back as written
// while the rest of the text stays readable as before.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/profile/profile_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  zv::FindProfileValue(text, "General", "Author");
  std::optional<std::string> other = zv::FindProfileValue(text, "Position", "FrameFlags");

  std::string written = zv::SetProfileValue(text, "General", "Author", "x y");
  if (zv::FindProfileValue(written, "general", "author") != "x y") std::abort();
  if (zv::FindProfileValue(written, "Position", "FrameFlags") != other) std::abort();
  return 0;
}
