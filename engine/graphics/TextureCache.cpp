#include "engine/graphics/TextureCache.h"

#include <malloc.h>

#include <algorithm>
#include <list>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/BackgroundJob.h"
#include "engine/files/FileUtils.h"

namespace velmaroth {
namespace {

/// Pictures come and go by the megabyte. The allocator would hand each back to the system, and touching fresh pages
/// for the next one takes longer than decoding it.
void keepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
#endif
}

}  // namespace

struct TextureCache::State {
  struct Load {
    std::string file;  ///< the picture's, or the one it is made from; empty when there is none
    std::optional<BackgroundJob<Texture2D::Pixels>>
        image;  ///< none for a picture held, or known broken, when asked for
    std::function<void(Texture2D*)> done;
    std::function<void(RefPtr<Texture2D>)> doneMaking;
    RefPtr<Texture2D> held;
    std::function<bool()> wanted;  ///< of a copy that is made; always, when empty
  };

  std::unordered_map<std::string, RefPtr<Texture2D>> textures;  // by file, so two names for one file share it

  Texture2D* find(const std::string& file) const {
    const auto held = textures.find(file);
    return held == textures.end() ? nullptr : held->second.get();
  }
  std::list<Load> loads;
  /// Files that failed to load, which was reported then. Every later ask in the run gives null and says nothing.
  std::unordered_set<std::string> failed;
};

TextureCache::TextureCache() : _state(std::make_unique<State>()) {
  keepFreedMemory();
}

TextureCache& TextureCache::getInstance() {
  static auto* instance = new TextureCache;
  return *instance;
}

Texture2D* TextureCache::addImage(const std::string& path) {
  const auto file = FileUtils::find(path);
  if (!file) return nullptr;
  Texture2D* held = _state->find(*file);
  return held ? held : store(*file, Texture2D::prepare(decode(*file, path)));
}

RefPtr<Image> TextureCache::loadImage(const std::string& path) {
  const auto file = FileUtils::require(path);
  return file ? decode(*file, path) : nullptr;
}

Texture2D* TextureCache::requireImage(const std::string& path) {
  return FileUtils::require(path) ? addImage(path) : nullptr;
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture2D*)> done) {
  const std::string file = FileUtils::find(path).value_or("");
  Texture2D* held = _state->find(file);
  if (held || _state->failed.contains(file)) {
    _state->loads.push_back({file, std::nullopt, std::move(done), {}, held});
    return;
  }
  const auto decode = [path, file] { return Texture2D::prepare(file.empty() ? nullptr : Image::load(path)); };
  _state->loads.push_back({file, BackgroundJob<Texture2D::Pixels>(decode), std::move(done), {}});
}

void TextureCache::makeImageAsync(const std::string& from, std::function<RefPtr<Image>()> make,
                                  std::function<void(RefPtr<Texture2D>)> done, std::function<bool()> wanted) {
  const std::string file = FileUtils::find(from).value_or("");
  if (_state->failed.contains(file)) {
    _state->loads.push_back({file, std::nullopt, {}, std::move(done)});
    return;
  }
  const auto prepare = [make = std::move(make)] { return Texture2D::prepare(make()); };
  _state->loads.push_back(
      {file, BackgroundJob<Texture2D::Pixels>(prepare), {}, std::move(done), {}, std::move(wanted)});
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
  return _state->find(FileUtils::find(path).value_or(""));
}

bool TextureCache::holds(const Texture2D& texture) const {
  return std::ranges::any_of(_state->textures, [&](const auto& entry) { return entry.second == &texture; });
}

void TextureCache::removeUnusedTextures() {
  std::erase_if(_state->textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::finishLoads() {
  auto& loads = _state->loads;
  // Only those asked for before: one that a `done` asks for comes in a later frame, even when it is ready at once.
  for (std::size_t asked = loads.size(); asked > 0 && (!loads.front().image || loads.front().image->isReady());
       --asked) {
    State::Load load = std::move(loads.front());
    loads.pop_front();
    if (load.image && _state->failed.contains(load.file)) {
      // Another ask found it broken while this one was reading it, and said so.
      load.image->drop();
      load.image.reset();
    }
    Texture2D::Pixels pixels = load.image ? load.image->take() : Texture2D::Pixels{};
    if (load.image && !pixels.image && !load.file.empty()) _state->failed.insert(load.file);
    if (load.doneMaking) {
      if (load.wanted && !load.wanted()) pixels = {};
      auto texture = RefPtr<Texture2D>::adopt(new Texture2D);
      load.doneMaking(texture->initWithPixels(std::move(pixels)) ? texture : nullptr);
      continue;
    }
    if (!load.held) load.held = _state->find(load.file);  // asked for on the main thread while it was decoded
    Texture2D* texture = load.held ? load.held.get() : store(load.file, std::move(pixels));
    if (load.done) load.done(texture);
  }
}

void TextureCache::awaitLoads() const {
  for (const State::Load& load : _state->loads) {
    if (load.image) load.image->wait();
  }
}

Texture2D* TextureCache::store(const std::string& file, Texture2D::Pixels pixels) {
  auto texture = RefPtr<Texture2D>::adopt(new Texture2D);
  if (!texture->initWithPixels(std::move(pixels))) return nullptr;
  return _state->textures.try_emplace(file, std::move(texture)).first->second;
}

RefPtr<Image> TextureCache::decode(const std::string& file, const std::string& path) {
  if (_state->failed.contains(file)) return nullptr;
  RefPtr<Image> image = Image::load(path);
  if (!image) _state->failed.insert(file);
  return image;
}

}  // namespace velmaroth
