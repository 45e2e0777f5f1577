#pragma once
// A QString's UTF-16 code units as the standard string view the pure code takes.
#include <QStringView>

#include <string_view>

namespace zv {

inline std::u16string_view Utf16View(QStringView text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace zv
