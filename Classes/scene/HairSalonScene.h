// The hair salon: a style, colour, mix or highlight is picked and then rubbed in; headwear goes on at once.
#pragma once

#include "Classes/component/HairColorManager.h"
#include "Classes/component/PicturesAhead.h"
#include "Classes/component/ProgressGauge.h"
#include "Classes/scene/ToolTableScene.h"
#include "engine/scene/Director.h"

namespace velmaroth {

class HairSalonScene final : public ToolTableScene {
 public:
  HairSalonScene();
  static Scene* scene() { return Scene::around(create()); }
  static HairSalonScene* create() { return make<HairSalonScene>(); }
  bool init();

  void onExit() override;

  bool changeClothes(const std::string& category, long number) override;
  /// True when the pick has gone on. A highlight goes only onto the strands' slot, and nothing else does.
  bool changeBoneSkinByFadeIn(const std::string& slot, const std::string& category, long number);
  void slotFadeInFront(const std::string& slot) { slotFadeIn(slot, _frontAlpha); }
  void slotFadeInBack(const std::string& slot) { slotFadeIn(slot, _backAlpha); }

 private:
  void replaceModel() override;
  void initSaveBoneNames(std::vector<std::string>& names) override;
  void initUI() override;

  void itemClick(GridView& grid, long number) override;
  void prepareHair(const HairPick& pick);
  void toolBegin(Tool* tool) override;
  void toolMove(Tool* /*tool*/) override { playModelSoundByRandom(makeupShortVoiceList); }
  void toolEnd(Tool* /*tool*/) override { playModelSoundByRandom(makeupShortVoiceList); }
  void toolClick(Tool* tool) override;

  void logicBegin(EventCustom& event) override;
  void logicMove(EventCustom& event) override;
  void logicDone(EventCustom& event) override;
  void stopRubbingSound();
  void sprinklePowder();
  void slotFadeIn(const std::string& name, float& alpha);

  RefPtr<ProgressGauge> _progressBg;
  float _frontAlpha = 0;
  float _backAlpha = 0;
  std::string _pickedCategory;
  long _pickedIndex = 1;
  long _curStyle = 1;
  std::shared_ptr<HairColorManager::Prepared> _dyedAhead;  ///< of a colour or highlight, until it is put on
  PicturesAhead _hairAhead;                                ///< of a style or mix, until it is put on
  int _moveCount = 0;
  bool _isApplied = false;
  SoundId _loopSoundId = kNoSound;
};

}  // namespace velmaroth
