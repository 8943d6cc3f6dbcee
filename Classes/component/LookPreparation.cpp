#include "Classes/component/LookPreparation.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "Classes/component/HairColorManager.h"
#include "engine/action/Scheduler.h"
#include "engine/core/Format.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/TextureCache.h"

namespace velmaroth {

struct LookPreparation::State : std::enable_shared_from_this<State> {
  using Job = std::function<void(std::function<void()> finished)>;

  Dress dress;
  bool rehearsing = false;  ///< then what is not ready is asked for instead of made
  bool ready = false;
  bool working = false;
  std::deque<Job> jobs;                 ///< started one at a time, so that no frame waits for many
  std::set<std::string> asked;          ///< once each
  std::vector<RefPtr<Texture2D>> kept;  ///< the texture cache lets go of what nothing else holds
  std::map<std::pair<std::string, int>, RefPtr<Texture2D>> recoloured;

  /// Runs `then` in a later frame, unless the preparation has gone by then.
  void later(const std::function<void(State&)>& then) {
    Scheduler::getInstance().post([weak = weak_from_this(), then] {
      if (const auto state = weak.lock()) then(*state);
    });
  }

  void load(const std::string& path) {
    if (!asked.insert(path).second) return;
    jobs.push_back([weak = weak_from_this(), path](std::function<void()> finished) {
      TextureCache::getInstance().addImageAsync(path, [weak, path, finished](Texture2D* texture) {
        const auto state = weak.lock();
        if (!state) return;
        if (texture) state->keep(texture);
        finished();
      });
    });
  }

  void colour(const std::string& path, int preset) {
    const std::optional<hsvData> colour = HairColorManager::getInstance()->presetOf(preset);
    if (!colour || !asked.insert(format("%s in %d", path, preset)).second) return;
    jobs.push_back([weak = weak_from_this(), path, preset, colour = *colour](std::function<void()> finished) {
      TextureCache::getInstance().makeImageAsync(
          path, [path, colour] { return HairColorManager::recolour(path, colour); },
          [weak, path, preset, finished](RefPtr<Texture2D> texture) {
            const auto state = weak.lock();
            if (!state) return;
            // One that failed has been reported, and is worn as the empty texture that the salon's colours give for it.
            state->recoloured[{path, preset}] = texture ? std::move(texture) : RefPtr<Texture2D>::adopt(new Texture2D);
            finished();
          });
    });
  }

  void next() {
    if (working) return;
    if (jobs.empty()) {
      later([](State& state) { state.rehearse(); });
      return;
    }
    working = true;
    Job job = std::move(jobs.front());
    jobs.pop_front();
    job([this] {
      working = false;
      next();
    });
  }

  /// Dresses a figure of its own; a rule that finds a picture missing has it fetched.
  void rehearse() {
    FigureLook figure;
    rehearsing = true;
    SkeletonAnimation* model = figure.createFigure();
    dress(figure);
    rehearsing = false;
    if (!jobs.empty()) {
      next();
      return;
    }
    // Nothing was missing, so the figure wears what the screen's will, and the first drawing of that need not stop.
    if (model) model->prepareShownPictures();
    ready = true;
  }

  void keep(Texture2D* texture) {
    if (std::ranges::find(kept, texture, &RefPtr<Texture2D>::get) == kept.end()) kept.emplace_back(texture);
  }
};

LookPreparation::LookPreparation(Dress dress, std::vector<std::string> fixed) : _state(std::make_shared<State>()) {
  _state->dress = std::move(dress);
  for (const std::string& path : fixed) _state->load(path);
  CharacterLook::setPictureSource(this);
  _state->later([](State& state) { state.next(); });
}

LookPreparation::~LookPreparation() {
  if (CharacterLook::getPictureSource() == this) CharacterLook::setPictureSource(nullptr);
}

bool LookPreparation::isReady() const {
  return _state->ready;
}

Texture2D* LookPreparation::find(const std::string& path) {
  if (!_state->rehearsing) return TextureCache::getInstance().addImage(path);
  Texture2D* held = TextureCache::getInstance().getTextureForKey(path);
  if (held) {
    _state->keep(held);
  } else if (FileUtils::find(path)) {
    _state->load(path);
  }
  return held;
}

RefPtr<Texture2D> LookPreparation::recolour(const std::string& path, int preset) {
  if (const auto made = _state->recoloured.find({path, preset}); made != _state->recoloured.end()) return made->second;
  if (!_state->rehearsing) return HairColorManager::getInstance()->getImageTexure(path, preset);
  _state->colour(path, preset);
  return nullptr;
}

}  // namespace velmaroth
