/*
 * Draws the same swarm of turning sprites with the project's renderer and with SDL's, on one
 * window, and compares the two. Frame 0 of each is read back first, to show that both draw the
 * same picture; only then are they raced. Each renderer has its own GL context, so the right one
 * must be current before our side draws, reads or is torn down.
 */
#include <SDL.h>

#include <iostream>
#include <random>

#include "engine/core/Format.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Sprite.h"
#include "tools/bench/Parts.h"
#include "tools/bench/Race.h"
#include "tools/bench/Scorecard.h"

namespace velmaroth::bench {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kSprites = 2000;
constexpr int kSide = 32;
constexpr double kLargestMeanDifference = 1;  // of a channel, out of 255

/// Different in every direction, so that a wrong turn shows.
RefPtr<Image> gradient(int width, int height, std::uint8_t alpha) {
  // Steps run from 0 to steps - 1, so the ramp stays short of 255: the last of 32 steps gives 31 *
  // 255 / 32 = 247.
  const auto ramp = [](int step, int steps) { return static_cast<std::uint8_t>(step * 255 / steps); };
  std::vector<Color4B> pixels;
  for (int row = 0; row < height; ++row) {
    // The colour is not premultiplied: red climbs to 247 in the sprite although its alpha is 128.
    // SDL_BLENDMODE_BLEND multiplies by alpha itself.
    for (int column = 0; column < width; ++column)
      pixels.push_back({ramp(column, width), ramp(row, height), 200, alpha});
  }
  return RefPtr<Image>::adopt(new Image(width, height, std::move(pixels)));
}

/// What both renderers draw.
struct Swarm {
  Swarm() {
    std::mt19937 chance(1);
    // The seed is fixed and braces are evaluated from left to right, so every run gets the same
    // places. They are centres, so sprites near an edge hang over it.
    for (Vec2& place : places) place = {static_cast<float>(chance() % kWidth), static_cast<float>(chance() % kHeight)};
  }
  // Each frame turns every sprite by 3 degrees, so no frame repeats the one before. Sprite 100 in
  // frame 5 stands at (700 + 15) % 360 = 355 degrees.
  static float angleOf(int sprite, int frame) { return static_cast<float>((sprite * 7 + frame * 3) % 360); }

  RefPtr<Image> backdrop = gradient(kWidth, kHeight, kOpaque);
  RefPtr<Image> sprite = gradient(kSide, kSide, 128);
  std::vector<Vec2> places{kSprites};
};

// Puts the swarm into a scene and runs it. The sprites are kept as plain pointers, which count on
// the scene to hold them as its children.
class OurSwarm final {
 public:
  OurSwarm(Stage& stage, const Swarm& swarm) : _stage(stage) {
    Scene* scene = Scene::create();
    const auto add = [scene](Texture2D* texture, Vec2 place) {
      Sprite* sprite = Sprite::createWithTexture(texture);
      sprite->setPosition(place);
      scene->addChild(sprite);
      return sprite;
    };
    add(upload(*swarm.backdrop), scene->getContentCentre());
    Texture2D* texture = upload(*swarm.sprite);
    // All the sprites share one texture, as they do on SDL's side.
    for (const Vec2 place : swarm.places) _sprites.push_back(add(texture, place));
    Director::getInstance().runWithScene(scene);
  }

  void takeContext() const { SDL_GL_MakeCurrent(_window, _context); }
  void draw(int frame) {
    for (int i = 0; i < kSprites; ++i) _sprites[i]->setRotation(Swarm::angleOf(i, frame));
    _stage.frame();
  }

 private:
  static Texture2D* upload(const Image& image) {
    auto* texture = autoreleased<Texture2D>();
    texture->initWithImage(&image);
    return texture;
  }

