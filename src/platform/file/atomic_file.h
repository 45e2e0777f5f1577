#pragma once
// Writing a file so that the old one survives any failure. The target is found through symbolic
// links (the link stays) and must be a regular file the user may write. The bytes go to a
// temporary file beside it, synced and renamed over the target only when complete; where the
// folder does not allow that, the file is rewritten in place after a backup of its old content
// (in_place_write.h). A device or FIFO, when the caller accepts one, is written into directly.
#include <cstdio>
#include <string>

#include "platform/file/save_target.h"
#include "platform/file/side_file.h"

namespace zv {

class AtomicFile {
 public:
  explicit AtomicFile(std::string path, AcceptedTarget accepted = AcceptedTarget::kRegularFile);
  // Collects the bytes in memory instead: Commit puts them into `bytes`, so what would be written
  // to a file can be had without one. Room for `expectedSize` bytes is made at once (room not
  // written costs nothing), sparing the copies of a string that grows.
  static AtomicFile InMemory(std::string& bytes, std::size_t expectedSize = 0) {
    return AtomicFile(&bytes, expectedSize);
  }
  // Writes into `stream`, already open (standard output), as the bytes come: nothing is held
  // back, and what was written stays written. Commit flushes the stream, which stays open.
  static AtomicFile IntoStream(std::FILE* stream) { return AtomicFile(stream); }
  ~AtomicFile();  // abandons the temporary file unless Commit succeeded
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Checks the target and creates the file to write; null when the target is refused or nothing
  // can be created.
  std::FILE* Open();
  // Flushes, syncs and puts the written bytes in place. False (and the target untouched) when
  // any write so far, the flush or the final step failed.
  bool Commit();
  // Gives up after a write of the caller's failed: the target stays as it was.
  void GiveUp();
  // Why Open, Commit or the caller's writes failed, in a few words (the C library's error text).
  const std::string& Failure() const { return failure_; }

 private:
  AtomicFile(std::string* memory, std::size_t expectedSize) : memory_(memory), memoryExpected_(expectedSize) {}
  explicit AtomicFile(std::FILE* stream) : given_(stream) {}
  bool OpenBeside();
  bool KeepOwnerAndMode(int fd) const;
  bool OpenForInPlace();
  bool OpenStream();
  bool OpenMemory();
  bool CommitMemory();
  bool CommitGiven();
  bool PutInPlace();
  void Abandon();

  std::string path_;
  AcceptedTarget accepted_;
  SaveTarget target_;
  SideFile side_;
  std::FILE* file_ = nullptr;
  std::string* memory_ = nullptr;  // the memory target, when there is one
  std::size_t memoryExpected_ = 0;
  std::string memoryWritten_;      // what the memory stream holds until Commit
  std::FILE* given_ = nullptr;     // the stream written into, when there is one; never closed here
  std::string failure_;
};

// Opens `file`, writes `bytes` and commits; false when anything failed.
bool WriteWhole(AtomicFile& file, const std::string& bytes);
// Writes `bytes` to `path` through an AtomicFile; false when anything failed.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);

// Reads the whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

}  // namespace zv
