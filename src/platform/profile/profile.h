#pragma once
// The INI profile functions, with the behaviour of their Win32 namesakes: a missing file, section
// or key gives the default; names compare without regard to case; a string value loses one pair
// of surrounding quotes; the first write creates the file; a rewrite keeps every other line and
// replaces the file atomically, so a failed write leaves the old file as it was.
#include <cstddef>
#include <string>

namespace zv {

// The value as an integer: optional sign and the decimal digits at its start (a value that does
// not start with a number reads as 0; a number out of range saturates). The default when the key
// is missing or its value is empty.
int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& path);

// The value, or the default when the key is missing, cut to at most bufferSize − 1 bytes (the
// room a caller's buffer of that size has before its terminating NUL).
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::size_t bufferSize,
                                    const std::string& path);

// Sets key=value in the section, creating file and section when needed; false when the file
// could not be read or written.
bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& path);

}  // namespace zv
