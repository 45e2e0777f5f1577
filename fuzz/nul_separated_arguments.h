#pragma once
// Fuzz input read as a command line: arguments separated by NUL bytes, as the kernel hands them
// over. There is always at least one argument, perhaps empty.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline std::vector<std::string> NulSeparatedArguments(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      arguments.emplace_back();
    else
      arguments.back().push_back(static_cast<char>(data[i]));
  }
  return arguments;
}
