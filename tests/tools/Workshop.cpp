/*
 * Gives a test a temporary folder with art and assets side by side, runs the baker on it in this
 * process and reads the results back from disk. `SetUp` makes just the parent: the first write
 * creates the art folder, and a bake creates the asset folder, so listing assets needs a bake
 * first.
 */
#include "tests/tools/Workshop.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "tools/bake/Error.h"

namespace bake {

std::string Decoded::size() const {
  return fmt::format("{}x{}", width, height);
}

std::string Decoded::at(int x, int y) const {
  // Pixels are four bytes each, row after row: in a picture 8 wide, (4, 3) starts at byte 4 * (3 *
  // 8 + 4) = 112. Keep x below the width, since a larger one reads from the next row.
  const size_t first = 4 * (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
  return fmt::format("{:02x}{:02x}{:02x}{:02x}", rgba.at(first), rgba.at(first + 1), rgba.at(first + 2),
                     rgba.at(first + 3));
}

void Workshop::SetUp() {
  std::string folder = (std::filesystem::temp_directory_path() / "workshop-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  options.art = Path(folder) / "art";
  options.out = Path(folder) / "assets";
}

void Workshop::TearDown() {
  // Removing the common parent also takes the manifest that the baker keeps beside the asset
  // folder.
  remove_all(options.art.parent_path());
}

void Workshop::write(const std::string& name, const std::string& content) const {
  create_directories((options.art / name).parent_path());
  writeFile(options.art / name, content);
}

void Workshop::writeSheet(const std::string& name, const std::string& elements,
                          const std::string& rootAttributes) const {
  // The view box of 100 by 100 is what percentages in a test's sheet refer to.
  write(name, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" {}>{}</svg>)",
                          rootAttributes, elements));
}

Report Workshop::bake(const std::string& recipe) const {
  write("main.recipe.json", recipe);
  return bakeAssets(options);
}

void Workshop::bakeCleanly(const std::string& recipe) const {
  // Comparing whole lists makes a failure print the messages.
  EXPECT_EQ(bake(recipe).errors, std::vector<std::string>{});
}

std::string Workshop::assets() const {
  // Directory iteration has no fixed order; the set sorts the names.
  std::set<std::string> names;
  for (const Path& file : std::filesystem::recursive_directory_iterator(options.out)) {
    if (!is_directory(file)) {
      names.insert(file.lexically_relative(options.out).string());
    }
  }
  return fmt::format("{}", fmt::join(names, " "));
}

Decoded Workshop::picture(const std::string& asset) const {
  using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
  const Surface loaded(IMG_Load((options.out / asset).c_str()), SDL_FreeSurface);
  if (!loaded) {
    throw Error("{}", SDL_GetError());
  }
  // This format means the byte order r, g, b, a on any machine, which `at` relies on.
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
  return {rgba->w, rgba->h, {bytes, bytes + static_cast<ptrdiff_t>(rgba->pitch) * rgba->h}};
}

}  // namespace bake
