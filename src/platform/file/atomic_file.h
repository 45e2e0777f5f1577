#pragma once
// Writing a file so that the old one survives any failure: the bytes go to a temporary file
// beside the target, which is flushed to disk and renamed over the target only when complete.
#include <cstdio>
#include <string>

namespace zv {

class AtomicFile {
 public:
  explicit AtomicFile(std::string path);
  ~AtomicFile();  // abandons the temporary file unless Commit succeeded
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file; null when it cannot be created.
  std::FILE* Open();
  // Flushes, syncs and renames the temporary file over the target. False (and the target
  // untouched) when any write so far, the flush or the rename failed.
  bool Commit();

 private:
  void Abandon();

  std::string path_;
  std::string tempPath_;
  std::FILE* file_ = nullptr;
};

// Writes `bytes` to `path` through an AtomicFile; false when anything failed.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);

// Reads the whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

}  // namespace zv
