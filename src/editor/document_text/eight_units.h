#pragma once
// A test on eight UTF-16 units at once, for the loops that look through a whole text for the few
// units that need more than a copy (GCC's and Clang's vector extensions; SSE2 on x86-64).
#include <cstdint>
#include <cstring>

namespace zv {

using EightUnits = std::uint16_t __attribute__((vector_size(16)));

// Whether `test`, given the eight units at `at`, marks none of them (it answers with a lane of
// all ones for each unit it marks, as a comparison of the units does).
template <typename Test>
bool NoneOfEightMarked(const char16_t* at, Test test) {
  EightUnits units;
  std::memcpy(&units, at, sizeof units);
  const auto marks = test(units);
  static_assert(sizeof marks == sizeof units, "a mark for each unit");
  std::uint64_t halves[2];
  std::memcpy(halves, &marks, sizeof halves);
  return (halves[0] | halves[1]) == 0;
}

}  // namespace zv
