#include "platform/profile/profile_text.h"

#include <vector>

namespace zv {
namespace {

struct Line {
  std::size_t begin = 0;    // first byte of the line
  std::size_t end = 0;      // end of its content, before CR LF or LF
  std::size_t next = 0;     // first byte of the following line
};

std::vector<Line> SplitLines(const std::string& text) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t lf = text.find('\n', begin);
    Line line;
    line.begin = begin;
    line.next = lf == std::string::npos ? text.size() : lf + 1;
    line.end = lf == std::string::npos ? text.size() : lf;
    if (line.end > begin && text[line.end - 1] == '\r') --line.end;
    lines.push_back(line);
    begin = line.next;
  }
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& text, std::size_t begin, std::size_t end) {
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<std::string> SectionName(const std::string& text, const Line& line) {
  std::string content = Trimmed(text, line.begin, line.end);
  if (content.empty() || content[0] != '[') return std::nullopt;
  std::size_t close = content.find(']');
  if (close == std::string::npos) return std::nullopt;
  return Trimmed(content, 1, close);
}

// Key and position of the "=" of an entry line, or nullopt for a line without "=".
std::optional<std::string> EntryKey(const std::string& text, const Line& line, std::size_t* equals) {
  std::size_t eq = text.find('=', line.begin);
  if (eq == std::string::npos || eq >= line.end) return std::nullopt;
  if (equals) *equals = eq;
  return Trimmed(text, line.begin, eq);
}

// Where an entry was found, or where the section's entries end.
struct Location {
  bool sectionFound = false;
  std::optional<std::size_t> entryLine;  // index of the entry's line
  std::size_t afterLastEntry = 0;        // index of the line after the section's last entry
};

Location Locate(const std::vector<Line>& lines, const std::string& text, const std::string& section,
                const std::string& key) {
  Location where;
  bool inSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (std::optional<std::string> name = SectionName(text, lines[i])) {
      if (where.sectionFound) break;  // only the first section of that name counts
      inSection = SameName(*name, section);
      if (inSection) {
        where.sectionFound = true;
        where.afterLastEntry = i + 1;
      }
      continue;
    }
    if (!inSection) continue;
    std::optional<std::string> entry = EntryKey(text, lines[i], nullptr);
    if (!entry) continue;
    where.afterLastEntry = i + 1;
    if (SameName(*entry, key)) {
      where.entryLine = i;
      break;
    }
  }
  return where;
}

// The value up to its first line break (an LF, with a CR before it).
std::string OneLine(const std::string& value) {
  std::size_t end = value.find('\n');
  if (end == std::string::npos) return value;
  if (end > 0 && value[end - 1] == '\r') --end;
  return value.substr(0, end);
}

// Ends the last line of `text` (a CR at the very end already counts as a line end there).
void EndLastLine(std::string& text, const std::string& lineEnd) {
  if (text.empty() || text.back() == '\n') return;
  text += text.back() == '\r' ? "\n" : lineEnd;
}

}  // namespace

std::optional<std::string> FindProfileValue(const std::string& text, const std::string& section,
                                            const std::string& key) {
  std::vector<Line> lines = SplitLines(text);
  Location where = Locate(lines, text, section, key);
  if (!where.entryLine) return std::nullopt;
  const Line& line = lines[*where.entryLine];
  std::size_t eq = 0;
  EntryKey(text, line, &eq);
  return Trimmed(text, eq + 1, line.end);
}

std::string SetProfileValue(const std::string& text, const std::string& section, const std::string& key,
                            const std::string& value) {
  std::vector<Line> lines = SplitLines(text);
  std::string lineEnd = "\r\n";
  if (!lines.empty() && lines[0].next > lines[0].end && lines[0].next - lines[0].end == 1) lineEnd = "\n";
  std::string entry = key + "=" + OneLine(value) + lineEnd;

  Location where = Locate(lines, text, section, key);
  if (where.entryLine) {
    const Line& line = lines[*where.entryLine];
    return text.substr(0, line.begin) + entry + text.substr(line.next);
  }
  if (where.sectionFound) {
    std::size_t at = where.afterLastEntry < lines.size() ? lines[where.afterLastEntry].begin : text.size();
    std::string before = text.substr(0, at);
    EndLastLine(before, lineEnd);
    return before + entry + text.substr(at);
  }
  std::string result = text;
  EndLastLine(result, lineEnd);
  return result + "[" + section + "]" + lineEnd + entry;
}

}  // namespace zv
