#pragma once
// What the player tests share: the Qt application that drains libmpv's events and runs the
// poll timer, the generated test songs, and waiting on the event loop.
#include <functional>
#include <string>

namespace zv::test {

// Length of the generated songs (tools/make_test_songs).
constexpr double kSongSeconds = 8.5;

// Creates the process's QCoreApplication on first use.
void EnsureApplication();

// Full path of a generated song: "tone.mp3" or "tone.wma".
std::string SongPath(const std::string& name);

// Runs the event loop until `done` holds (true) or `timeoutMs` passed (false).
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Runs the event loop for `ms` milliseconds.
void RunEventsFor(int ms);

}  // namespace zv::test
