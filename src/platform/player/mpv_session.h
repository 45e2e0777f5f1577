#pragma once
// One libmpv handle set up as the editor's audio engine: no video, no terminal, no input
// bindings, idle with the file kept open at its end, and audio through the chosen output.
// The handle is created and initialised in the constructor and torn down in the destructor,
// its wake-up callback cleared first.
#include <cstdint>
#include <string>

struct mpv_handle;
struct mpv_event;

namespace zv {

enum class AudioOutput {
  kDefault,      // the system's default output, falling back to the null output without sound
  kNull,         // the null output, clocked in real time
  kNullUntimed,  // the null output as fast as decoding goes (tests)
};

class MpvSession {
 public:
  using WakeupCallback = void (*)(void* context);

  explicit MpvSession(AudioOutput output);
  ~MpvSession();
  MpvSession(const MpvSession&) = delete;
  MpvSession& operator=(const MpvSession&) = delete;

  // False when libmpv could not be created or initialised; every call below then fails.
  bool IsReady() const { return handle_ != nullptr; }

  // Called on a libmpv thread whenever events are waiting; it must only hand work over to
  // another thread. Null clears it; once cleared, no call is in progress or follows.
  void SetWakeupCallback(WakeupCallback callback, void* context);
  // The next waiting event without blocking; its id is MPV_EVENT_NONE when there is none.
  mpv_event* NextEvent();

  // Replaces whatever is loaded with `path`; the playlist entry id of the new file, or -1.
  std::int64_t LoadFile(const std::string& path);
  bool SeekTo(double seconds);
  bool ObserveFlag(const char* name);

  bool GetFlag(const char* name, bool& value);
  bool SetFlag(const char* name, bool value);
  bool GetDouble(const char* name, double& value);
  bool SetDouble(const char* name, double value);

 private:
  mpv_handle* handle_ = nullptr;
};

}  // namespace zv
