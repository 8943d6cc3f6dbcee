// What the steps that decorate a garment or a card have in common: tabs over an item panel, stickers, pens and a
// hinting hand. The step inherits this beside its step base, and supplies `itemClick`.
#pragma once

#include <optional>

#include "Classes/GameData.h"
#include "Classes/component/HandHint.h"
#include "Classes/component/ItemPanel.h"
#include "Classes/component/Photographer.h"
#include "Classes/component/StepLayer.h"
#include "Classes/sprites/NailDecoSprite.h"
#include "framework/paint/ScribbleNode.h"

namespace velmaroth {

class Decorator : public ItemPanel, public Photographer {
 public:
  std::string getDressRootPath() const final { return _setup.root; }

  /// Builds the parked panel, and makes the layout's check boxes its tabs.
  void initUI();
  /// Makes the model's outline the area that stickers must stay on.
  void initMaskImage() const { StickerMask::write(_model); }

  /// Opens or closes the tab's category, and reports the step as finished once every tab has been tried.
  virtual void onUiClick(CheckBox& sender, CheckBox::EventType type);
  /// Sounds a change of the model's looks. A step that overrides this also makes the change.
  virtual void changeClothes(const std::string& category, long item, bool unused);
  /// One burst of sparkles.
  void playParticleSystem(Vec2 worldPoint) const;

 protected:
  struct Setup {
    const char* root;  ///< holds a folder for each tab
    std::span<const char* const> tabs;
    const char* tabSound;
    PhotoStyle photoStyle;
  };

  static constexpr const char* kPickSound = "sound/tool/select7.mp3";
  static constexpr int kStickerZ = 800;
  /// The paint item that wipes the canvas. The pens follow it.
  static constexpr long kWipeItem = 1;

  Decorator(StepLayer& step, const Setup& setup)
      : ItemPanel(kStepLacksAdapter), Photographer(step, setup.photoStyle), _step(step), _setup(setup) {}

  /// Puts the thing to decorate on the step's content layer.
  void placeModel(Node& model, Vec2 designPoint, int z);
  std::string pictureOf(const std::string& category, long item) const;

  /// Adds a sticker that can be turned but not resized to the model, with a sparkle. `offset` counts from the model's
  /// centre.
  void putOnModel(GestureSprite& sticker, Vec2 offset = {}, int z = kStickerZ) const;
  /// The same for a new sticker that goes when it is dropped off the model. Null when the picture does not load.
  NailDecoSprite* placeSticker(const std::string& picture, Vec2 offset = {}, int z = kStickerZ) const;

  /// Wipes the canvas or gives it a pen's colour. False, and nothing done, for an item after the last pen.
  static bool pickPen(ScribbleShapeNode& canvas, long item);

  void initHandHint();
  /// Lets the hand rub over the model for a moment.
  void showHandHint() const;

 private:
  StepLayer& _step;
  Setup _setup;
  WeakPtr<Node> _model;
  std::optional<HandHint> _handMotion;
};

}  // namespace velmaroth
