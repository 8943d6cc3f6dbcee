// The make-up: ten pages of tools paint the heroine's face, which is then carried on to the hair salon.
#pragma once

#include "Classes/scene/ToolTableScene.h"

namespace velmaroth {

class MakeUpScene final : public ToolTableScene {
 public:
  MakeUpScene();
  ~MakeUpScene() override;
  static Scene* scene() { return Scene::around(create()); }
  static MakeUpScene* create() { return make<MakeUpScene>(); }
  bool init();

  void showGrid() override;
  void hideGrid() override;
  bool changeClothes(const std::string& category, long number) override;

  /// Stores the face picture and leaves for the hair salon.
  void goNextScene();
  /// Renders the painted face, writes it to "make.png" and gives an upright sprite of it.
  Sprite* saveEyeShadow();

 private:
  void replaceModel() override;
  void initSaveBoneNames(std::vector<std::string>& names) override;

  void pageChange(long page) override;
  void toolBegin(Tool* tool) override;
  void toolMove(Tool* tool) override;
  void toolEnd(Tool* tool) override;
  void toolClick(Tool* tool) override;
  void itemClick(GridView& grid, long number) override;

  void chooseColour(Tool* tool);
  /// A remover closes the grid, and the lens case opens and shuts with it.
  void tidyTable(Tool* tool);
  void showLensCase(bool open);

  // Each of these acts on a tool that stands in one of its places, and says whether it did.
  bool changeRougeIndex(Tool* tool);
  bool changeLipRougeIndex(Tool* tool);
  bool changeEyeLashIndex(Tool* tool);
  bool changeEyeLashColorIndex(Tool* tool);
  bool changeblushIndex(Tool* tool);
  bool changeLipColour(Tool* tool, long page);
  /// Shows the lash styles in the chosen colour.
  void freshEyelshBar();

  int _eyeLashColor = 1;
  long _curPage = -1;  ///< where the bar settled last
  bool _isGridOpen = true;
};

}  // namespace velmaroth
