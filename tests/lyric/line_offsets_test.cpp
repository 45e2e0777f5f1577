#include "lyric/line_offsets.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

namespace {

// Random edits (of lines and of the whole list) and look-ups, in walks from line to line as well
// as jumps, against the plain sums of a vector of weights: the remembered line must never outlive
// a change before or at it.
TEST(LineOffsets, StartsAndLinesStayRightThroughEditsAndWalks) {
  std::mt19937 random(7);
  zv::LineOffsets offsets;
  std::vector<long> weights = {3, 1, 5, 2, 7, 1, 4};
  offsets.Splice(0, 0, weights);
  auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
  for (int round = 0; round < 3000; ++round) {
    const int n = static_cast<int>(weights.size());
    switch (pick(4)) {
      case 0: {
        const int line = pick(n);
        weights[line] = 1 + pick(6);
        offsets.SetWeight(line, weights[line]);
        break;
      }
      case 1: {
        const int first = pick(n);
        const int removed = std::min(pick(3), n - first - (first == 0 ? 1 : 0));
        std::vector<long> inserted(pick(3), 1 + pick(6));
        weights.erase(weights.begin() + first, weights.begin() + first + removed);
        weights.insert(weights.begin() + first, inserted.begin(), inserted.end());
        offsets.Splice(first, removed, inserted);
        break;
      }
      case 2:
        // Now and then the whole list anew, of another length.
        if (pick(20) == 0) {
          weights.assign(1 + pick(9), 1 + pick(6));
          offsets.Assign(weights);
        }
        break;
      default:
        break;
    }
    ASSERT_EQ(offsets.LineCount(), static_cast<int>(weights.size()));
    const long total = std::accumulate(weights.begin(), weights.end(), 0L);
    ASSERT_EQ(offsets.Total(), total);
    // A walk over every position from one place on, then a jump back.
    const long from = pick(static_cast<int>(total));
    for (long position = from; position < std::min(total + 2, from + 12); ++position) {
      int expected = 0;
      for (long start = weights[0]; expected + 1 < static_cast<int>(weights.size()) && start <= position;
           start += weights[++expected]) {
      }
      const int line = offsets.LineAt(position);
      ASSERT_EQ(line, expected) << "round " << round << " position " << position;
      ASSERT_EQ(offsets.Start(line), std::accumulate(weights.begin(), weights.begin() + line, 0L));
      if (line + 1 < static_cast<int>(weights.size())) {
        ASSERT_EQ(offsets.Start(line + 1), std::accumulate(weights.begin(), weights.begin() + line + 1, 0L));
      }
    }
  }
}

}  // namespace
