// Turns the mouse and a touch screen into the fingers that the game knows. Points are in world space.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/input/Touch.h"

namespace velmaroth::desktop {

struct TouchEvent {
  TouchPhase phase;
  int finger;
  Vec2 point;
  bool operator==(const TouchEvent&) const = default;
};

class Fingers final {
 public:
  /// How far from the first finger the mouse's second one goes down.
  static constexpr float kSecondFingerGap = 80;

  /// No finger goes down outside the screen, and none moves off it.
  explicit Fingers(Size screen) : _screen{{}, screen} {}

  /// The button as the window system reports it.
  void pressButton(Vec2 point);
  void movePointer(Vec2 point);
  void releaseButton();
  /// The window system delivered a press of the button to the window; this is told before the press is reported, if
  /// it is. It reports that press next, unless it still takes the button to be held for a release that it missed: then
  /// the press is made here, and the reported release ends it. A host that learns of the presses delivered needs to
  /// feel nothing and to make up no other press.
  void deliverPress(Vec2 point);
  bool isButtonDown() const { return _down.contains(kFirst); }
  /// The window system will leave out the next press of the button and report only its release: so it does when it
  /// missed the last release, as it still takes the button to be held.
  void setNextPressUnreported() {
    _nextPressUnreported = true;
    _pressElsewhere = false;
  }
  bool isNextPressUnreported() const { return _nextPressUnreported; }
  /// While a press may go unreported, and while the finger of one that did is down, the host feels the button in each
  /// frame.
  bool isButtonToBeFelt() const { return _nextPressUnreported || _pressMadeUp; }
  /// How the button stands as felt, rather than as reported, and where the pointer is in the world if it is over this
  /// window. A press that goes unreported is made up where it is first felt over the window, once, and makes a finger
  /// only where a reported one would. That finger ends as soon as the button is felt up, for the release may not be
  /// reported either: the window manager takes both halves of a press that it wants, but not the button's state. A
  /// press first felt elsewhere was made on another window, and makes no finger, not even as the pointer carries it
  /// over this one or its release is reported here. Nor does one felt while the touch screen is touched, as that
  /// moves the pointer too; one felt just before a finger of the screen is reported was that finger, and is cancelled.
  void feelButton(bool held, std::optional<Vec2> pointer);
  /// During a drag, leaves the finger where it is and gives the pointer a second one beside it.
  void addSecondFinger();
  /// The pointer takes up the first finger again, from where that was left.
  void liftSecondFinger();

  /// While the window is hidden no finger goes down, not even for a press that came before it was hidden and is
  /// handed over after, and those that are down are cancelled.
  void setHidden(bool hidden);
  /// One event of the touch screen's finger `id`.
  void touch(TouchPhase phase, std::int64_t id, Vec2 point);
  void cancelAll();

  /// What to deliver in this frame. It holds at most one move of each finger, since the game counts moves.
  std::vector<TouchEvent> takeFrame();

 private:
  enum class Source { Mouse, MouseSecond, Screen };
  using Key = std::pair<Source, std::int64_t>;
  struct Finger {
    int number;
    Vec2 point;
  };
  static constexpr Key kFirst{Source::Mouse, 0};
  static constexpr Key kSecond{Source::MouseSecond, 0};

  void beginButton(Vec2 point);
  void begin(Key key, Vec2 point);
  void move(Key key, Vec2 point);
  void finish(Key key, TouchPhase phase);
  void finishButton(TouchPhase phase);
  bool isScreenTouched() const;
  Vec2 keepOnScreen(Vec2 point) const;

  Rect _screen;
  std::map<Key, Finger> _down;
  std::deque<TouchEvent> _waiting;
  Vec2 _pointer;
  Vec2 _grip;                  ///< from the pointer to the finger that it moves
  bool _reportedHeld = false;  ///< the window system takes the button to be held until it reports a release
  bool _nextPressUnreported = false;
  bool _pressElsewhere = false;  ///< the button, unreported, has been held since it was felt away from this window
  bool _pressMadeUp = false;     ///< the first finger is down for a press that was felt, not reported
  bool _hidden = false;
};

}  // namespace velmaroth::desktop
