#pragma once
// The command line of zvlrc, the batch tool that applies the editor's own lyric file handling.
#include <optional>
#include <string>
#include <vector>

#include "document/encoding/file_encoding.h"

namespace zv {

enum class ZvlrcAction { Help, Version, Normalize, Shift, Sort, StripWords, Convert };

struct ZvlrcCommand {
  ZvlrcAction action = ZvlrcAction::Help;
  double shiftMilliseconds = 0.0;  // Shift
  int sortMode = 0;                // Sort: 1 compressed, 2 expanded
  std::string outputPath;          // -o; empty: standard output
  bool inPlace = false;            // -i
  bool dryRun = false;             // -n: name the files that would change, write none
  std::optional<FileEncoding> fromEncoding;  // --from: read in this encoding, not the one detected
  std::optional<FileEncoding> toEncoding;    // --to: write in this encoding, not the input's
  std::vector<std::string> files;
};

struct ZvlrcParseResult {
  bool ok = false;
  std::string error;  // one line, when not ok
  ZvlrcCommand command;
};

// The file name that stands for standard input.
constexpr char kStandardInput[] = "-";

// Parses the arguments after the program name. Options may stand anywhere after the command;
// "--" ends them. A number (also a negative one) is always a value, never an option.
ZvlrcParseResult ParseZvlrcArguments(const std::vector<std::string>& arguments);

extern const char kZvlrcUsage[];

}  // namespace zv
