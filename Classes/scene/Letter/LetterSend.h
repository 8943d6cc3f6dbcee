// The posting step: open the mailbox, drag the card in, close the lid and raise the flag.
#pragma once

#include "Classes/scene/Letter/LetterBaseLayer.h"
#include "engine/animation/SkeletonAnimation.h"

namespace velmaroth {

class LetterSend final : public LetterBaseLayer {
 public:
  static LetterSend* create() { return make<LetterSend>(); }
  /// What the step shows, for loading ahead.
  static std::vector<std::string> getPictures();
  bool init();

  void replaceView() override;
  void initElements() override;

  /// Hears the mailbox's lids and flags.
  void onUiClick(Widget& sender, TouchPhase type);
  /// Blinks the pointing hand where it is.
  void GuideAction();

 private:
  void addCard();
  void addDragDemonstration();
  void listenForDrags();

  void openLid();
  void dropCard();
  void closeLid();
  void raiseFlag();

  void pointAt(Vec2 designPoint);
  void swapViews(std::string_view from, std::string_view to) const;
  void setTouchable(std::string_view name, bool touchable) const;

  RefPtr<Sprite> _card;
  RefPtr<Sprite> _guideHand;
  RefPtr<SkeletonAnimation> _dragDemonstration;
  RefPtr<TouchListener> _drag;
};

}  // namespace velmaroth
