#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "lyric/lyric_buffer.h"

namespace zv::testing {

// A stream producer that hands out `bytes` as fast as it is asked for them.
inline EditStreamCallback StringProducer(std::string bytes) {
  auto rest = std::make_shared<std::string>(std::move(bytes));
  return [rest](std::FILE*, char* buffer, long count, long* transferred) {
    std::size_t n = std::min(rest->size(), static_cast<std::size_t>(count));
    std::copy_n(rest->data(), n, buffer);
    rest->erase(0, n);
    *transferred = static_cast<long>(n);
    return 0;
  };
}

}  // namespace zv::testing
