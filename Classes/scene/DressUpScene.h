// The dress-up: the heroine at full length, with the face and hair she was given, and nine categories of clothes.
#pragma once

#include "Classes/component/FigureLook.h"
#include "Classes/component/ItemPanel.h"
#include "Classes/component/UIButtonLayer.h"
#include "Classes/component/VoiceGate.h"
#include "engine/scene/Director.h"
#include "framework/layers/DressLayer.h"

namespace velmaroth {

class DressUpScene final : public DressLayer, public ItemPanel, public FigureLook {
 public:
  static Scene* scene() { return Scene::around(create()); }
  static DressUpScene* create() { return make<DressUpScene>(); }
  bool init();

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  bool onBackKeyDown() override;

  std::string getDressRootPath() const override { return kWardrobeRoot; }
  NodeList getIconData(const std::string& category) override { return loadIconData(category); }
  void onScrollViewClick(CheckBox& sender, CheckBox::EventType /*type*/);
  void itemClick(GridView& grid, long number) override;
  /// Also strikes from the game's state what the item has taken the place of.
  void changeClothes(const std::string& category, long number, bool flag = true) override;
  void playParticleEffect(const std::string& slot);

  // No screen uses what follows.
  void initRandMusic();
  const VoiceList& getVoiceList() const { return _voiceList; }
  static void showHair(const std::string& /*category*/, long /*number*/) {}

 private:
  void initModel() override;
  void replaceModel() override;
  void initGridAndAdapter() override;
  void initNeedHiddenPanel() { initDetailPanel(*getUILayer()); }
  void initUi();
  /// Nothing is recorded as worn but what she has brought, which she wears.
  static void startRecord();
  void playIntro();

  void showGrid() override;
  void onButtonClick(Widget& sender, TouchPhase type) override;
  void showOnSlot(const std::string& slot, Texture2D& picture) override { showPicture(getModel(), slot, &picture); }
  void onItemWorn(const std::string& slot) override { playParticleEffect(slot); }
  void zoomFor(const std::string& category);
  void sparkleOn(const std::string& slot);
  void swirlAroundDress();

  RefPtr<UIButtonLayer> _buttonLayer;
  RefPtr<ScrollView> _scrollView;
  VoiceGate _voice{*this};
  VoiceList _voiceList;
  bool _firstEnter = true;
  bool _particleBusy = false;
};

}  // namespace velmaroth
