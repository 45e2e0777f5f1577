/*
 * Wraps one libmpv client handle. The constructor sets every option before mpv_initialize and
 * keeps the handle only when both succeed. A null handle_ therefore marks a failed session, and
 * every call then returns failure or a neutral value. Commands go as argument arrays or nodes,
 * properties are read and written as flags or doubles, and events are fetched without blocking.
 */
#include "platform/player/mpv_session.h"

#include <mpv/client.h>

#include <clocale>

namespace zv {
namespace {

bool ApplyOptions(mpv_handle* handle, AudioOutput output) {
  struct Option {
    const char* name;
    const char* value;
  };
  static const Option kCommon[] = {
      {"config", "no"},          {"load-scripts", "no"},        {"ytdl", "no"},
      {"terminal", "no"},        {"input-default-bindings", "no"}, {"input-vo-keyboard", "no"},
      {"vid", "no"},             {"audio-display", "no"},       {"idle", "yes"},
      {"keep-open", "yes"},      {"pause", "yes"},              {"volume", "50"},
      {"volume-max", "100"},     {"mute", "no"},                {"audio-fallback-to-null", "yes"},
      {"audio-client-name", "ZvLrcEditor"},
      // A slower or faster song keeps its pitch (the scaletempo filter).
      {"audio-pitch-correction", "yes"},
      // An exact seek decodes forward from where the demuxer lands; the ASF demuxer lands up to
      // a packet after the target unless asked for a point a second earlier.
      {"hr-seek-demuxer-offset", "1"},
  };
  for (const Option& option : kCommon) {
    if (mpv_set_option_string(handle, option.name, option.value) < 0) return false;
  }
  // Only the null outputs need more settings: kNull sets ao-null-untimed to no so playback keeps
  // real time, and kNullUntimed sets it to yes.
  if (output == AudioOutput::kDefault) return true;
  if (mpv_set_option_string(handle, "ao", "null") < 0) return false;
  const char* untimed = output == AudioOutput::kNullUntimed ? "yes" : "no";
  return mpv_set_option_string(handle, "ao-null-untimed", untimed) >= 0;
}

}  // namespace

MpvSession::MpvSession(AudioOutput output) {
  // libmpv parses and prints numbers with the C conventions and refuses any other LC_NUMERIC.
  std::setlocale(LC_NUMERIC, "C");
  mpv_handle* handle = mpv_create();
  if (!handle) return;
  if (!ApplyOptions(handle, output) || mpv_initialize(handle) < 0) {
    mpv_terminate_destroy(handle);
    return;
  }
  handle_ = handle;
}

MpvSession::~MpvSession() {
  if (!handle_) return;
  // Clearing the callback first means no wake-up can run while the handle is being destroyed or
  // afterwards.
  mpv_set_wakeup_callback(handle_, nullptr, nullptr);
  mpv_terminate_destroy(handle_);
}

void MpvSession::SetWakeupCallback(WakeupCallback callback, void* context) {
  if (handle_) mpv_set_wakeup_callback(handle_, callback, context);
}

mpv_event* MpvSession::NextEvent() {
  // Zero-initialised, so its event_id is MPV_EVENT_NONE and a failed session looks like one with
  // no events waiting.
  static mpv_event none{};
  return handle_ ? mpv_wait_event(handle_, 0) : &none;
}

std::int64_t MpvSession::LoadFile(const std::string& path) {
  if (!handle_) return -1;
  const char* args[] = {"loadfile", path.c_str(), "replace", nullptr};
  mpv_node result;
  // Only a successful call fills result and must free it, so a failure returns before result is
  // touched.
  if (mpv_command_ret(handle_, args, &result) < 0) return -1;
  std::int64_t id = -1;
  if (result.format == MPV_FORMAT_NODE_MAP) {
    for (int i = 0; i < result.u.list->num; ++i) {
      const mpv_node& value = result.u.list->values[i];
      // Of all the keys in the map, only an integer playlist_entry_id is used. Without it the id
      // stays -1.
      if (std::string(result.u.list->keys[i]) == "playlist_entry_id" && value.format == MPV_FORMAT_INT64) {
        id = value.u.int64;
      }
    }
  }
  mpv_free_node_contents(&result);
  return id;
}

bool MpvSession::SeekTo(double seconds) {
  if (!handle_) return false;
  // The target goes as a number node, so no text formatting of the double is involved.
  mpv_node args[3];
  args[0].format = MPV_FORMAT_STRING;
  args[0].u.string = const_cast<char*>("seek");
  args[1].format = MPV_FORMAT_DOUBLE;
  args[1].u.double_ = seconds;
  args[2].format = MPV_FORMAT_STRING;
  // "absolute+exact" seeks to the given time counted from the start of the file, decoded precisely
  // rather than to the nearest keyframe.
  args[2].u.string = const_cast<char*>("absolute+exact");
  // The list has no keys, which makes the node an array.
  mpv_node_list list{3, args, nullptr};
  mpv_node command;
  command.format = MPV_FORMAT_NODE_ARRAY;
  command.u.list = &list;
  return mpv_command_node(handle_, &command, nullptr) >= 0;
}

bool MpvSession::ObserveFlag(const char* name) {
  return handle_ && mpv_observe_property(handle_, 0, name, MPV_FORMAT_FLAG) >= 0;
}

bool MpvSession::GetFlag(const char* name, bool& value) {
  int flag = 0;
  if (!handle_ || mpv_get_property(handle_, name, MPV_FORMAT_FLAG, &flag) < 0) return false;
  value = flag != 0;
  return true;
}

bool MpvSession::SetFlag(const char* name, bool value) {
  int flag = value ? 1 : 0;
  return handle_ && mpv_set_property(handle_, name, MPV_FORMAT_FLAG, &flag) >= 0;
}

bool MpvSession::GetDouble(const char* name, double& value) {
  return handle_ && mpv_get_property(handle_, name, MPV_FORMAT_DOUBLE, &value) >= 0;
}

bool MpvSession::SetDouble(const char* name, double value) {
  return handle_ && mpv_set_property(handle_, name, MPV_FORMAT_DOUBLE, &value) >= 0;
}

}  // namespace zv
