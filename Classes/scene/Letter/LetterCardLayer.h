// What the card's front and back steps share: a card of their own, and a bar of tabs that can be folded away.
#pragma once

#include "Classes/component/Decorator.h"
#include "Classes/scene/Letter/Letter.h"
#include "Classes/scene/Letter/LetterBaseLayer.h"

namespace velmaroth {

class LetterCardLayer : public LetterBaseLayer, public Decorator {
 public:
  void initElements() override;
  /// False when there can be no card.
  virtual bool initModel();

 protected:
  explicit LetterCardLayer(std::span<const char* const> tabs);

  bool initCardStep(LetterStepType step);
  virtual ItemPanelStyle getPanelStyle() { return {}; }
  void onFirstEnter() override { raiseTabs(); }

  Letter& getCard() const { return *_card; }

 private:
  RefPtr<Letter> _card;
};

}  // namespace velmaroth
