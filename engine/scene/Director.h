// Runs the scenes: it changes them, gives them time and input, and draws them. A host calls it once a frame.
#pragma once

#include <vector>

#include "engine/graphics/GLView.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Layer.h"

namespace velmaroth {

class TransitionFade;

class Director final {
 public:
  static Director& getInstance();

  GLView* getGLView() const { return _view; }
  void setGLView(GLView* view) { _view = view; }
  /// The window as the game sees it, in points.
  Size getVisibleSize() const { return _view ? _view->getVisibleSize() : GLView::kDefaultFrame; }
  float getAnimationInterval() const { return _interval; }
  void setAnimationInterval(float seconds) { _interval = seconds; }

  /// During a fade this is the transition. Null before the first frame.
  Scene* getRunningScene() const { return _running; }
  bool isInTransition() const { return runningFade() != nullptr; }
  // A change of scene takes effect at the next frame.
  void runWithScene(Scene* scene) { replaceScene(scene); }
  void replaceScene(Scene* scene);
  void pushScene(Scene* scene);
  /// Goes back to the scene under the running one, or ends the game when there is none.
  void popScene();

  /// Asks the host to quit.
  void end() { _ended = true; }
  bool hasEnded() const { return _ended; }
  /// Stops time, and cancels the touches that are down.
  void stopAnimation();
  void startAnimation() { _animating = true; }
  bool isAnimating() const { return _animating; }

  // The host's side. Points are in world space. Nothing is delivered during a fade or while time stands still.
  bool takesInput() const;
  void handleTouch(TouchPhase phase, int finger, Vec2 point);
  void handleBackKey();
  /// Moves the game on by the time since the last frame. After a stall it moves on by one normal frame.
  void update(float seconds);
  /// Draws the running scene onto the window, and `overlay` over it.
  void draw(Node* overlay = nullptr);
  /// Draws, and reads the window's pixels back.
  RefPtr<Image> takeScreenshot();
  /// Lets go of every scene.
  void shutDown();

 private:
  struct Change {
    RefPtr<Scene> scene;
    bool keepsRunningScene = false;
  };

  TransitionFade* runningFade() const;
  void applyChange();
  void finishFade();
  void leave(Scene* scene);

  RefPtr<GLView> _view;
  float _interval = 1.f / 60;
  RefPtr<Scene> _running;
  std::vector<RefPtr<Scene>> _suspended;
  Change _change;
  bool _animating = true;
  bool _ended = false;
};

}  // namespace velmaroth
