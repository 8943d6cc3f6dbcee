/*
 * Plays the game by script as far as the saved photo, then checks the file in the album by its
 * pixels. The first suite measures the figure's slots while the photo step is shown and finds the
 * chosen pieces in the file by scoring numbered pictures against those boxes. The second follows
 * the slots from the dress-up to the last step, and compares the photo with a screenshot outside
 * the buttons. Positions are world points with y upwards, which colorAt turns into image rows.
 * Boxes and outfits have to be read before the script leaves the scene they belong to.
 */
#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "Classes/scene/DressUpScene.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "tests/Classes/Looks.h"
#include "tests/journeys/JourneyTest.h"
#include "tools/playtest/driver/Survey.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;

// JPEG is lossy, so a saved pixel seldom equals its source. In likeness each channel may be off by
// this much either way: a wanted 200 accepts 160 to 240.
constexpr int kJpegTolerance = 40;

// Reads one pixel per world point and flips the row: in a photo 960 high, y 0.5 reads row 959 and
// y 959.5 reads row 0. The point has to lie inside the photo, as y 960 would give row -1.
Color4B colorAt(const Image& photo, Vec2 worldPoint) {
  return photo.getPixel(static_cast<int>(worldPoint.x), photo.getHeight() - 1 - static_cast<int>(worldPoint.y));
}

// Two opposite corners span an upright slot. The slot has to exist, since it is dereferenced
// unchecked, and its corners are known only after a draw.
Rect boxOf(SkeletonAnimation& model, const char* slot) {
  const Slot::Corners& corners = model.findSlot(slot)->corners;
  return Rect::around(std::array{corners.bottomLeft, corners.topRight});
}

/// The share of a picture's solid pixels that the photo shows, when the picture is stretched over the box.
float likeness(const Image& photo, const Rect& box, const std::string& path) {
  const RefPtr<Image> picture = Image::load(path);
  const testing::Matcher<int> close = testing::AllOf(testing::Ge(-kJpegTolerance), testing::Le(kJpegTolerance));
  float solid = 0;
  float alike = 0;
  // Every third row and column is enough for a score: a picture of 300 by 300 gives 10,000
  // samples.
  for (int row = 0; row < picture->getHeight(); row += 3) {
    for (int column = 0; column < picture->getWidth(); column += 3) {
      const Color4B wanted = picture->getPixel(column, row);
      // Through anything less than opaque the background shows, so its colour in the photo says
      // nothing about the picture.
      if (wanted.a < kOpaque) continue;
      // The pixel's centre as a fraction of the picture, with y turned upwards: row 0 of 200
      // becomes 0.9975, just under the top of the box.
      const Vec2 place{(column + 0.5f) / picture->getWidth(), 1 - (row + 0.5f) / picture->getHeight()};
      const Color4B seen = colorAt(photo, box.origin + box.size.at(place));
      ++solid;
      if (close.Matches(seen.r - wanted.r) && close.Matches(seen.g - wanted.g) && close.Matches(seen.b - wanted.b))
        ++alike;
    }
  }
  // The picture needs at least one solid sample, or this is 0 / 0 and the score is no number.
  return alike / solid;
}

/// The number of the folder's picture that the photo shows best in the box.
int recognise(const Image& photo, const Rect& box, const std::string& folder, int count) {
  std::vector<float> scores;
  for (int number = 1; number <= count; ++number)
    scores.push_back(likeness(photo, box, format("%s/%d.png", folder, number)));
  const auto best = std::ranges::max_element(scores);
  // Pictures are numbered from 1, so scores of 0.1, 0.9 and 0.3 give 2. If even the best shows no
  // more than half of its pixels the answer is 0, which matches no picture.
  return *best > 0.5f ? static_cast<int>(best - scores.begin()) + 1 : 0;
}

class MainRoadTest : public JourneyTest, public testing::WithParamInterface<Size> {};

