/*
 * Reads and writes INI profile entries in a file. Each call reads the whole file and passes the
 * text to the profile-text functions, so no state is kept between calls. The readers turn a
 * missing file or key into the caller's default. The writer builds the new text in memory and
 * replaces the file in one atomic write.
 */
#include "platform/profile/profile.h"

#include <cerrno>
#include <climits>
#include <optional>

#include "platform/file/atomic_file.h"
#include "platform/profile/profile_text.h"

namespace zv {
namespace {

std::optional<std::string> ReadValue(const std::string& section, const std::string& key, const std::string& path) {
  std::string text;
  if (!ReadWholeFile(path, text)) return std::nullopt;
  return FindProfileValue(text, section, key);
}

// Strips one pair of matching quotes, single or double; a value of one quote character, or one
// whose first and last characters differ, is returned as it is.
std::string Unquoted(const std::string& value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// The magnitude builds up in a long long and the loop stops once it passes INT_MAX + 1, so later
// digits cannot overflow it; the sign is applied afterwards and the result clamped. Example:
// "-2147483648x" gives INT_MIN exactly, "99999999999" gives INT_MAX, and "abc" gives 0.
int LeadingNumber(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long number = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    number = number * 10 + (text[i] - '0');
    if (number > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) number = -number;
  if (number > INT_MAX) return INT_MAX;
  if (number < INT_MIN) return INT_MIN;
  return static_cast<int>(number);
}

}  // namespace

int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& path) {
  std::optional<std::string> value = ReadValue(section, key, path);
  // Only an empty value gives the default; a value of two quotes is not empty here, unquotes to ""
  // and reads as 0.
  if (!value || value->empty()) return defaultValue;
  return LeadingNumber(Unquoted(*value));
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::size_t bufferSize,
                                    const std::string& path) {
  // With no room even for the terminating NUL, the result is empty whatever the file holds.
  if (bufferSize == 0) return std::string();
  std::optional<std::string> value = ReadValue(section, key, path);
  std::string result = value ? Unquoted(*value) : defaultValue;
  // The default is cut as well as a stored value; example: bufferSize 4 and value "abcdef" give
  // "abc".
  if (result.size() > bufferSize - 1) result.resize(bufferSize - 1);
  return result;
}

bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& path) {
  std::string text;
  // Clearing errno first means the missing-file case is decided only by an ENOENT that the failed
  // read leaves.
  errno = 0;
  // A file that exists but cannot be read is never overwritten: its other lines would be lost.
  if (!ReadWholeFile(path, text) && errno != ENOENT) return false;
  return WriteFileAtomically(path, SetProfileValue(text, section, key, value));
}

}  // namespace zv
