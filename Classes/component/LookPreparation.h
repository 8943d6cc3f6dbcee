// Makes the pictures of a look ready before the screen that shows it is built, so that the screen is built within a
// frame. The look's rules stay the screen's own: they are rehearsed on a figure of the preparation's, and what they ask
// for that is not ready is fetched in the background, a picture at a time, until they ask for nothing that is missing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/component/FigureLook.h"

namespace velmaroth {

class LookPreparation final : public CharacterLook::PictureSource {
 public:
  using Dress = std::function<void(FigureLook&)>;

  /// Begins in the next frame. `dress` dresses a figure as the screen does, from what `GameData` holds then; `fixed`
  /// are the other pictures that the screen shows. While the preparation lives, the rules take their pictures from it.
  LookPreparation(Dress dress, std::vector<std::string> fixed);
  ~LookPreparation();
  LookPreparation(const LookPreparation&) = delete;
  LookPreparation& operator=(const LookPreparation&) = delete;

  /// Whether every picture is ready.
  bool isReady() const;

  Texture2D* find(const std::string& path) override;
  RefPtr<Texture2D> recolour(const std::string& path, int preset) override;

 private:
  struct State;  ///< shared with the work in the background, which may end after the preparation

  std::shared_ptr<State> _state;
};

}  // namespace velmaroth
