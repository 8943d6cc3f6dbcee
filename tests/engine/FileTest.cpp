/*
 * Checks how files are found, read, written and refused, and how textures are shared and loaded in
 * the background. A background load is asked for with a callback, and that callback comes during a
 * later frame, so the tests keep drawing frames until it has been heard. The device records log
 * lines and reports of missing files, and these records show whether a failure was reported once,
 * by the right thread and without further noise. Each format is also given broken files, which
 * have to be turned down without harm to the rest.
 */
#include <spng.h>

#include <thread>

#include "engine/animation/ArmatureData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/BackgroundJob.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutRoot.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using FileTest = StageTest;

TEST_F(FileTest, SearchFoldersComeBeforeTheRootAndTwoNamesShareOneTexture) {
  // The three sizes tell which file was found. "content" is listed first, so the plain name leads
  // to the picture of 3 by 3.
  writePicture("a.png", {1, 1}, kRed);
  writePicture("ui/a.png", {2, 2}, kRed);
  writePicture("content/a.png", {3, 3}, kRed);
  FileUtils::setSearchPaths({"content", "ui"});
  TextureCache& cache = TextureCache::getInstance();
  const RefPtr<Texture2D> held = cache.addImage("a.png");
  EXPECT_EQ(held->getContentSize(), (Size{3, 3}));
  EXPECT_EQ(cache.addImage("content/a.png"), held);
  // An absent picture asked for in this way gives null and is not reported as missing.
  EXPECT_EQ(cache.addImage("none.png"), nullptr);
  EXPECT_THAT(device().textsOf("missing"), IsEmpty());

  cache.addImage("ui/a.png");
  // Nobody holds the "ui" texture, so it goes, while the held one stays known under its name.
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.getTextureForKey("a.png"), held);
  EXPECT_EQ(cache.getTextureForKey("ui/a.png"), nullptr);
}

