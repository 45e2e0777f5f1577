#pragma once
// Where lyrics are uploaded to: the full URL in key "Url" of section "Upload" of config.ini. No
// service is built in, so nothing is uploaded until the user names one.
#include <string>

namespace zv {

inline constexpr char kUploadSection[] = "Upload";
inline constexpr char kUploadUrlKey[] = "Url";

// The configured endpoint; empty when none is set.
std::string LoadUploadUrl(const std::string& configPath);

}  // namespace zv
