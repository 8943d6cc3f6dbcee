/*
 * Dresses the full-length figure in the player's stored choices through the rules it inherits.
 * createFigure comes first and notes the figure's own clothes, undress then clears the optional
 * slots, and wearChosen and wearChosenHair put the choices on.
 */
#include "Classes/component/FigureLook.h"

#include <array>

#include "Classes/GameData.h"

namespace velmaroth {
namespace {

/// The clothes that take each other's place.
constexpr std::array kOutfit{"top", "bottom", "dress"};

}  // namespace

SkeletonAnimation* FigureLook::createFigure() {
  _figure = SkeletonAnimation::create("animation/dress/skeleton.json", "animation/dress/skeleton.atlas");
  if (!_figure) return nullptr;
  _figure->addAnimation(0, "animations", Loop::Yes);
  for (const char* slot : kOutfit) {
    // Kept as a copy, so that putOnOwn can write it back whatever the attachment shows by then.
    if (const Slot* own = _figure->findSlot(slot); own && own->attachment) _ownOutfit[slot] = own->attachment->region;
  }
  return _figure;
}

void FigureLook::undress() {
  // Hides "make" before the painted face is put on, which shows that slot again; the other way
  // round the face would vanish.
  hideSlots(_figure, {"dress", "sock", "coat", "necklace", "headwear", "tiaoran_1", "tiaoran_2", "hair_2", "make"});
  wearPaintedFace(_figure);
}

void FigureLook::wearChosen(Names categories) {
  forEachChosen(categories, [this](const std::string& category, long number) { changeClothes(category, number); });
}

void FigureLook::wearChosenHair() {
  const GameData& data = *GameData::getInstance();
  // Set before the calls below, since changeBoneSkin passes it on as the style to be coloured.
  _hairStyle = data.getHairStyle();
  // A colour goes on the style's own pictures, which need not be put on first. What a short style hides, the
  // undressing has hidden.
  if (_hairStyle > 1 && data.getHairPureColor() <= 0) changeBoneSkin("hair_1", "style", _hairStyle);
  if (data.getHairPureColor() > 0) changeBoneSkin("hair_1", "pure", data.getHairPureColor());
  // Mix and pure colour share "hair_1", so with both chosen the mix, put on later, stays.
  if (data.getHairMixColor() > 0) changeBoneSkin("hair_1", "mix", data.getHairMixColor());
  if (data.getHairHighLight() > 0) changeBoneSkin("tiaoran_1", "highlight", data.getHairHighLight());
}

// When top 3 follows a dress, the dress is hidden and gets its own picture back, and top and
// bottom show again: the top with picture 3, the bottom with her own, restored when the dress went
// on.
void FigureLook::changeClothes(const std::string& category, long number, bool /*unused*/) {
  if (const bool isDress = category == "dress"; isDress || category == "top" || category == "bottom") {
    slotShow(_figure, "top", !isDress);
    slotShow(_figure, "bottom", !isDress);
    slotShow(_figure, "dress", isDress);
    // What is taken off is no longer chosen: should it show again, she wears her own there.
    if (isDress) {
      putOnOwn("top");
      putOnOwn("bottom");
    } else {
      putOnOwn("dress");
    }
  }
  const Wardrobe wardrobe{kWardrobeRoot, {"h_eye"}, [this](const std::string& slot) { onItemWorn(slot); }};
  wearItem(_figure, wardrobe, category, number);
}

void FigureLook::putOnOwn(const std::string& slot) {
  Slot* worn = _figure ? _figure->findSlot(slot) : nullptr;
  const auto own = _ownOutfit.find(slot);
  if (worn && worn->attachment && own != _ownOutfit.end()) worn->attachment->region = own->second;
}

bool FigureLook::changeBoneSkin(const std::string& slot, const std::string& kind, long number) {
  // A style or pure colour changes the picture on `slot` without showing a hidden slot, but its
  // second piece is shown. Mixes and highlights show both; undress has hidden "tiaoran_1", for
  // one.
  const bool keepsVisibility = kind == "style" || kind == "pure";
  return wearHair(_figure, slot, {kind, number, _hairStyle}, [&](const std::string& piece) {
    if (piece != slot || !keepsVisibility) slotShow(_figure, piece, true);
  });
}

}  // namespace velmaroth