TEST_F(FileTest, ABackgroundLoadIsHandedOverOnTheMainThread) {
  std::optional<std::thread::id> thread;
  TextureCache::getInstance().addImageAsync(writePicture("a.png", {8, 4}, kRed), [&](Texture2D* texture) {
    // Filled in by the callback; it also ends the loop below, which draws the frames that hand the
    // picture over.
    thread = std::this_thread::get_id();
    EXPECT_EQ(texture->getContentSize(), (Size{8, 4}));
  });
  while (!thread) frame();
  EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(FileTest, ABackgroundLoadOfAHeldPictureHandsItOverWithoutReadingTheFileAgain) {
  TextureCache& cache = TextureCache::getInstance();
  const std::string path = writePicture("a.png", {8, 4}, kRed);
  const RefPtr<Texture2D> held = cache.addImage(path);
  // With the file spoiled, a second read would fail and leave a line in the log.
  writeAsset("a.png", "not a picture");
  std::optional<Texture2D*> loaded;
  cache.addImageAsync(path, [&](Texture2D* texture) { loaded = texture; });
  while (!loaded) frame();
  EXPECT_EQ(*loaded, held);
  EXPECT_FALSE(hasLogged("a.png"));
}

TEST_F(FileTest, ABackgroundLoadAskedForAsAnotherIsHandedOverComesInALaterFrame) {
  TextureCache& cache = TextureCache::getInstance();
  const std::string path = writePicture("a.png", {8, 4}, kRed);
  const RefPtr<Texture2D> held = cache.addImage(path);  // so that the second is ready as soon as it is asked for
  int given = 0;
  cache.addImageAsync(path, [&](Texture2D* /*texture*/) {
    ++given;
    // Asked for from inside a callback, with the texture at hand. It has to wait for the next
    // frame all the same, so a callback that keeps asking cannot hold up a single frame for ever.
    cache.addImageAsync(path, [&](Texture2D* /*texture*/) { ++given; });
  });
  frame();
  EXPECT_EQ(given, 1);
  frame();
  EXPECT_EQ(given, 2);
}

TEST_F(FileTest, ABrokenPictureIsReportedOnceOnTheMainThreadWhicheverWayItIsAskedForAgain) {
  const std::string whole = Image(16, 16, std::vector(std::size_t{16} * 16, kRed)).encodePng();
  TextureCache& cache = TextureCache::getInstance();
  for (const bool threads : {true, false}) {
    std::optional<ThreadsRefused> refused;
    // Threads are refused for as long as this object lives, which is to the end of this round.
    if (!threads) refused.emplace();
    // Half of the file keeps a valid beginning, so the fault lies in the pixels. Each round has
    // its own name, or the second would meet what the cache learnt in the first.
    const std::string path =
        writeAsset(format("cut%d.png", threads), std::string_view(whole).substr(0, whole.size() / 2));
    std::vector<Texture2D*> given;
    const auto askInTheBackground = [&] { cache.addImageAsync(path, [&](Texture2D* got) { given.push_back(got); }); };
    device().forgetEvents();
    // Two in the background, and one on the main thread before either is handed over.
    askInTheBackground();
    askInTheBackground();
    // The load on the main thread fails while the two others are still to be handed over, and the
    // three together may make only one report.
    EXPECT_EQ(cache.addImage(path), nullptr);
    while (given.size() < 2) frame();
    // Each way again, once it is known.
    askInTheBackground();
    EXPECT_EQ(cache.requireImage(path), nullptr);
    EXPECT_EQ(cache.addImage(path), nullptr);
    while (given.size() < 3) frame();

    EXPECT_THAT(given, testing::Each(testing::IsNull()));
    std::vector<SteppedDevice::Event> reports;
    // Reports are picked out by their kind, since the device records other events as well.
    std::ranges::copy_if(device().getEvents(), std::back_inserter(reports),
                         [](const SteppedDevice::Event& event) { return event.kind == "missing"; });
    EXPECT_THAT(reports, ElementsAre(testing::AllOf(testing::Field(&SteppedDevice::Event::text, path),
                                                    testing::Field(&SteppedDevice::Event::onMainThread, true))))
        << (threads ? "with threads" : "without threads");
  }
}

/// Every pixel as a strict reader finds it, which checks the chunks' and the stream's checksums too.
std::optional<std::vector<Color4B>> decodeStrictly(const std::string& bytes, int width, int height) {
  // Frees the reader on each way out, including the early returns.
  const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> png(spng_ctx_new(0), spng_ctx_free);
  spng_set_png_buffer(png.get(), bytes.data(), bytes.size());
  spng_ihdr header{};
  // The header must agree with the size and layout expected before anything is decoded, since the
  // buffer below is measured by the arguments. A mismatch or a decoding error gives an empty
  // result.
  if (spng_get_ihdr(png.get(), &header) != 0 || header.width != static_cast<std::uint32_t>(width) ||
      header.height != static_cast<std::uint32_t>(height) || header.color_type != SPNG_COLOR_TYPE_TRUECOLOR_ALPHA)
    return {};
  std::vector<Color4B> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  if (spng_decode_image(png.get(), pixels.data(), pixels.size() * sizeof(Color4B), SPNG_FMT_RGBA8, 0) != 0) return {};
  return pixels;
}

TEST_F(FileTest, APngHoldsEveryPixelOfPicturesOfAnyShape) {
  // A fixed seed gives the same pixels in each run, and the arithmetic may overflow because it is
  // unsigned. Such noise hardly compresses, in contrast to the clear picture at the end of the
  // list.
  std::uint32_t seed = 7;
  const auto noise = [&seed] {
    seed = seed * 1664525 + 1013904223;
    return Color4B{static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
                   static_cast<std::uint8_t>(seed >> 8), static_cast<std::uint8_t>(seed >> 4)};
  };
  const auto picture = [&](int width, int height, bool clear) {
    std::vector<Color4B> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (!clear) std::ranges::generate(pixels, noise);
    return Image(width, height, std::move(pixels));
  };
  // One row and one pixel; rows too few to be shared out; tall and odd, shared out unevenly; a window, fully clear.
  const Image pictures[] = {picture(1, 1, false),    picture(301, 1, false),   picture(5, 63, false),
                            picture(7, 1001, false), picture(333, 517, false), picture(720, 1600, true)};
  // Two readers check each file: the strict one shows that it keeps to the format, and Image::load
  // that the engine can read what it writes.
  for (const Image& original : pictures) {
    const std::string name = format("%dx%d", original.getWidth(), original.getHeight());
    const std::string bytes = original.encodePng();
    const auto strict = decodeStrictly(bytes, original.getWidth(), original.getHeight());
    ASSERT_TRUE(strict) << name;
    EXPECT_TRUE(std::ranges::equal(*strict, original.getPixels())) << name;
    const RefPtr<Image> loaded = Image::load(writeAsset(name + ".png", bytes));
    ASSERT_TRUE(loaded) << name;
    EXPECT_TRUE(std::ranges::equal(loaded->getPixels(), original.getPixels())) << name;
  }
  // A picture without pixels gives an empty string and not a file without content.
  EXPECT_EQ(Image().encodePng(), "");
}

TEST_F(FileTest, AWriteThatMustKeepAFileLeavesItAndNoDraft) {
  const std::filesystem::path file = writeAsset("kept/note", "first");
  EXPECT_EQ(FileUtils::write(file, "second", FileUtils::Existing::Keep), std::errc::file_exists);
  EXPECT_EQ(FileUtils::read(file), "first");
  // A count of one shows that the refused write left no second file behind.
  EXPECT_EQ(FileUtils::countFiles("kept"), 1);
  EXPECT_NE(FileUtils::write(file / "under a file", "x"), std::error_code()) << "a file cannot hold a folder";
}

TEST_F(FileTest, ABadFileOfAnyFormatGivesOneLogLineAndNothingElse) {
  const Image picture(32, 32, std::vector(std::size_t{32} * 32, kRed));
  writeAsset("page.png", picture.encodePng());
  const std::string atlas = R"({"pages": [{"image": "page.png", "regions": {"a": [0, 0, 4, 4]}}]})";
  const std::string skeleton = R"({"bones": [{"name": "root"}]})";
  writeAsset("good.atlas", atlas);
  writeAsset("good.json", skeleton);

  // One row for each loader: how to load a path, contents that must work, and contents that are
  // readable as text or have the right marks but make no sense, such as a bone that is its own
  // parent or a triangle that names vertex 1 where there is only vertex 0.
  struct Format {
    std::function<bool(const std::string&)> loads;
    std::string good;
    std::vector<std::string> illFormed;
  };
  // The files are named by bare numbers, so a picture's format has to be recognised by its
  // contents.
  const auto loadsImage = [](const std::string& path) { return Sprite::create(path) != nullptr; };
  // The skeleton and its atlas are tried in turn, each beside a good partner, so that a failure
  // can be put down to the one under test.
  const Format formats[] = {
      {loadsImage, picture.encodePng(), {"GIF89a"}},
      {loadsImage, picture.encodeJpeg(), {"\xff\xd8 rubbish \xff\xd9"}},
      {[](const auto& path) { return LayoutRoot::create(path); },
       R"({"children": [{"name": "a"}]})",
       {"[]", R"({"children": [{"type": "dragon"}]})", R"({"children": [{"position": [1e30, 0]}]})",
        R"({"animations": [{"tracks": [{"target": "nobody", "property": "x", "keys": [[0, 0]]}]}]})"}},
      {[](const auto& path) { return SkeletonAnimation::create(path, "good.atlas"); },
       skeleton,
       {R"({"bones": [{"name": "a", "parent": "a"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"bone": "a", "attachment":
            {"region": "a", "uvs": [0, 0], "vertices": [0, 0], "triangles": [0, 0, 1]}}]})"}},
      {[](const auto& path) { return SkeletonAnimation::create("good.json", path); },
       atlas,
       {R"({"pages": [{"image": "page.png", "regions": {"a": [0]}}]})"}},
      {[](const auto& path) { return ArmatureDataManager::getInstance().addArmatureFile(path); },
       R"({"armatures": [{"name": "a"}]})",
       {R"({"armatures": [{"bones": [{"name": "b", "parent": "c"}]}]})"}},
      {[](const auto& path) { return ParticleSystem::create(path); },
       "<plist><dict><key>picture</key><string>page.png</string></dict></plist>",
       {"<plist><array/></plist>", "<plist><dict><key>picture</key></dict></plist>"}},
  };

  // Counts on through all formats, so no name is used twice and nothing remembered about an
  // earlier file can affect a later one.
  int number = 0;
  for (const auto& [loads, good, illFormed] : formats) {
    std::vector<std::string> paths{"absent"};
    const auto write = [&](const std::string& contents) { return writeAsset(std::to_string(++number), contents); };
    // Shows first that the loader works in this setting; without it the refusals below could have
    // another cause.
    EXPECT_TRUE(loads(write(good)));
    // Beside the absent file, each format gets an empty one, one cut off in the middle and then
    // its own ill-formed ones.
    paths.push_back(write(""));
    paths.push_back(write(good.substr(0, good.size() / 2)));
    for (const std::string& contents : illFormed) paths.push_back(write(contents));
    for (const std::string& path : paths) {
      device().forgetEvents();
      EXPECT_FALSE(loads(path)) << path;
      // The list has to hold exactly one line, and it begins with the path, so the reader of a log
      // can tell which file is at fault.
      EXPECT_THAT(device().textsOf("log"), ElementsAre(testing::StartsWith(path + ": ")));
    }
  }
}

}  // namespace
}  // namespace velmaroth