TEST_P(MainRoadTest, ThePhotoInTheAlbumShowsTheChosenLookUprightAndWithoutTheButtons) {
  launch({.pixels = GetParam()});
  playFile("main_road.play");
  const Size window = Director::getInstance().getVisibleSize();
  // Taken while the photo step is still on screen; the points inside these boxes are looked up in
  // the file after the script has gone on to the map.
  const std::array buttons{find("btn_camera")->getWorldBox(), find("BottomNext")->getWorldBox(),
                           find("btn_home")->getWorldBox()};

  play("tap @btn_camera\nuntil button_camera.mp3");
  screenshot();  // slots know their corners once they are drawn
  SkeletonAnimation& model = *find<SkeletonAnimation>();
  const Rect dress = boxOf(model, "dress");
  const Rect shoes = boxOf(model, "shoe");
  const Rect lips = boxOf(model, "mouth");
  const Rect headwear = boxOf(model, "headwear");
  // A point on her hair: from the top left of the box 30% of its width to the right and, as y
  // points up, 20% of its height down. A box of 200 by 100 gives 60 right and 20 down.
  const Vec2 fringe = model.findSlot("make")->corners.topLeft + boxOf(model, "make").size.at({0.3f, -0.2f});
  play("wait 1\ntap @btn_downlod\ntap @btn_close\ntap @BottomNext\nuntil screen dorvi2.0_map");

  EXPECT_THAT(textsOf("screen"),
              ElementsAre("dorvi2.0_cover", "dorvi2.0_noncore_story", "dorvi2.0_map", "dorvi2.0_core_makeup",
                          "dorvi2.0_noncore_hairsalon", "dorvi2.0_core_dressup", "dorvi2.0_noncore_loveletter",
                          "dorvi2.0_core_photo", "dorvi2.0_map"));
  EXPECT_THAT(device().getRunningLoops(), testing::IsEmpty());
  EXPECT_THAT(textsOf("alert"), ElementsAre("Save Successfully!"));
  // An assertion rather than an expectation, because front() below needs an entry.
  ASSERT_THAT(textsOf("album"), ElementsAre(testing::EndsWith(".jpg")));
  const std::string file = textsOf("album").front();
  ASSERT_THAT(FileUtils::read(file), testing::Optional(testing::StartsWith("\xff\xd8\xff")));

  const RefPtr<Image> photo = Image::load(file);
  ASSERT_TRUE(photo);
  // One photo pixel per point of the visible size is what lets colorAt use world points as pixel
  // positions.
  EXPECT_EQ(photo->getWidth(), static_cast<int>(window.width));
  EXPECT_EQ(photo->getHeight(), static_cast<int>(window.height));
  EXPECT_EQ(recognise(*photo, dress, "content/dress/dress", 8), 2);
  EXPECT_EQ(recognise(*photo, shoes, "content/dress/shoe", 8), 3);
  EXPECT_EQ(recognise(*photo, headwear, "content/dress/headwear", 8), 2);
  EXPECT_EQ(recognise(*photo, lips, "content/makeup/lipstick", 8), 2);
  const Color4B hair = colorAt(*photo, fringe);
  EXPECT_GT(hair.b, hair.r + 30) << "her copper hair was dyed indigo";

  const RefPtr<Image> backdrop = Image::load("content/bg/show.jpg");
  // The backdrop is centred behind the window, so half the difference in size leads from a window
  // point to its backdrop pixel. A backdrop of 800 by 1600 behind a window of 640 by 960 would
  // give (80, 320).
  const Vec2 margin =
      (Size{static_cast<float>(backdrop->getWidth()), static_cast<float>(backdrop->getHeight())} - window).centre();
  for (const Rect& button : buttons) {
    // Three points along each button's diagonal have to show the plain backdrop, which a button
    // left in the photo would hide.
    for (const float share : {0.3f, 0.5f, 0.7f}) {
      const Vec2 point = button.origin + button.size.at({share, share});
      EXPECT_THAT(colorAt(*photo, point), looksLike(colorAt(*backdrop, point + margin), kJpegTolerance));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MainRoadTest, testing::Values(Size{640, 960}, Size{720, 1600}, Size{768, 1024}));

/// What every slot of the figure shows, by name.
std::map<std::string, looks::Worn> outfitOf(SkeletonAnimation& figure) {
  std::map<std::string, looks::Worn> outfit;
  // The file gives the slot names and the live figure what they show, so two outfits have the same
  // keys and can be compared slot by slot.
  json::read("animation/dress/skeleton.json", [&](const json::Value& file) {
    for (const json::Value& slot : json::list(file, "slots")) {
      const std::string name = json::text(slot, "name");
      outfit[name] = looks::wornOn(&figure, name);
    }
  });
  return outfit;
}

/// The boxes of the buttons that are shown, which a photo leaves out.
std::vector<Rect> boxesOfButtons() {
  std::vector<Rect> boxes;
  const playtest::Survey survey;
  for (const Button* button : survey.all<Button>()) boxes.push_back(button->getWorldBox());
  for (const CheckBox* box : survey.all<CheckBox>()) boxes.push_back(box->getWorldBox());
  return boxes;
}

constexpr std::array<Vec2, 9> kNeighbours{
    {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

/// The share of the photo's pixels outside the boxes that the screen shows alike, wherever it has more pixels.
float sameness(const Image& photo, const Image& screen, std::span<const Rect> boxes) {
  // The photo has one pixel per point, while the screen may have more: 1280 against 640 gives 2.
  const float pixelsPerPoint = static_cast<float>(screen.getWidth()) / static_cast<float>(photo.getWidth());
  float compared = 0;
  float alike = 0;
  for (int row = 0; row < photo.getHeight(); row += 2) {
    for (int column = 0; column < photo.getWidth(); column += 2) {
      const Vec2 point{column + 0.5f, photo.getHeight() - row - 0.5f};
      if (std::ranges::any_of(boxes, [&](const Rect& box) { return box.contains(point); })) continue;
      // The screen may sample the pictures at other points: a neighbour of the pixel will do.
      const testing::Matcher<Color4B> like = looksLike(colorAt(photo, point), kJpegTolerance);
      const auto isAlike = [&](Vec2 offset) {
        const Vec2 pixel = point * pixelsPerPoint + offset;
        // At the rim a neighbour can fall outside the screen; clamping makes it read the rim's own
        // pixel instead.
        return like.Matches(colorAt(screen, {std::clamp(pixel.x, 0.f, screen.getWidth() - 1.f),
                                             std::clamp(pixel.y, 0.f, screen.getHeight() - 1.f)}));
      };
      ++compared;
      if (std::ranges::any_of(kNeighbours, isAlike)) ++alike;
    }
  }
  return alike / compared;
}

class StyledRoadTest : public JourneyTest, public testing::WithParamInterface<Size> {
 protected:
  /// Leaves the dress-up for the last step of the love letter, which shows every slot of her as she left.
  void leaveForTheLastStep(bool asksForARating = false) {
    const std::map<std::string, looks::Worn> leaving = outfitOf(*find<DressUpScene>()->getModel());
    play("tap @btn_next\nuntil screen dorvi2.0_noncore_loveletter\nwait 1.5");
    // The rating dialog has to be answered before the letter's own button can be tapped.
    if (asksForARating) play("until dialog rate\nwait 3\ntap @btn_no\nwait 1");
    play(R"(tap @BottomNext
            wait 0.6
            tap @BottomNext
            wait 0.6
            tap @BottomNext
            until screen dorvi2.0_core_photo
            wait 1)");
    const std::map<std::string, looks::Worn> shown = outfitOf(*find<SkeletonAnimation>());
    // Guards the loop below: with all 20 slots present, shown.at finds every name that was noted
    // in the dress-up.
    ASSERT_THAT(shown, testing::SizeIs(20));
    for (const auto& [slot, worn] : leaving) EXPECT_EQ(shown.at(slot), worn) << slot;
  }
  void expectRecorded(const std::vector<std::string>& choices) {
    play("state");
    // The leading space ties the match to the start of a name; without it "eye=3" would be found
    // in "h_eye=3".
    for (const std::string& choice : choices) EXPECT_THAT(textsOf("state").back(), testing::HasSubstr(" " + choice));
  }
};

TEST_P(StyledRoadTest, TheLastStepAndThePhotoShowHerAsSheLeftTheDressingRoomInEveryRound) {
  launch({.pixels = GetParam()});
  playFile("dressing_room.play");
  expectRecorded({"hairStyle=6 pure=2 mix=0 highlight=1", "h_eye=3", "earring=2", "necklace=4", "headwear=3", "shoe=5",
                  "top=4", "bottom=0", "dress=0"});
  leaveForTheLastStep();

  const std::vector<Rect> buttons = boxesOfButtons();
  play("tap @btn_camera\nuntil button_camera.mp3");
  // Taken at the camera's sound, before the photo frame comes up and covers the step that the
  // photo is compared with.
  const RefPtr<Image> step = screenshot();
  play("wait 1\ntap @btn_downlod\ntap @btn_close");
  ASSERT_THAT(textsOf("album"), ElementsAre(testing::EndsWith(".jpg")));
  const RefPtr<Image> photo = Image::load(textsOf("album").front());
  EXPECT_EQ(photo->getWidth(), static_cast<int>(Director::getInstance().getVisibleSize().width));
  EXPECT_EQ(photo->getHeight(), static_cast<int>(Director::getInstance().getVisibleSize().height));
  // At most 2 in 1000 points may differ. A photo of 640 by 960 has 153,600 sampled points before
  // the boxes are left out, so about 300.
  EXPECT_GT(sameness(*photo, *step, buttons), 0.998f);

  // A second round goes from the map to the dress-up, where she still wears what she brought the first time.
  play(R"(tap @BottomNext
          until screen dorvi2.0_map
          wait 2
          tap @2
          until screen dorvi2.0_core_dressup
          wait 3
          tap @necklace
          wait 1
          tap item:1
          wait 1
          tap @dress
          wait 1
          tap item:6
          wait 2)");
  // The necklace goes from 4 to 1 and the dress from 0 to 6, top and shoe are back at 0, and the
  // rest is kept from the first round.
  expectRecorded({"h_eye=3", "earring=2", "necklace=1", "headwear=3", "shoe=0", "top=0", "dress=6"});
  leaveForTheLastStep(true);
}

INSTANTIATE_TEST_SUITE_P(Screens, StyledRoadTest, testing::ValuesIn(kScreenShapes));

}  // namespace
}  // namespace velmaroth