  Stage& _stage;
  // Window and context are noted when the object is built, so it must be built before SdlSwarm,
  // whose renderer makes another context current.
  SDL_Window* _window = SDL_GL_GetCurrentWindow();
  SDL_GLContext _context = SDL_GL_GetCurrentContext();
  std::vector<Sprite*> _sprites;
};

/// Draws on the very same window, with a context of its own. It neither clears nor blends the backdrop.
class SdlSwarm final {
 public:
  explicit SdlSwarm(const Swarm& swarm) : _places(swarm.places) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_OVERRIDE);
    // SDL turns batching off by default when a driver is asked for by name, which would make it a
    // weaker rival.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_BATCHING, "1", SDL_HINT_OVERRIDE);
    _renderer.reset(SDL_CreateRenderer(SDL_GL_GetCurrentWindow(), -1, SDL_RENDERER_ACCELERATED));
    SDL_RendererInfo info{};
    // SDL may fall back to another driver when the wanted one fails, so the name is checked as
    // well.
    if (!_renderer || SDL_GetRendererInfo(_renderer.get(), &info) != 0 || std::string(info.name) != "opengles2") {
      throw std::runtime_error(format("SDL has no opengles2 renderer (%s)", SDL_GetError()));
    }
    _backdrop = upload(*swarm.backdrop, SDL_BLENDMODE_NONE);
    _sprite = upload(*swarm.sprite, SDL_BLENDMODE_BLEND);
  }

  void draw(int frame) const {
    SDL_RenderCopy(_renderer.get(), _backdrop, nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
      // SDL wants the top left corner with y downwards, while places are centres with y upwards. A
      // place of {100, 200} gives a box at {84, 960 - 200 - 16} = {84, 744}. With no centre given,
      // SDL turns the box about its middle.
      const SDL_FRect box{_places[i].x - kSide / 2.f, kHeight - _places[i].y - kSide / 2.f, kSide, kSide};
      SDL_RenderCopyExF(_renderer.get(), _sprite, nullptr, &box, Swarm::angleOf(i, frame), nullptr, SDL_FLIP_NONE);
    }
    // Batched commands wait inside SDL until they are flushed; without this, finish() would have
    // nothing of them to wait for.
    SDL_RenderFlush(_renderer.get());
    Renderer::finish();
  }

  std::vector<Color4B> readPixels() const {
    std::vector<Color4B> pixels(std::size_t{kWidth} * kHeight);
    SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kWidth * sizeof(Color4B));
    return pixels;
  }

 private:
  SDL_Texture* upload(const Image& image, SDL_BlendMode blend) const {
    // RGBA32 means red, green, blue, alpha in memory order on any machine, so pixels pass between
    // SDL and Color4B unchanged.
    SDL_Texture* texture = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.getWidth(), image.getHeight());
    SDL_UpdateTexture(texture, nullptr, image.getPixels().data(), image.getWidth() * sizeof(Color4B));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
  }

  std::vector<Vec2> _places;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> _renderer{nullptr, SDL_DestroyRenderer};
  SDL_Texture* _backdrop = nullptr;  // the renderer owns both
  SDL_Texture* _sprite = nullptr;
};

// Averages over the pixels and three colours, leaving alpha out. Two pixels that differ by 3 in a
// single channel give 3 / 3 / 2 = 0.5. The second span must be at least as long as the first,
// which must not be empty.
double meanDifference(std::span<const Color4B> some, std::span<const Color4B> others) {
  double sum = 0;
  for (std::size_t i = 0; i < some.size(); ++i) {
    sum += std::abs(some[i].r - others[i].r) + std::abs(some[i].g - others[i].g) + std::abs(some[i].b - others[i].b);
  }
  return sum / 3 / static_cast<double>(some.size());
}

}  // namespace

bool measureSprites(const Stage::Options& options) {
  Stage stage(options);
  const Swarm swarm;
  OurSwarm ours(stage, swarm);
  ours.draw(0);
  // Taken while our context is still current, before SDL's renderer exists.
  const RefPtr<Image> ourPicture = Director::getInstance().takeScreenshot();

  Scorecard card;
  std::vector<double> times;
  {
    const SdlSwarm sdl(swarm);
    sdl.draw(0);
    card.atMost("difference of our picture from SDL's", meanDifference(ourPicture->getPixels(), sdl.readPixels()),
                kLargestMeanDifference, "of 255");
    int frame = 0;
    // Our side takes its context back before each turn, untimed. SDL's renderer needs no such
    // step, as it makes its own context current when it draws. Both count up the same frame
    // number, so each drawing moves the sprites.
    times = race({{[&] { ours.draw(++frame); }, [&] { ours.takeContext(); }}, {[&] { sdl.draw(++frame); }}});
  }
  // SDL's renderer is gone by now; our scene and stage need their own context again for whatever
  // they still do, up to their destruction.
  ours.takeContext();

  const double ratio = times[0] / times[1];
  card.atMost("2,000 turning sprites, against SDL's renderer", ratio, 1, "times",
              format("%.2f / %.2f ms", times[0], times[1]));
  std::cout << format("sprites_ratio=%.3f\n", ratio);
  return card.holds();
}

}  // namespace velmaroth::bench
