#pragma once
// For the length of a scope, file permissions bind the calling thread as they bind an ordinary
// user: a thread running as root sets aside the capabilities that let it read and write any file
// (they stay permitted and come back at the end). A thread of an ordinary user is bound already.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zv::test {

class OrdinaryFileAccess {
 public:
  OrdinaryFileAccess() {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    bound_ = syscall(SYS_capset, &header_, reduced) == 0;
    restore_ = bound_;
  }
  ~OrdinaryFileAccess() {
    if (restore_) syscall(SYS_capset, &header_, saved_);
  }
  OrdinaryFileAccess(const OrdinaryFileAccess&) = delete;
  OrdinaryFileAccess& operator=(const OrdinaryFileAccess&) = delete;

  // False when the capabilities could not be set aside (the check cannot run here).
  bool Bound() const { return bound_; }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
  bool bound_ = false;
  bool restore_ = false;
};

}  // namespace zv::test
