// The one object that carries state from scene to scene. It lives for the process, and nothing of it is stored.
#pragma once

#include <map>
#include <unordered_map>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "framework/services/SingleTon.h"

namespace velmaroth {

/// One colour of the paint tools, each channel from 0 to 255.
class PenColor final : public Ref {
 public:
  int getIid() const { return _id; }
  void setIid(int id) { _id = id; }
  float getR() const { return _red; }
  void setR(float red) { _red = red; }
  float getG() const { return _green; }
  void setG(float green) { _green = green; }
  float getB() const { return _blue; }
  void setB(float blue) { _blue = blue; }

  /// As a canvas takes it: whole bytes, fully opaque.
  Color4F toPaint() const;

 private:
  int _id = 0;
  float _red = 0;
  float _green = 0;
  float _blue = 0;
};

class GameData final : public SingleTon<GameData> {
 public:
  /// Item numbers by category; 0 is nothing chosen.
  using DressMap = std::unordered_map<std::string, int>;
  using SpriteMap = std::map<std::string, RefPtr<Sprite>>;

  /// The number of activities entered so far.
  int getRateUsTime() const { return _rateUsTime; }
  void setRateUsTime(int count) { _rateUsTime = count; }

  /// The painted face; null until the make-up has been left by its next tool.
  Sprite* getMakesprite() const { return _makeSprite; }
  void setMakesprite(Sprite* sprite) { _makeSprite = sprite; }

  int getHairStyle() const { return _hair.style; }
  void setHairStyle(int style) { _hair.style = style; }
  int getHairPureColor() const { return _hair.pureColor; }
  void setHairPureColor(int preset) { _hair.pureColor = preset; }
  int getHairMixColor() const { return _hair.mixColor; }
  void setHairMixColor(int mix) { _hair.mixColor = mix; }
  int getHairHighLight() const { return _hair.highlight; }
  void setHairHighLight(int preset) { _hair.highlight = preset; }
  void resetHairSalonData() { _hair = {}; }

  /// Gives both dress maps all their categories, with nothing chosen. Until then they have none.
  void setupDressDataMap();
  void clearDressData() { setupDressDataMap(); }
  /// A category that neither map has is logged and changes nothing.
  void setDressDataByName(const std::string& name, int value);
  /// A category that neither map has is logged and gives -1.
  int getDressDataByName(const std::string& name);
  /// Every category by name; before the maps are set up, nothing is chosen in any.
  std::map<std::string, int> getAllDressData() const;
  DressMap& getDressMapInMake() { return makeDressMap; }

  int getKnitkind() const { return _knitKind; }
  void setKnitkind(int kind) { _knitKind = kind; }
  int getKnitStyle() const { return _knitStyle; }
  void setKnitStyle(int style) { _knitStyle = style; }
  /// An item number of the category that `getToolName` gives.
  int getKnitColor() const { return _knitColor; }
  void setKnitColor(int item) { _knitColor = item; }
  /// "danse" for a plain colour, "shuangse" or "duose" for a pattern.
  std::string getToolName() const { return _toolName; }
  void setToolName(std::string name) { _toolName = std::move(name); }

  int getLetterLip() const { return _letterLip; }
  void setLetterLip(int item) { _letterLip = item; }

  /// Twelve new colours.
  static std::vector<RefPtr<PenColor>> getPenColors();

  // No screen uses what follows.
  long getModelId() const { return _modelId; }
  void setModelId(long id) { _modelId = id; }
  int getSceneTimee() const { return _sceneTime; }
  void setSceneTimee(int time) { _sceneTime = time; }
  int getModulelIndex() const { return _moduleIndex; }
  void setModuleIndex(int index) { _moduleIndex = index; }
  int getShareSceneID() const { return _shareSceneId; }
  void setShareSceneID(int id) { _shareSceneId = id; }
  int getSharePartnerID() const { return _sharePartnerId; }
  void setSharePartnerID(int id) { _sharePartnerId = id; }
  Sprite* getDressSprite() const { return _dressSprite; }
  void setDressSprite(Sprite* sprite) { _dressSprite = sprite; }
  Sprite* getWeddingScreenSprite() const { return _weddingScreenSprite; }
  void setWeddingScreenSprite(Sprite* sprite) { _weddingScreenSprite = sprite; }
  SkeletonAnimation* getModelSkeleton() const { return _modelSkeleton; }
  void setModelSkeleton(SkeletonAnimation* skeleton) { _modelSkeleton = skeleton; }
  void clearModelSkeleton() { _modelSkeleton = nullptr; }
  SpriteMap getSaveMakeMap() const { return _savedMakeUps; }
  void setSaveMakeMap(const SpriteMap& sprites) { _savedMakeUps = sprites; }
  void clearMakeMap() { _savedMakeUps.clear(); }
  static void setDataToHairMap(const std::string& /*name*/, int /*value*/) {}
  /// Entry 1 to 12 of a second table of colours; white for any other number.
  static Color4F getTargetColor(int number);
  static std::vector<std::string> getPathFile(const std::string& name);
  static std::vector<std::string> getBtnNames(const std::string& name);

 private:
  struct Hair {
    int style = 1;
    int pureColor = 0;
    int mixColor = 0;
    int highlight = 0;
  };

  int* findDressData(const std::string& name, const char* operation);

  int _rateUsTime = 0;
  RefPtr<Sprite> _makeSprite;
  Hair _hair;
  DressMap makeDressMap;
  DressMap dressDataMap;
  int _knitKind = 0;
  int _knitStyle = 0;
  int _knitColor = 0;
  std::string _toolName;
  int _letterLip = 1;

  long _modelId = 1;
  int _sceneTime = 0;
  int _moduleIndex = 0;
  int _shareSceneId = 1;
  int _sharePartnerId = 1;
  WeakPtr<Sprite> _dressSprite;
  WeakPtr<Sprite> _weddingScreenSprite;
  RefPtr<SkeletonAnimation> _modelSkeleton;
  SpriteMap _savedMakeUps;
};

}  // namespace velmaroth
