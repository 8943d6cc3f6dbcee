/*
 * Turns an item's category and number, or a hair pick, into picture paths, loads the pictures and
 * hangs them on the model's slots. Item and hair rules both ask the picture source first, the one
 * piece of state shared here, and use the texture cache and the colour manager when none is set.
 * Hair goes through picturesOf, which decides paths, back slot and colour in one place, so that
 * the lists of pictures and wearHair agree.
 */
#include "Classes/component/CharacterLook.h"

#include <algorithm>

#include "Classes/GameData.h"
#include "Classes/component/HairColorManager.h"
#include "Classes/component/SpineUtils.h"
#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/RenderTexture.h"

namespace velmaroth {
namespace {

constexpr long kLastShortStyle = 4;  // the styles after it have a second piece

CharacterLook::PictureSource* source = nullptr;

/// Null, and no complaint, when there is none: an item has either numbered pictures or a single one.
Texture2D* findPicture(const std::string& path) {
  return source ? source->find(path) : TextureCache::getInstance().addImage(path);
}

/// The pictures of a hair pick: `stem` + ".png", and `stem` + "_1.png" for the second piece.
struct HairPictures {
  std::string stem;
  const char* backSlot;
  std::optional<int> preset{};  ///< none for pictures that are shown as they are
};

// What `number` means depends on the kind: the style itself for "style", a colour for the others.
// {"pure", 3, 5} gives the stem "style/5" with preset 3, so the style's own picture gets dyed,
// while {"mix", 3, 5} gives "mix/5/3" without a preset, to be shown as it is. An unknown kind
// gives none.
std::optional<HairPictures> picturesOf(const CharacterLook::HairPick& pick) {
  const auto& [kind, number, style] = pick;
  const auto preset = static_cast<int>(number);
  if (kind == "style") return HairPictures{format("style/%ld", number), "hair_2"};
  if (kind == "pure") return HairPictures{format("style/%ld", style), "hair_2", preset};
  if (kind == "mix") return HairPictures{format("mix/%ld/%ld", style, number), "hair_2"};
  if (kind == "highlight") return HairPictures{format("highlight/%ld", style), "tiaoran_2", preset};
  return std::nullopt;
}

std::string pathOf(const HairPictures& pictures, const char* ending) {
  return "content/hairspa/" + pictures.stem + ending;
}

// Tests the style, wherever the pick keeps it: style 5 is long, and so is colour 2 on style 5, but
// colour 5 on style 4 is short.
bool isLong(const CharacterLook::HairPick& pick) {
  return (pick.kind == "style" ? pick.number : pick.style) > kLastShortStyle;
}

// Gives an owning reference, because a texture dyed on the spot is in no cache that would keep it
// until a slot has it.
RefPtr<Texture2D> loadHair(const HairPictures& pictures, const char* ending) {
  const std::string path = pathOf(pictures, ending);
  if (!pictures.preset) return findPicture(path);
  if (source) return source->recolour(path, *pictures.preset);
  return HairColorManager::getInstance()->getImageTexure(path, *pictures.preset);
}

bool isThere(const SkeletonAnimation* model) {
  if (!model) logLine("没有初始化MakeUp界面的模特...");
  return model != nullptr;
}

// The fallback for an item without a numbered first picture. With "h_eye" listed in `fromMakeUp`,
// number 3 is sought at "content/makeup/h_eye/3.png" instead of under the root. When there is no
// such picture either, the slot is hidden, so an earlier item does not stay on.
void wearSingle(SkeletonAnimation* model, const CharacterLook::Wardrobe& wardrobe, const std::string& category,
                long number) {
  const std::string root = std::ranges::count(wardrobe.fromMakeUp, category) > 0 ? "content/makeup" : wardrobe.root;
  if (!CharacterLook::showPicture(model, category, findPicture(format("%s/%s/%ld.png", root, category, number)))) {
    CharacterLook::slotShow(model, category, false);
  } else if (wardrobe.onSingleWorn) {
    wardrobe.onSingleWorn(category);
  }
}

}  // namespace

// The pointer is borrowed and never deleted here. Whoever sets a source must set null before that
// source is destroyed, or the next lookup goes through a dangling pointer.
void CharacterLook::setPictureSource(PictureSource* newSource) {
  source = newSource;
}

CharacterLook::PictureSource* CharacterLook::getPictureSource() {
  return source;
}

void CharacterLook::slotShow(SkeletonAnimation* model, const std::string& slot, bool show) {
  SpineUtils::slotShow(model, slot, show);
}

void CharacterLook::hideSlots(SkeletonAnimation* model, Names slots) {
  for (const char* slot : slots) slotShow(model, slot, false);
}

bool CharacterLook::showPicture(SkeletonAnimation* model, const std::string& slot, Texture2D* picture) {
  if (!picture) return false;
  slotShow(model, slot, true);
  SpineUtils::changeDisplay(model, slot, picture);
  return true;
}

// Draws a fresh sprite of the same texture, so the given sprite is neither moved nor scaled. With
// its anchor at the corner the drawing fills the target exactly: 200 by 100 at scale 0.5 becomes
// 100 by 50. The parameter hides the file's picture source of the same name.
Sprite* CharacterLook::getScaleSprite(Sprite* source, float scale) {
  RenderTexture* copy = source ? RenderTexture::create(source->getContentSize() * scale) : nullptr;
  if (!copy) return nullptr;
  Sprite* original = Sprite::createWithTexture(source->getTexture());
  original->setAnchorPoint({});
  original->setScale(scale);
  copy->drawNode(*original);

  Sprite* result = Sprite::createWithTexture(copy->getTexture());
  // The flip belongs to the sprite and makes it look upright; the texture beneath keeps its
  // reversed rows, and that texture is all wearPaintedFace takes.
  result->setFlippedY(true);
  return result;
}

void CharacterLook::wearPaintedFace(SkeletonAnimation* model) {
  // The face was rendered, so its rows run bottom first; rendering it once more turns them the way a slot needs.
  const Sprite* face = getScaleSprite(GameData::getInstance()->getMakesprite(), 1);
  if (!model || !face) return;
  showPicture(model, "make", face->getTexture());
  hideSlots(model, {"brow", "mouth"});  // the picture carries both, as they were left
}

bool CharacterLook::wearItem(SkeletonAnimation* model, const Wardrobe& wardrobe, const std::string& category,
                             long number) {
  if (!isThere(model)) return false;
  // The first numbered slot that the model lacks ends the loop, not the first missing picture.
  // With slots "sock_1" and "sock_2", pieces 1 and 2 are tried, and piece 3 finds no slot and
  // returns.
  for (int piece = 1;; ++piece) {
    const std::string slot = format("%s_%d", category, piece);
    Texture2D* picture = findPicture(format("%s/%s/%ld_%d.png", wardrobe.root, category, number, piece));
    if (!showPicture(model, slot, picture) && piece == 1) wearSingle(model, wardrobe, category, number);
    if (!model->findSlot(slot)) return true;
  }
}

// Goes through the categories in the order given, so where `wear` lets one item replace another,
// the later category wins. A number of 0 or less counts as nothing chosen.
void CharacterLook::forEachChosen(Names categories, const std::function<void(const std::string&, long)>& wear) {
  for (const char* category : categories) {
    const int number = GameData::getInstance()->getDressDataByName(category);
    logLine("==== %s : %d ====", category, number);
    if (number > 0) wear(category, number);
  }
}

bool CharacterLook::wearHair(SkeletonAnimation* model, const std::string& slot, const HairPick& pick,
                             const SlotHandler& reveal) {
  if (!isThere(model)) return false;
  const bool isStyle = pick.kind == "style";
  const bool hasSecondPiece = isLong(pick);
  // A short style has no second piece that could replace the one of an earlier long style, so the
  // back hair is hidden here, with both highlight slots. Colours skip this, as they leave the
  // style in force.
  if (isStyle && !hasSecondPiece) hideSlots(model, {"hair_2", "tiaoran_1", "tiaoran_2"});

  const std::optional<HairPictures> pictures = picturesOf(pick);
  // Reads `pictures` without a test, so it may run only once they are known to exist; `worn`
  // guards both calls below.
  const auto wearPiece = [&](const std::string& onto, const char* ending) {
    const RefPtr<Texture2D> picture = loadHair(*pictures, ending);
    if (!picture) return false;
    SpineUtils::changeDisplay(model, onto, picture.get());
    reveal(onto);
    return true;
  };
  const bool worn = pictures && wearPiece(slot, ".png");
  if (worn && hasSecondPiece) wearPiece(pictures->backSlot, "_1.png");
  // Comes after the pieces have gone on and the local references are released, so that the
  // pictures just replaced can count as unused.
  TextureCache::getInstance().removeUnusedTextures();
  return worn;
}

// Must use the same endings and the same test for length as wearHair. {"highlight", 2, 5} gives
// "content/hairspa/highlight/5.png" and "content/hairspa/highlight/5_1.png".
std::vector<std::string> CharacterLook::hairPicturesOf(const HairPick& pick) {
  const std::optional<HairPictures> pictures = picturesOf(pick);
  if (!pictures) return {};
  std::vector<std::string> paths{pathOf(*pictures, ".png")};
  if (isLong(pick)) paths.push_back(pathOf(*pictures, "_1.png"));
  return paths;
}

std::vector<std::string> CharacterLook::dyedPicturesOf(const HairPick& pick) {
  const std::optional<HairPictures> pictures = picturesOf(pick);
  return pictures && pictures->preset ? hairPicturesOf(pick) : std::vector<std::string>{};
}

}  // namespace velmaroth
