/*
 * Messages pass a threshold test, are formatted into a fixed buffer, counted per level and written
 * as lines stamped with local time. Opening records whether the file existed before. At close,
 * that record and the counts decide between writing a summary line and deleting the file.
 */
#include "services/logger/logger.h"

#include <sys/stat.h>

#include <cstdarg>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace zv {
namespace {

const char* Prefix(int level) {
  switch (level) {
    case Logger::kInfo: return "信息：";
    case Logger::kWarning: return "警告：";
    case Logger::kError: return "错误：";
    case Logger::kFatal: return "致命错误：";
    default: return "";
  }
}

}  // namespace

bool Logger::Open(const std::string& path, int threshold, bool flushEachLine) {
  Close();
  struct stat info;
  // The check comes before fopen because afterwards the file exists in every case; this is the
  // only point where a file this logger creates can be told apart.
  const bool existed = stat(path.c_str(), &info) == 0;
  file_ = std::fopen(path.c_str(), "a");
  if (!file_) return false;
  // Another process may be writing the same file: only a log this logger created is deleted.
  path_ = existed ? std::string() : path;
  threshold_ = threshold;
  flushEachLine_ = flushEachLine;
  return true;
}

void Logger::OpenFromEnvironment() {
  const char* path = std::getenv("ZVLRC_LOG");
  if (path && *path) Open(path, kInfo, true);
}

void Logger::Log(int level, const char* format, ...) {
  if (level < threshold_) return;
  va_list arguments;
  va_start(arguments, format);
  Take(level, format, arguments);
  va_end(arguments);
}

void Logger::Info(const char* format, ...) {
  // For any int threshold, comparing with 2 takes exactly the messages that Log(kInfo, ...) would
  // take.
  if (threshold_ >= 2) return;
  va_list arguments;
  va_start(arguments, format);
  Take(kInfo, format, arguments);
  va_end(arguments);
}

void Logger::Take(int level, const char* format, va_list arguments) {
  std::vector<char> text(kBufferSize);
  // vsnprintf cuts a longer text and still ends it with a NUL inside kBufferSize.
  std::vsnprintf(text.data(), text.size(), format, arguments);
  // Levels outside 1..4 are written without a prefix and are not counted, which also keeps the
  // index inside counts_.
  if (level >= kInfo && level <= kFatal) ++counts_[level];
  WriteLine(Prefix(level), text.data());
}

void Logger::WriteLine(const char* prefix, const char* text) {
  if (!file_) return;
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "[%Y-%m-%d %H:%M:%S]", &local);
  std::fprintf(file_, "%s %s%s\n", stamp, prefix, text);
  if (flushEachLine_) std::fflush(file_);
}

void Logger::Close() {
  if (!file_) return;
  const int problems = counts_[kWarning] + counts_[kError] + counts_[kFatal];
  // Example: with keepOnlyProblems_ set, two info messages and no problems give no summary, and a
  // file this logger created is removed; without the flag the same counts give a summary.
  const bool summary = (!keepOnlyProblems_ || problems >= 1) && (counts_[kInfo] > 0 || problems > 0);
  // The summary goes through Log, so it is written only when kInfo passes the threshold, and it
  // adds one to the info count before the file closes.
  if (summary)
    Log(kInfo, "一共发生了%d个致命错误，%d个一般错误，%d个警告！", counts_[kFatal], counts_[kError], counts_[kWarning]);
  std::fclose(file_);
  file_ = nullptr;
  if (!summary && !path_.empty()) std::remove(path_.c_str());
}

Logger& TheLogger() {
  static Logger logger;
  return logger;
}

}  // namespace zv
