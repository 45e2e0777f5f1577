#pragma once
// The INI text format of the profile functions, on text in memory.
//
// A line "[name]" opens a section (white space around the name is ignored); a line "key=value"
// inside a section is an entry (white space around key and value is ignored). Section and key
// names compare without regard to ASCII case. Every other line (comments, blank lines, lines
// without "=", entries before the first section) is ignored by the reader and kept as it is by
// the writer. Lines end at LF; a CR before the LF belongs to the line end.
#include <optional>
#include <string>

namespace zv {

// The raw value of the first entry `key` in the first section `section`, trimmed of surrounding
// spaces and tabs (quotes are left in place); nullopt when there is no such entry.
std::optional<std::string> FindProfileValue(const std::string& text, const std::string& section,
                                            const std::string& key);

// The text with the entry `key` of section `section` set to `value`: an existing entry's line is
// replaced, a new entry goes after the last entry of the section, a new section at the end of the
// text. Every other line stays byte for byte. New lines end like the text's first line (CR LF when
// the text has no line yet). A value is cut at its first line break (LF, or CR LF), so it can
// never break out of its line; a lone CR stays inside the value.
std::string SetProfileValue(const std::string& text, const std::string& section, const std::string& key,
                            const std::string& value);

}  // namespace zv
