// The work that the game does on threads of its own, on a system that can start none.
#include "Classes/GameData.h"
#include "Classes/component/HairColorManager.h"
#include "Classes/component/LookPreparation.h"
#include "Classes/scene/Letter/LetterShow.h"
#include "Classes/sprites/StickerMask.h"
#include "engine/core/BackgroundJob.h"
#include "tests/Classes/GameTest.h"
#include "tests/support/Deadline.h"

namespace velmaroth {
namespace {

std::string bytesOf(std::span<const Color4B> pixels) {
  return {reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()};
}

class WorkWithoutThreadsTest : public GameTest {
 public:
  using Work = std::string (WorkWithoutThreadsTest::*)();

  /// A window-sized mask, as the painting screens save, with no two rows alike.
  std::string writePng() {
    constexpr int kWidth = 640;
    constexpr int kHeight = 960;
    std::vector<Color4B> pixels;
    for (int row = 0; row < kHeight; ++row) {
      for (int column = 0; column < kWidth; ++column) {
        const auto value = [&](int a, int b) { return static_cast<std::uint8_t>((row * a + column * b) % 251); };
        pixels.push_back({value(3, 1), value(1, 5), value(7, 2), value(2, 3)});
      }
    }
    return Image(kWidth, kHeight, std::move(pixels)).encodePng();
  }

  /// The sticker mask of a garment, as its file holds it.
  std::string writeStickerMask() {
    Sprite* garment = Sprite::create("content/knit/deco/1.png");
    garment->setPosition({320, 580});
    StickerMask::write(garment);
    EXPECT_TRUE(StickerMask::finishWriting());
    return FileUtils::read(FileUtils::getWritablePath() + "testtttt.png").value_or("");
  }

  std::string recolour() {
    const auto colour = HairColorManager::getInstance()->presetOf(2);
    return bytesOf(HairColorManager::recolour("content/hairspa/style/6.png", *colour)->getPixels());
  }

  /// What the love letter's last step shows, built from its prepared pictures.
  std::string showLetter() {
    GameData& data = *GameData::getInstance();
    data.setupDressDataMap();
    data.setRateUsTime(1);
    data.setDressDataByName("dress", 4);
    data.setHairStyle(7);
    data.setHairPureColor(3);
    data.setHairHighLight(2);
    const auto preparation = LetterShow::preparePictures();
    for (int frames = 0; frames < 600 && !preparation->isReady(); ++frames) frame();
    EXPECT_TRUE(preparation->isReady());
    const WeakPtr<Node> step = show(LetterShow::create());
    frame();
    const RefPtr<Image> shot = Director::getInstance().takeScreenshot();
    step->removeFromParent();
    return bytesOf(shot->getPixels());
  }
};

struct Case {
  const char* name;
  WorkWithoutThreadsTest::Work work;
};

class EachWorkWithoutThreadsTest : public WorkWithoutThreadsTest, public testing::WithParamInterface<Case> {};

TEST_P(EachWorkWithoutThreadsTest, GivesTheSameResultAsWithThreads) {
  // Work that is neither started on a thread nor done at once would wait for ever.
  const Deadline deadline(std::chrono::seconds(20), GetParam().name);
  std::string refused;
  {
    const ThreadsRefused noThreads;
    refused = (this->*GetParam().work)();
    // A machine of one core writes a PNG in one strip, and starts no thread for it.
    if (std::thread::hardware_concurrency() > 1) {
      EXPECT_GT(noThreads.count(), 0);
    }
  }
  const std::string threaded = (this->*GetParam().work)();
  EXPECT_FALSE(threaded.empty());
  EXPECT_TRUE(refused == threaded) << refused.size() << " bytes without threads, " << threaded.size() << " with";
}

INSTANTIATE_TEST_SUITE_P(Work, EachWorkWithoutThreadsTest,
                         testing::Values(Case{"PngWriter", &WorkWithoutThreadsTest::writePng},
                                         Case{"StickerMask", &WorkWithoutThreadsTest::writeStickerMask},
                                         Case{"Recolouring", &WorkWithoutThreadsTest::recolour},
                                         Case{"LetterShowStep", &WorkWithoutThreadsTest::showLetter}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmaroth
