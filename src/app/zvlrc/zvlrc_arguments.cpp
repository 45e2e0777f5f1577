/*
 * Parses zvlrc's command line in two passes. The first loop sorts the arguments into options,
 * which fill the ZvlrcCommand directly, and words. Then the first word chooses the command, takes
 * its own value words, and the remaining words become the files, followed by checks that combine
 * options. Help and version return as soon as they are seen. Every failure returns ok false with a
 * one-line error.
 */
#include "app/zvlrc/zvlrc_arguments.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/zvlrc/zvlrc_encoding.h"
#include "lyric/time_tag.h"

namespace zv {

const char kZvlrcUsage[] =
    "Usage: zvlrc COMMAND [-o OUT | -i | -n] FILE...\n"
    "Reads each lyric FILE as the lyric editor reads it (header lines taken out, the offset\n"
    "applied, time tags rewritten in the written form) and writes it as the editor saves it\n"
    "(header lines, then the text, CR LF line ends), in the encoding it was read in.\n"
    "A FOLDER stands for every .lrc file under it. A FILE of \"-\" is standard input.\n"
    "\n"
    "Commands:\n"
    "  normalize                      read and write unchanged otherwise\n"
    "  shift MILLISECONDS             shift every time tag, word tags too (negative: earlier)\n"
    "  sort compressed|expanded       sort the timed lines by time\n"
    "  strip-words                    take out the word tags <mm:ss.xx>, keep the line tags\n"
    "  convert --to ENCODING          rewrite in another encoding, nothing else changed\n"
    "  handover SONG LYRIC            hand the pair to the running editor, as the host player does\n"
    "\n"
    "Options:\n"
    "  -o, --output OUT   write to OUT instead of standard output (one FILE)\n"
    "  -i, --in-place     rewrite each FILE in place, atomically (only the files that change)\n"
    "  -n, --dry-run      list the files that would change; write nothing\n"
    "  --from ENCODING    read in ENCODING instead of the one detected\n"
    "  --to ENCODING      write in ENCODING instead of the input's\n"
    "  -h, --help         show this help\n"
    "  -V, --version      show the version\n"
    "\n"
    "Encodings: gbk, utf-8, utf-8-bom, utf-16le, utf-16be. Detected: a byte-order mark, else\n"
    "UTF-8 when the bytes are UTF-8 with a multi-byte character, else GBK.\n"
    "The editor's configuration is never read or written.\n";

namespace {

// A shift moves each tag by its hundredth part in centiseconds, so a larger one cannot be held
// by the tag arithmetic: it would only push every tag against 0 or the largest tag.
constexpr double kLargestShiftMilliseconds = kLargestTagCentiseconds * 10.0;

// The whole text reads as a number (an overflow reads as an infinity).
bool ParseNumber(const std::string& text, double& value) {
  // Needed because strtod consumes nothing on "", which would make the end check pass and read the
  // text as 0.
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // The whole text must be consumed, so "12ms" fails. NaN is refused. "1e999" passes as infinity
  // and is then caught by the range check in ParseShift.
  return end == text.c_str() + text.size() && !std::isnan(value);
}

bool LooksLikeOption(const std::string& argument) {
  double ignored;
  // "-" alone is a word (standard input). "-500" parses as a number, so it is a word too, which
  // lets "shift -500 a.lrc" work.
  return argument.size() > 1 && argument[0] == '-' && !ParseNumber(argument, ignored);
}

std::string ParseShift(const std::string& text, double& milliseconds) {
  if (!ParseNumber(text, milliseconds)) return "bad number of milliseconds '" + text + "'";
  // fabs of an infinity exceeds the limit, so an overflowing number is refused here as well.
  if (std::fabs(milliseconds) <= kLargestShiftMilliseconds) return std::string();
  char limit[32];
  std::snprintf(limit, sizeof limit, "%.0f", kLargestShiftMilliseconds);
  return "a shift of " + text + " milliseconds is more than a time tag can hold (at most " + limit + " either way)";
}

// Builds a result with ok left false, carrying only the error.
ZvlrcParseResult Failure(std::string error) {
  ZvlrcParseResult result;
  result.error = std::move(error);
  return result;
}

}  // namespace

ZvlrcParseResult ParseZvlrcArguments(const std::vector<std::string>& arguments) {
  ZvlrcParseResult result;
  ZvlrcCommand& command = result.command;
  std::vector<std::string> words;
  bool hasOutput = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // After "--" everything is a word, so a file named "-x" can be given.
    if (optionsEnded || !LooksLikeOption(argument)) {
      words.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "-h" || argument == "--help") {
      // Returns before later arguments are examined, so "zvlrc bogus --help" still shows help. An
      // unknown option placed before it still fails first.
      command.action = ZvlrcAction::Help;
      result.ok = true;
      return result;
    } else if (argument == "-V" || argument == "--version") {
      command.action = ZvlrcAction::Version;
      result.ok = true;
      return result;
    } else if (argument == "-i" || argument == "--in-place") {
      command.inPlace = true;
    } else if (argument == "-n" || argument == "--dry-run") {
      command.dryRun = true;
    } else if (argument == "-o" || argument == "--output") {
      // The next argument is taken as the name whatever it looks like, so "-o -x" names "-x"; only
      // a missing or empty value is refused.
      if (i + 1 >= arguments.size() || arguments[i + 1].empty()) return Failure("option " + argument + " needs a file name");
      // The ++i steps over the value so the loop does not treat it as a word.
      command.outputPath = arguments[++i];
      hasOutput = true;
    } else if (IsEncodingOption(argument)) {
      // TakeEncodingOption advances i past the encoding value.
      std::string error = TakeEncodingOption(arguments, i, command);
      if (!error.empty()) return Failure(error);
    } else {
      return Failure("unknown option '" + argument + "'");
    }
  }

  if (words.empty()) return Failure("no command given (try 'zvlrc --help')");
  // The command is the first word wherever it stands among the options, e.g. "-i sort expanded
  // a.lrc".
  const std::string name = words[0];
  std::size_t firstFile = 1;
  if (name == "normalize") {
    command.action = ZvlrcAction::Normalize;
  } else if (name == "shift") {
    command.action = ZvlrcAction::Shift;
    // The shift value is words[1], so "shift a.lrc" fails as a bad number rather than a missing
    // one.
    if (words.size() < 2) return Failure("shift needs a number of milliseconds");
    std::string problem = ParseShift(words[1], command.shiftMilliseconds);
    if (!problem.empty()) return Failure(problem);
    firstFile = 2;
  } else if (name == "sort") {
    command.action = ZvlrcAction::Sort;
    if (words.size() < 2) return Failure("sort needs 'compressed' or 'expanded'");
    if (words[1] == "compressed") {
      // 1 and 2 are the sortMode values documented on ZvlrcCommand.
      command.sortMode = 1;
    } else if (words[1] == "expanded") {
      command.sortMode = 2;
    } else {
      return Failure("unknown sort '" + words[1] + "' (use 'compressed' or 'expanded')");
    }
    firstFile = 2;
  } else if (name == "strip-words") {
    command.action = ZvlrcAction::StripWords;
  } else if (name == "convert") {
    command.action = ZvlrcAction::Convert;
  } else {
    return Failure("unknown command '" + name + "' (try 'zvlrc --help')");
  }
  // Checked only once the action is known, since the check depends on the command ("convert" needs
  // --to).
  if (std::string error = CheckEncodingOptions(command); !error.empty()) return Failure(error);

  command.files.assign(words.begin() + static_cast<long>(firstFile), words.end());
  if (command.files.empty()) return Failure("no lyric file given");
  if ((command.inPlace || command.dryRun) && hasOutput) return Failure("-i or -n cannot be used with -o");
  // Counts the arguments as given, before folders are expanded, so a single folder without -i
  // passes this check. A dry run may name several files.
  if (!command.inPlace && !command.dryRun && command.files.size() > 1) return Failure("several files need -i");
  // "-" is refused with -i and -n because both read the file again by name to compare it, and -i
  // replaces it.
  if ((command.inPlace || command.dryRun) && std::count(command.files.begin(), command.files.end(), kStandardInput) > 0) {
    return Failure("standard input cannot be rewritten in place");
  }
  result.ok = true;
  return result;
}

}  // namespace zv
