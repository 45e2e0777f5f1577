#pragma once
// Header fields without a window: the four values are simply kept, so that what a read shows is
// what the next save collects. For tools that reuse the document's file handling.
#include <map>
#include <string>

#include "lyric/header.h"

namespace zv {

class HeaderFieldValues : public HeaderFields {
 public:
  void ShowField(int code, const std::string& ansi) override { values_[code] = ansi; }
  std::string FieldText(int code) const override {
    auto found = values_.find(code);
    return found == values_.end() ? std::string() : found->second;
  }

 private:
  std::map<int, std::string> values_;
};

}  // namespace zv
