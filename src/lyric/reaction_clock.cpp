#include "lyric/reaction_clock.h"

namespace zv {

double ReactionCompensatedClock::CurrentPosition() {
  const double position = clock_.CurrentPosition();
  if (reactionMs_ <= 0) return position;
  // The difference of two decimal values can fall a hair short of the hundredth that the tag
  // truncates to ([00:12.34] less 0.12 s must give [00:12.22]); a billionth of a second more
  // keeps it.
  const double compensated = position - reactionMs_ / 1000.0 * clock_.Rate() + 1e-9;
  return compensated > 0.0 ? compensated : 0.0;
}

}  // namespace zv
