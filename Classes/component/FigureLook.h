// The base of the screens that show the heroine at full length, dressed in what the player has chosen.
#pragma once

#include "Classes/component/CharacterLook.h"

namespace velmaroth {

class FigureLook : public CharacterLook {
 public:
  virtual ~FigureLook() = default;

  static constexpr const char* kFigurePicture = "animation/dress/skeleton.png";  ///< the page of the figure's atlas

  /// Puts on item `number` of a category. A dress takes the place of top and bottom, and either of them the dress's;
  /// what is taken off goes back to the figure's own picture.
  virtual void changeClothes(const std::string& category, long number, bool /*unused*/ = true);
  /// Puts a hair style, colour, mix or highlight on a slot; true when there was such a picture.
  bool changeBoneSkin(const std::string& slot, const std::string& kind, long number);

  /// Makes the gently moving figure that the rules then dress, for the screen to place. Null when it does not load.
  SkeletonAnimation* createFigure();

  /// Hides whatever she wears only when it is chosen, the earrings aside, and puts on the painted face.
  void undress();
  void wearChosen(Names categories);
  void wearChosenHair();

 protected:
  static constexpr const char* kWardrobeRoot = "content/dress";

  /// Called when an item that is a single picture has gone on.
  virtual void onItemWorn(const std::string& /*slot*/) {}

 private:
  void putOnOwn(const std::string& slot);

  RefPtr<SkeletonAnimation> _figure;
  std::map<std::string, AtlasRegion, std::less<>> _ownOutfit;  ///< the pictures the figure comes with
  int _hairStyle = 1;
};

}  // namespace velmaroth
