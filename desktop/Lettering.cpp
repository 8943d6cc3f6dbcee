/*
 * Draws text into an image with SDL_ttf and wraps that in a sprite. The function letter turns
 * points into pixels for the window's density, render draws with the font file that fontconfig
 * matched, and the sprite is scaled back to points. The font library is started and shut down
 * within each call, so the font has to be closed before render returns.
 */
#include "desktop/Lettering.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace velmaroth::desktop {
namespace {

constexpr const char* kTypeface = "Quicksand:bold";
constexpr float kLetterPoints = 32;

template <class T>
std::unique_ptr<T, void (*)(T*)> own(T* object, void (*free)(T*)) {
  return {object, free};
}

std::string findFontFile() {
  const auto fonts = own(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  const auto wanted = own(FcNameParse(reinterpret_cast<const FcChar8*>(kTypeface)), FcPatternDestroy);
  if (!fonts || !wanted) return {};
  // Both substitutions have to come before the match, which relies on the pattern they complete.
  FcConfigSubstitute(fonts.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const auto match = own(FcFontMatch(fonts.get(), wanted.get(), &result), FcPatternDestroy);
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
  // The characters belong to the match, so they are copied into the result before it is freed.
  return reinterpret_cast<const char*>(file);
}

RefPtr<Image> render(const std::string& text, int letterPixels, int width, Color3B color) {
  // Searched for once and kept for later calls, even if nothing was found.
  static const std::string kFontFile = findFontFile();
  const auto font = own(TTF_OpenFont(kFontFile.c_str(), letterPixels), TTF_CloseFont);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);
  const auto lines =
      own(TTF_RenderUTF8_Blended_Wrapped(font.get(), text.c_str(), {color.r, color.g, color.b, kOpaque}, width),
          SDL_FreeSurface);
  if (!lines) return nullptr;
  std::vector<Color4B> pixels(static_cast<std::size_t>(lines->w) * lines->h);
  // The surface's rows may be padded, so its own pitch is used for reading, while the target rows
  // are packed.
  SDL_ConvertPixels(lines->w, lines->h, lines->format->format, lines->pixels, lines->pitch, SDL_PIXELFORMAT_RGBA32,
                    pixels.data(), lines->w * static_cast<int>(sizeof(Color4B)));
  return RefPtr<Image>::adopt(new Image(lines->w, lines->h, std::move(pixels)));
}

}  // namespace

Sprite* letter(const std::string& text, Size box, Color3B color) {
  const GLView& view = *Director::getInstance().getGLView();
  // A viewport 960 wide showing 320 points gives 3, so letters are drawn 96 pixels high. The lower
  // bound of 1 keeps them from being drawn below 32.
  const float density = std::max(1.f, view.getViewport().size.width / view.getVisibleSize().width);
  RefPtr<Image> image;
  if (TTF_Init() == 0) {
    image = render(text, static_cast<int>(kLetterPoints * density), static_cast<int>(box.width * density), color);
    TTF_Quit();
  }
  auto* texture = autoreleased<Texture2D>();
  if (!texture->initWithImage(image)) {
    logTagged(LogPriority::Error, {}, format("cannot set the text \"%s\" (%s)", text, SDL_GetError()));
    return nullptr;
  }
  Sprite* sprite = Sprite::createWithTexture(texture);
  // At density 3 the scale is at most a third. A content height of 300 in a box 60 high brings it
  // down to 0.2, so tall text shrinks to fit.
  sprite->setScale(std::min(1 / density, box.height / texture->getContentSize().height));
  return sprite;
}

}  // namespace velmaroth::desktop
