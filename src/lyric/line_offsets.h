#pragma once
// Where each line of a text starts, kept as a Fenwick tree over the line weights (length + 1
// for the line break): the start of a line and the line of a position cost O(log n), a changed
// line length O(log n), and inserting or removing lines costs only the lines after them. The
// line last found is remembered with its start, so a walk through the lines one after another
// (a shift, a save) finds each in O(1).
#include <vector>

namespace zv {

class LineOffsets {
 public:
  int LineCount() const { return static_cast<int>(weights_.size()); }
  long Weight(int line) const { return weights_[line]; }
  long Start(int line) const;  // sum of the weights of the lines before `line`
  long Total() const { return total_; }
  int LineAt(long position) const;  // the last line that starts at or before the position

  void SetWeight(int line, long weight);
  // Replaces `removed` lines from `first` on by lines of the given weights.
  void Splice(int first, int removed, const std::vector<long>& inserted);
  // Replaces every line by lines of the given weights, taking the list as it is.
  void Assign(std::vector<long> weights);

 private:
  void RebuildFrom(int first);
  long TreeStart(int line) const;
  // Lines from `first` on change: the remembered line is forgotten unless it lies before them.
  void ForgetFrom(int first) {
    if (first <= knownLine_) knownLine_ = -1;
  }

  std::vector<long> weights_;
  long total_ = 0;  // every weight summed, kept as they change: the end of the text is asked for often
  std::vector<long> tree_{0};  // 1-based: tree_[i] sums the weights of lines (i - lowbit(i), i]
  mutable int knownLine_ = -1;  // the line last found, or -1
  mutable long knownStart_ = 0;
};

}  // namespace zv
