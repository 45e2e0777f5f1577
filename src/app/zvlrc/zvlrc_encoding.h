#pragma once
// zvlrc's handling of file encodings: the options --from and --to, and the command "convert",
// which rewrites a lyric file in another encoding without any other change of its bytes.
#include <cstdio>
#include <string>
#include <vector>

namespace zv {

struct ZvlrcCommand;

// Whether `argument` is one of the encoding options.
bool IsEncodingOption(const std::string& argument);

// Takes the encoding option at arguments[i] and its value, which it steps over; the error, one
// line, when the value is missing or names no encoding; empty otherwise.
std::string TakeEncodingOption(const std::vector<std::string>& arguments, std::size_t& i, ZvlrcCommand& command);

// The error of a command whose encoding options do not fit it; empty when they do.
std::string CheckEncodingOptions(const ZvlrcCommand& command);

// Converts `input` into the command's --to encoding: to `output`, or to `out` when `output` is
// empty. Tells `err` what went wrong; false then.
bool ConvertFile(const ZvlrcCommand& command, const std::string& input, const std::string& output, std::FILE* out,
                 std::FILE* err);

}  // namespace zv
