// An activity that shows one step at a time under the button bar, and slides on to the following one.
#pragma once

#include "Classes/component/StepLayer.h"
#include "Classes/component/UIButtonLayer.h"

namespace velmaroth {

class StepScene : public StudioLayer {
 public:
  ~StepScene() override;

  /// Hears the bar's next and camera buttons.
  void uiTouchClick(Widget& sender, TouchPhase type);
  /// Tells a step that it has slid into place; any other node is ignored.
  static void translateFinish(Node* layer);
  /// The newest step, also while it is still sliding in.
  StepLayer* getCurrentLayer() const { return _current; }

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  bool onBackKeyDown() override;

 protected:
  struct Theme {
    const char* background;
    const char* guideVoice;
    const char* screenName;
    const char* music;
  };

  /// Builds the background and the bar, with the next button shown and the camera hidden.
  bool initWithTheme(const Theme& theme);
  /// False for a null step.
  bool showFirstStep(StepLayer* step);
  /// `next` pushes `current` out to the left. A null `next` gives false and changes nothing.
  bool slide(Node* current, StepLayer* next);
  bool isSliding() const;

  /// Whether a press of the next button counts just now.
  virtual bool acceptsNext() const { return !isSliding(); }
  /// The next button was pressed; it has sounded and is hidden. `current` is the oldest step on the stage.
  virtual void leaveStep(Node* current) = 0;
  /// The newest step has slid into place.
  virtual void stepArrived() {}

  Button& getNextButton() const { return *_bar->getNextButton(); }
  Button& getCameraButton() const { return *_bar->getCameraButton(); }

 private:
  void addStep(StepLayer& step);
  void pressNext();

  Theme _theme{};
  bool _firstEnter = true;
  RefPtr<UIButtonLayer> _bar;
  WeakPtr<StepLayer> _current;
};

}  // namespace velmaroth
