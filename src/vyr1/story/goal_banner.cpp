#include "vyr1/story/goal_banner.h"

#include "common/sound_players.h"
#include "platform/ui/label.h"
#include "vyr1/story/message.h"
#include "vyr1/story/terminal.h"
#include "vyr1/story/tutorial.h"
#include "vyr1/story/window_closing.h"

namespace VYR1 {
namespace {

constexpr float secondsShown = 4;

// Pixels a step, by the distance from the shown position.
struct Pace {
  float near, midway, far;

  float at(float distance) const { return distance < 20 ? near : distance < 70 ? midway : far; }
};

constexpr Pace paceIn{6, 8, 10}, paceOut{4, 5, 7};

// A title that takes two lines breaks after a particle near its middle, where a reader pauses anyway: left to
// the width, a Japanese one broke inside a word. An English one breaks between words as it is.
std::string brokenAtAParticle(const std::string& text) {
  const float middle = static_cast<float>(text.size()) / 2;
  const auto nearer = [middle](size_t a, size_t b) {
    return std::abs(static_cast<float>(a) - middle) < std::abs(static_cast<float>(b) - middle);
  };
  size_t best = std::string::npos;
  for (const std::string_view particle : {"を", "の", "に"}) {
    for (size_t at = text.find(particle); at != std::string::npos; at = text.find(particle, at + 1)) {
      const size_t end = at + particle.size();
      if (end < text.size() && (best == std::string::npos || nearer(end, best))) best = end;
    }
  }
  return best == std::string::npos ? text : text.substr(0, best) + "\n" + text.substr(best);
}

// Only the field has the story's messages and the tutorial's large title, both over the banner's place.
bool placeTaken() {
  return windowCovers() || (Message::instance && Message::instance->showing()) ||
         (Tutorial::instance && Tutorial::instance->titlePasses());
}

}  // namespace

void Goal::visibleAlert(int id) {
  setSE::SE(setSE::Goal);
  if (placeTaken()) {
    waiting = id;
    makeWay();
  } else {
    show(id);
  }
}

void Goal::show(int id) {
  waiting = nothingWaits;
  showing = id;
  if (const goaldata* goal = tanmatu::findGoal(id)) {
    title->text = goal->title;
    if (title->block().lines > 1) title->text = brokenAtAParticle(goal->title);
    hosoku->text = goal->detailWithoutProgress();
  }
  _alertmode = Mode::SlidingIn;
  _alertBackFlag = false;
}

void Goal::hideAlert() {
  if (!_alertBackFlag) _alertmode = Mode::SlidingOut;
}

void Goal::visibleGoalList() {
  // The inside of the ship has no message window, and nothing there needs closing.
  if (Message::instance) {
    dismissDialogs();
    if (Message::instance->showing()) return;
  }
  _alertBackFlag = true;
  _alertmode = Mode::SlidingOut;
  tanmatu::rewardwindowflag = true;
  tanmatu::instance->self();
}

void Goal::update() {
  if (placeTaken()) {
    makeWay();
  } else if (waiting != nothingWaits) {
    show(waiting);
  }
  if (_alertmode == Mode::SlidingIn) slideIn(alert->localPosition.y);
  if (_alertmode == Mode::SlidingOut) slideOut(alert->localPosition.y);
}

void Goal::makeWay() {
  if (_alertmode != Mode::SlidingIn && _alertmode != Mode::Shown) return;
  if (waiting == nothingWaits) waiting = showing;  // unless a newer goal waits, this one comes back
  cancelCalls();
  _alertmode = Mode::SlidingOut;
}

void Goal::slideIn(float& y) {
  y -= paceIn.at(y - _alertEndPos);
  if (y >= _alertEndPos) return;
  y = _alertEndPos;
  _alertmode = Mode::Shown;
  after(secondsShown, [this] { hideAlert(); });
}

void Goal::slideOut(float& y) {
  y += paceOut.at(y - _alertEndPos);
  if (y <= _alertStartPos) return;
  y = _alertStartPos;
  _alertmode = Mode::Hidden;
}

}  // namespace VYR1
