#pragma once
// The process-wide diagnostic logger. It takes messages of a level at or above its threshold,
// counts them per level and writes them as time-stamped lines to its file; at close it writes a
// summary and removes a log that holds nothing worth keeping.
//
// It starts closed: threshold 5 (above every level), no file, so every message is dropped and
// the counters stay at zero. OpenFromEnvironment() opens it for a person who needs a diagnosis.
#include <cstdio>
#include <string>

namespace zv {

class Logger {
 public:
  enum Level { kInfo = 1, kWarning = 2, kError = 3, kFatal = 4 };
  // Longer formatted texts are cut to this buffer (its last byte ends the text).
  static constexpr std::size_t kBufferSize = 204800;

  Logger() = default;
  ~Logger() { Close(); }
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  // Opens `path` for appending (created when missing) with the given threshold; false when it
  // cannot be opened. At close the file is deleted only when this logger created it.
  bool Open(const std::string& path, int threshold, bool flushEachLine);
  // With ZVLRC_LOG=PATH in the environment: opens PATH with threshold 1, flushed on each line.
  void OpenFromEnvironment();
  void SetKeepOnlyProblems(bool keep) { keepOnlyProblems_ = keep; }

  // Takes the message when `level` ≥ the threshold: counts it and writes it with the level's
  // prefix ("信息：", "警告：", "错误：", "致命错误：", none for other levels).
  void Log(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
  // An information message, taken when the threshold is below 2.
  void Info(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Writes the summary when there is something to sum up, closes the file, and deletes a log
  // that got no summary. Runs at exit; later calls do nothing.
  void Close();

  int Threshold() const { return threshold_; }
  int InfoCount() const { return counts_[kInfo]; }
  int WarningCount() const { return counts_[kWarning]; }
  int ErrorCount() const { return counts_[kError]; }
  int FatalCount() const { return counts_[kFatal]; }

 private:
  void Take(int level, const char* format, va_list arguments);
  void WriteLine(const char* prefix, const char* text);

  int threshold_ = 5;
  std::string path_;  // the file to delete at close; empty when it existed before
  std::FILE* file_ = nullptr;
  bool flushEachLine_ = false;
  bool keepOnlyProblems_ = false;
  int counts_[5] = {};
};

// The one logger of the process.
Logger& TheLogger();

}  // namespace zv
