// The rules that put the heroine's face, items and hair on a model. A screen inherits them or calls them by name.
#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"

namespace velmaroth {

/// Every rule accepts a null model and slot names that the model lacks, and then changes nothing.
class CharacterLook {
 public:
  using Names = std::initializer_list<const char*>;
  using SlotHandler = std::function<void(const std::string& slot)>;

  /// Where a screen finds the pictures of its items.
  struct Wardrobe {
    std::string root;
    std::vector<std::string> fromMakeUp{};  ///< categories whose single pictures are the make-up's own
    SlotHandler onSingleWorn{};             ///< called when a single picture has gone on
  };

  /// A choice made in the hair salon.
  struct HairPick {
    std::string kind;  ///< "style", "pure", "mix" or "highlight"
    long number = 0;
    long style = 1;  ///< the style in force, which the other three kinds colour
  };

  /// Where the rules take their pictures from. Without one they are loaded, and coloured, when a rule needs them.
  class PictureSource {
   public:
    /// Null when there is no such picture.
    virtual Texture2D* find(const std::string& path) = 0;
    /// The picture at `path` in the salon's colour `preset`.
    virtual RefPtr<Texture2D> recolour(const std::string& path, int preset) = 0;

   protected:
    ~PictureSource() = default;
  };
  /// The rules take their pictures from `source` until it is set back to null.
  static void setPictureSource(PictureSource* source);
  static PictureSource* getPictureSource();

  static void slotShow(SkeletonAnimation* model, const std::string& slot, bool show);
  static void hideSlots(SkeletonAnimation* model, Names slots);
  /// Shows the slot with the picture on it. False, and no change, without a picture.
  static bool showPicture(SkeletonAnimation* model, const std::string& slot, Texture2D* picture);

  /// A copy of the sprite's picture on a texture of its own, whose rows are in the opposite order. Null when there is
  /// no picture.
  static Sprite* getScaleSprite(Sprite* source, float scale);
  /// Puts on the face that was painted in the make-up, if there is one.
  static void wearPaintedFace(SkeletonAnimation* model);

  /// Puts an item on its numbered slots, or on the slot named after its category. False without a model.
  static bool wearItem(SkeletonAnimation* model, const Wardrobe& wardrobe, const std::string& category, long number);
  /// Calls `wear` for each of the categories in which the player has chosen an item.
  static void forEachChosen(Names categories, const std::function<void(const std::string&, long)>& wear);

  /// Puts the pick on `slot` and, for a long style, its second piece on the slot behind the body; `reveal` is called
  /// for each of the two that took a picture. True when the first did.
  static bool wearHair(SkeletonAnimation* model, const std::string& slot, const HairPick& pick,
                       const SlotHandler& reveal);
  /// The pictures that `wearHair` puts on for the pick, as their files are named.
  static std::vector<std::string> hairPicturesOf(const HairPick& pick);
  /// Those of them that `wearHair` dyes, in the salon's colour that its number names; none for a pick that is shown as
  /// it is.
  static std::vector<std::string> dyedPicturesOf(const HairPick& pick);
};

}  // namespace velmaroth
