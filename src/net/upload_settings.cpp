/*
 * Reads the configured upload URL from the given config file into a 4096-byte buffer, with an
 * empty default.
 */
#include "net/upload_settings.h"

#include "platform/profile/profile.h"

namespace zv {
namespace {

constexpr std::size_t kUrlBufferBytes = 4096;

}  // namespace

std::string LoadUploadUrl(const std::string& configPath) {
  return GetPrivateProfileString(kUploadSection, kUploadUrlKey, "", kUrlBufferBytes, configPath);
}

}  // namespace zv
