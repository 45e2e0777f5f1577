#pragma once
// The lyric that the batch benchmarks and the output comparison run on: a header block, then
// GBK lines with one to three time tags, lines whose text comes back (so the compressed sort
// has groups to merge), untagged and empty lines. The same count of lines always gives the same
// bytes; 100,000 lines make about 4.5 MB.
#include <string>

namespace zv {

std::string MakeBenchLyric(int lines);

}  // namespace zv
