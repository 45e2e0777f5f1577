/*
 * Saves bytes so that the old target survives any failure. Open asks ChooseSaveTarget how the
 * target may be written, then opens one of three streams: a side file beside the target, an
 * unnamed temporary file for an in-place rewrite, or the device or FIFO itself. Memory objects and
 * given-stream objects skip that choice. The caller writes into the returned stream and ends with
 * Commit, or with GiveUp after a failed write. Commit finishes according to target_.method, and
 * Abandon (run by the destructor, by each Open and after Commit) closes what is left and unlinks
 * any side file not yet renamed.
 */
#include "platform/file/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file/in_place_write.h"

namespace zv {
namespace {

// umask has no read-only form, so the mask is read by setting it and putting it back; with a mask
// of 022 a new file gets 0666 & ~022 = 0644, as a plain create would give it.
mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

AtomicFile::AtomicFile(std::string path, AcceptedTarget accepted) : path_(std::move(path)), accepted_(accepted) {}

AtomicFile::~AtomicFile() { Abandon(); }

std::FILE* AtomicFile::Open() {
  // Closes whatever a previous Open left, so the same object may be opened again.
  Abandon();
  failure_.clear();
  if (memory_) return OpenMemory() ? file_ : nullptr;
  if (given_) return file_ = given_;
  target_ = ChooseSaveTarget(path_, accepted_);
  bool opened = false;
  switch (target_.method) {
    case SaveMethod::kRefused:
      failure_ = target_.failure;
      break;
    case SaveMethod::kReplace:
      // OpenBeside switches target_.method to kWriteInPlace only when the owner or mode of an
      // existing target could not be copied; only then is the in-place route tried. Any other
      // failure ends the open.
      opened = OpenBeside() || (target_.method == SaveMethod::kWriteInPlace && OpenForInPlace());
      break;
    case SaveMethod::kWriteInPlace:
      opened = OpenForInPlace();
      break;
    case SaveMethod::kStream:
      opened = OpenStream();
      break;
  }
  if (!opened) return nullptr;
  // A first route that failed may have set failure_ before the fallback succeeded.
  failure_.clear();
  return file_;
}

// The replacement gets the target's owner and mode. When the owner cannot be given (only root
// may give a file away), the method falls back to rewriting in place, which keeps both.
bool AtomicFile::OpenBeside() {
  RemoveLeftoverSideFiles(target_.folder);
  if (!CreateSideFile(target_.folder, side_)) {
    failure_ = "cannot create a temporary file in " + target_.folder + ": " + ErrorText(errno);
    return false;
  }
  if (!KeepOwnerAndMode(side_.fd)) {
    failure_ = ErrorText(errno);
    DiscardSideFile(side_);
    // A missing target has no owner to keep, so only an existing one falls back.
    if (target_.exists) target_.method = SaveMethod::kWriteInPlace;
    return false;
  }
  // From here the stream owns side_.fd, and closing the stream closes it.
  file_ = fdopen(side_.fd, "wb");
  if (!file_) {
    failure_ = ErrorText(errno);
    DiscardSideFile(side_);
  }
  return file_ != nullptr;
}

bool AtomicFile::KeepOwnerAndMode(int fd) const {
  if (!target_.exists) return fchmod(fd, NewFileMode()) == 0;
  struct stat created {};
  if (fstat(fd, &created) != 0) return false;
  const struct stat& old = target_.status;
  // fchown is skipped when owner and group already match, so a user who owns the target never
  // needs the right to give files away.
  if ((created.st_uid != old.st_uid || created.st_gid != old.st_gid) && fchown(fd, old.st_uid, old.st_gid) != 0)
    return false;
  // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
  // bits of st_mode.
  return fchmod(fd, old.st_mode & 07777) == 0;
}

// The new bytes are collected in an unnamed file first, so the target is touched only once they
// are complete.
bool AtomicFile::OpenForInPlace() {
  file_ = std::tmpfile();
  if (!file_) failure_ = "cannot create a temporary file: " + ErrorText(errno);
  return file_ != nullptr;
}

bool AtomicFile::OpenStream() {
  int fd = open(target_.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0) file_ = fdopen(fd, "wb");
  if (file_) return true;
  failure_ = ErrorText(errno);
  if (fd >= 0) close(fd);
  return false;
}

bool AtomicFile::OpenMemory() {
  // The stream appends straight to a string of its own, which becomes the target on Commit: no
  // copy of the whole, however large it grows.
  cookie_io_functions_t appending{};
  appending.write = [](void* cookie, const char* bytes, std::size_t size) -> ssize_t {
    try {
      static_cast<std::string*>(cookie)->append(bytes, size);
      return static_cast<ssize_t>(size);
    } catch (...) {
      // A throwing append becomes a failed write, which sets the stream's error flag that
      // CommitMemory checks.
      errno = ENOMEM;
      return -1;
    }
  };
  memoryWritten_.clear();
  memoryWritten_.reserve(memoryExpected_);
  file_ = fopencookie(&memoryWritten_, "w", appending);
  if (!file_) {
    failure_ = ErrorText(errno);
    return false;
  }
  // Unbuffered: what is written goes straight into the string, not through a buffer first.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  return true;
}

bool AtomicFile::CommitMemory() {
  const bool written = !std::ferror(file_);
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  const bool ok = written && closed;
  // After the swap, memoryWritten_ holds the caller's old string, which Abandon then frees.
  if (ok) memory_->swap(memoryWritten_);
  else failure_ = ErrorText(errno ? errno : ENOMEM);
  Abandon();
  return ok;
}

bool AtomicFile::Commit() {
  if (!file_) return false;
  if (memory_) return CommitMemory();
  if (given_) return CommitGiven();
  bool ok = !std::ferror(file_) && std::fflush(file_) == 0;
  switch (target_.method) {
    case SaveMethod::kReplace:
      // The data is synced before the rename, so the target name is switched to the new file only
      // after its bytes are synced.
      ok = ok && fsync(fileno(file_)) == 0 && RenameSideFileOver(side_, target_.folder, target_.path);
      break;
    case SaveMethod::kWriteInPlace:
      // RewriteInPlace reads the unnamed file through its descriptor, so the fflush above has to
      // come first. This path returns here and skips the close below, because PutInPlace's Abandon
      // closes the stream.
      if (ok) return PutInPlace();
      break;
    default:
      break;
  }
  if (!ok) failure_ = ErrorText(errno ? errno : EIO);
  int closed = std::fclose(file_);
  file_ = nullptr;
  side_.fd = -1;  // closed with the stream
  if (ok && closed != 0) {
    ok = false;
    failure_ = ErrorText(errno);
  }
  // After a successful rename side_.name is empty, so Abandon removes nothing; after a failed
  // rename it unlinks the side file.
  Abandon();
  return ok;
}

bool AtomicFile::CommitGiven() {
  const bool ok = !std::ferror(file_) && std::fflush(file_) == 0;
  if (!ok) failure_ = ErrorText(errno ? errno : EIO);
  file_ = nullptr;
  return ok;
}

bool AtomicFile::PutInPlace() {
  bool ok = RewriteInPlace(target_.path, fileno(file_), failure_);
  Abandon();
  return ok;
}

void AtomicFile::GiveUp() {
  failure_ = ErrorText(errno ? errno : EIO);
  Abandon();
}

void AtomicFile::Abandon() {
  if (file_ == given_) file_ = nullptr;
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
    side_.fd = -1;
  }
  // Swapping with an empty string frees the buffer, which clear alone would keep.
  std::string().swap(memoryWritten_);
  DiscardSideFile(side_);
}

bool WriteWhole(AtomicFile& file, const std::string& bytes) {
  std::FILE* out = file.Open();
  if (!out) return false;
  // Empty input writes nothing but still commits, so the target ends up empty.
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
    file.GiveUp();
    return false;
  }
  return file.Commit();
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
  AtomicFile file(path);
  return WriteWhole(file, bytes);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  std::string data;
  char chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0) data.append(chunk, n);
  // The read loop stops on end of file and on error alike; ferror tells the two apart, and `bytes`
  // changes only on success.
  bool ok = !std::ferror(in);
  std::fclose(in);
  if (ok) bytes.swap(data);
  return ok;
}

}  // namespace zv
