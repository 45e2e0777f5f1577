// lyric_inbox ADDRESS PORT FOLDER [MAX_BODY_BYTES]: serves POST /music.qx on the address and port
// (0 picks a free one) and keeps every uploaded lyric as a file in FOLDER, until SIGINT or SIGTERM.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "lyric_inbox/lyric_inbox.h"

int main(int argc, char** argv) {
  if (argc < 4 || argc > 5) {
    std::fprintf(stderr, "usage: %s ADDRESS PORT FOLDER [MAX_BODY_BYTES]\n", argv[0]);
    return 2;
  }
  const std::string address = argv[1];
  const int port = std::atoi(argv[2]);
  const std::size_t maxBody = argc == 5 ? std::strtoull(argv[4], nullptr, 10) : zv::LyricInbox::kDefaultMaxBodyBytes;

  // The signals are taken by a thread of their own, which stops the server in an orderly way.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  zv::LyricInbox inbox(argv[3], maxBody);
  const int bound = inbox.Bind(address, port);
  if (bound < 0) {
    std::fprintf(stderr, "lyric_inbox: cannot listen on %s port %s\n", address.c_str(), argv[2]);
    return 1;
  }
  std::printf("lyric_inbox: listening on http://%s:%d/music.qx, storing in %s\n", address.c_str(), bound, argv[3]);
  std::fflush(stdout);

  std::thread stopper([&inbox, &stopSignals] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    inbox.Stop();
  });
  const bool served = inbox.Serve();
  if (!served) kill(getpid(), SIGTERM);  // lets the stopper thread end
  stopper.join();
  return served ? 0 : 1;
}
