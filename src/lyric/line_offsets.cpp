#include "lyric/line_offsets.h"

#include <numeric>

namespace zv {
namespace {

int LowBit(int i) { return i & -i; }

}  // namespace

long LineOffsets::Start(int line) const {
  if (knownLine_ >= 0) {
    if (line == knownLine_) return knownStart_;
    if (line == knownLine_ + 1) return knownStart_ + weights_[knownLine_];
  }
  return TreeStart(line);
}

long LineOffsets::TreeStart(int line) const {
  long sum = 0;
  for (int i = line; i > 0; i -= LowBit(i)) sum += tree_[i];
  return sum;
}

int LineOffsets::LineAt(long position) const {
  if (knownLine_ >= 0 && position >= knownStart_) {
    const long next = knownStart_ + weights_[knownLine_];
    if (position < next) return knownLine_;
    if (knownLine_ + 1 < LineCount() && position < next + weights_[knownLine_ + 1]) {
      knownStart_ = next;
      return ++knownLine_;
    }
  }
  const long asked = position;
  const int n = LineCount();
  int step = 1;
  while (step * 2 <= n) step *= 2;
  int line = 0;
  for (; step > 0; step /= 2) {
    if (line + step <= n && tree_[line + step] <= position) {
      line += step;
      position -= tree_[line];
    }
  }
  if (line >= n) return n - 1;
  knownLine_ = line;
  knownStart_ = asked - position;  // the search took the weights before the line off
  return line;
}

void LineOffsets::SetWeight(int line, long weight) {
  if (weight == weights_[line]) return;  // a line rewritten to its own length, as a shift does
  ForgetFrom(line + 1);
  long delta = weight - weights_[line];
  weights_[line] = weight;
  total_ += delta;
  for (int i = line + 1; i <= LineCount(); i += LowBit(i)) tree_[i] += delta;
}

void LineOffsets::Splice(int first, int removed, const std::vector<long>& inserted) {
  ForgetFrom(first);
  total_ -= std::accumulate(weights_.begin() + first, weights_.begin() + first + removed, 0L);
  total_ += std::accumulate(inserted.begin(), inserted.end(), 0L);
  weights_.erase(weights_.begin() + first, weights_.begin() + first + removed);
  weights_.insert(weights_.begin() + first, inserted.begin(), inserted.end());
  RebuildFrom(first);
}

void LineOffsets::Assign(std::vector<long> weights) {
  ForgetFrom(0);
  weights_ = std::move(weights);
  total_ = std::accumulate(weights_.begin(), weights_.end(), 0L);
  RebuildFrom(0);
}

void LineOffsets::RebuildFrom(int first) {
  // A node sums its own weight and its children i - 1, i - 2, i - 4, ... below its low bit;
  // nodes before `first` cover only unchanged lines and stay as they are.
  tree_.resize(weights_.size() + 1);
  for (int i = first + 1; i <= LineCount(); ++i) {
    long sum = weights_[i - 1];
    for (int child = 1; child < LowBit(i); child *= 2) sum += tree_[i - child];
    tree_[i] = sum;
  }
}

}  // namespace zv
