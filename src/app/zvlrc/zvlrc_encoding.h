#pragma once
// zvlrc's encoding options --from and --to, and the checks of the command "convert".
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

}  // namespace zv
