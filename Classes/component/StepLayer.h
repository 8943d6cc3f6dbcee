// One step of an activity that is played in steps: its layout, its voices and its report that the player may go on.
#pragma once

#include "Classes/component/VoiceGate.h"
#include "framework/layers/StudioLayer.h"

namespace velmaroth {

class StepLayer : public StudioLayer {
 public:
  /// The usual `delay` of a line of praise.
  static constexpr float kPraiseSeconds = 2.5f;
  static constexpr const char* kNextSound = "sound/ui/button_next.mp3";

  ~StepLayer() override;
  void onEnter() override;

  /// Adjusts the layout, which several steps may share. Called before `initElements`.
  virtual void replaceView() {}
  virtual void initElements() {}
  /// Called when the step has slid into place.
  virtual void onTranslateFinish() {}
  /// Called by the scene's camera button.
  virtual void takePhoto() {}

  /// Calls the finish-step delegate, if there is one.
  virtual void stepFinish() = 0;
  /// As `stepFinish`, and drops the delegate, so that a step reports itself only once.
  virtual void finishOnce() = 0;

  // These two share one gate: a line of either kind keeps both silent for `delay` seconds.
  void playRandomModelSound(float delay);
  void playRandomModelWowSound(float delay);
  /// Plays one of the files, at most once in four seconds, whatever the other two do.
  void playModelSoundByRandom(const VoiceList& files);

  // No screen uses these four.
  static bool isGuideShown() { return false; }
  void changeBasketDress(int kind, int style, int color);
  static void changeBasketMaterial(int /*material*/) {}
  static Layer* getTailorSceneUILayer() { return nullptr; }

 protected:
  /// Called when the step comes on the stage for the first time.
  virtual void onFirstEnter() {}
  /// The line that steps open with.
  static void announceStep();
  void raiseTabs() { getActionTimeLine().play("box_in"); }

  Node* getOwningScene() const { return _scene; }
  void setOwningScene(Node* scene) { _scene = scene; }

  void drawSubtree(Renderer& renderer, const DrawState& state) override;

 private:
  WeakPtr<Node> _scene;
  bool _firstEnter = true;
  VoiceGate _praiseGate{*this};
  VoiceGate _listGate{*this};
};

/// A step that knows which of its activity's steps it is. `StepType` is an enum with a member `None`.
template <class StepType>
class NumberedStepLayer : public StepLayer {
 public:
  using FinishStepDelegate = std::function<void(Ref*, StepType)>;

  FinishStepDelegate getFinshStepDelegate() const { return _delegate; }
  void setFinshStepDelegate(FinishStepDelegate delegate) { _delegate = std::move(delegate); }

  void stepFinish() final {
    if (const FinishStepDelegate delegate = _delegate) delegate(this, _type);
  }
  void finishOnce() final {
    if (const FinishStepDelegate delegate = std::exchange(_delegate, nullptr)) delegate(this, _type);
  }

 protected:
  /// Loads the layout, takes the type, then calls `replaceView` and `initElements`.
  bool initStep(const std::string& layout, StepType type) {
    if (!initWithCSBFile(layout)) return false;
    _type = type;
    replaceView();
    initElements();
    return true;
  }

  StepType getStepType() const { return _type; }
  void setStepType(StepType type) { _type = type; }

 private:
  StepType _type = StepType::None;
  FinishStepDelegate _delegate;
};

/// For the destructor of a screen: empties it, and drops the textures that nothing else uses.
void releasePictures(StudioLayer& screen);

}  // namespace velmaroth
