// The game on an installation that has lost files, or cannot write its own.
#include <fstream>

#include "Classes/GameData.h"
#include "Classes/SceneEnterController.h"
#include "Classes/component/StepScene.h"
#include "engine/files/FileUtils.h"
#include "tests/journeys/JourneyTest.h"

namespace velmaroth {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ContainsRegex;

struct Stop {
  void (SceneEnterController::*enter)();
  const char* screen;
  int stepsOn = 0;
};

using Enter = SceneEnterController;
constexpr Stop kStops[] = {{&Enter::enterHomeScene, "cover"},
                           {&Enter::enterStoryScene, "story"},
                           {&Enter::enterMapScene, "map"},
                           {&Enter::enterKnitScene, "knit"},
                           {&Enter::enterKnitScene, "knit", 1},
                           {&Enter::enterKnitScene, "knit", 2},
                           {&Enter::enterMakeUpScene, "makeup"},
                           {&Enter::enterHairSalonScene, "hairsalon"},
                           {&Enter::enterDressScene, "dressup"},
                           {&Enter::enterLetterScene, "loveletter"},
                           {&Enter::enterLetterScene, "loveletter", 1},
                           {&Enter::enterLetterScene, "loveletter", 2},
                           {&Enter::enterLetterScene, "loveletter", 3}};

enum class Harm { Removed, Truncated };

class DamageTest : public JourneyTest {
 protected:
  /// Launches the game on links to the real assets, but for those whose paths match.
  void launchDamaged(const std::string& pattern, Harm harm) {
    const testing::Matcher<std::string> isHarmed = ContainsRegex(pattern);
    const fs::path real = VELMAROTH_ASSETS_DIR;
    const fs::path assets = outFolder() / "assets";
    for (const fs::path& file : fs::recursive_directory_iterator(real)) {
      const fs::path name = file.lexically_relative(real);
      if (is_directory(file)) continue;
      create_directories((assets / name).parent_path());
      if (!isHarmed.Matches(name)) {
        create_symlink(file, assets / name);
      } else if (harm == Harm::Truncated) {
        std::ofstream(assets / name) << FileUtils::read(file)->substr(0, file_size(file) / 2);
      }
    }
    launch({.assets = assets, .mayMissAssets = true});
  }

  /// Goes there directly, since the way that a player would take may be among the damage.
  void visit(const Stop& stop) {
    settle();
    GameData& data = *GameData::getInstance();
    data.setRateUsTime(0);
    data.setKnitkind(1);
    data.setKnitStyle(1);
    data.setKnitColor(1);
    data.setToolName("danse");
    device().record("log", "setting out");  // the monkey may have seen the screen already
    std::invoke(stop.enter, Enter::getInstance());
    play(format("until setting out\nuntil _%s\nwait 1.1", stop.screen));
    for (int step = 0; step < stop.stepsOn; ++step) {
      find<StepScene>()->uiTouchClick(*find<UIButtonLayer>()->getNextButton(), TouchPhase::Ended);
      play("wait 1.1");
    }
  }

  void settle() {
    play("wait 1.5");
    for (int turn = 0; turn < 10 && SceneController::getInstance()->isWaiting(); ++turn) play("wait 2.5");
  }

  /// The opening screens have no way back, and pass.
  bool backKeyLeadsOut() {
    settle();
    if (testing::Value(textsOf("screen").back(), ContainsRegex("cover|story"))) return true;
    for (int press = 0; press < 3; ++press) {  // the first may only close a panel
      play("back\nwait 0.5");
      if (PopDialog::getOpenDialog()) play("tap @btn_yes");
      if (SceneController::getInstance()->isWaiting()) return true;
    }
    return false;
  }
};

struct Damage {
  const char* name;
  const char* pattern;
  Harm harm;
};

// A reader gives a screen the same for a cut file as for an absent one (see ReadersTest), so one harm does for most
// kinds. Only pictures are also probed for, and only the mixer opens sounds (see MixerTest).
constexpr Damage kDamages[] = {{"NoPngs", "\\.png$", Harm::Removed},
                               {"CutPngs", "\\.png$", Harm::Truncated},
                               {"CutJpegs", "\\.jpg$", Harm::Truncated},
                               {"NoLayouts", "\\.csb$", Harm::Removed},
                               {"CutSkeletons", "\\.json$", Harm::Truncated},
                               {"NoAtlases", "\\.atlas$", Harm::Removed},
                               {"CutArmatures", "\\.ExportJson$", Harm::Truncated},
                               {"NoParticles", "particle/.*\\.plist$", Harm::Removed},
                               {"CutColourLists", "color\\.plist$", Harm::Truncated},
                               {"CutToolTables", "\\.csv$", Harm::Truncated},
                               {"NoSounds", "\\.(mp3|wav|m4a)$", Harm::Removed}};

class DamagedKindTest : public DamageTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedKindTest, IsLoggedAndEveryScreenPlaysOnAndCanBeLeft) {
  launchDamaged(GetParam().pattern, GetParam().harm);
  play("until screen dorvi2.0_cover");
  for (const Stop& stop : kStops) {
    visit(stop);
    play("monkey 200");
    EXPECT_TRUE(backKeyLeadsOut()) << stop.screen << ' ' << stop.stepsOn;
  }
  EXPECT_THAT(textsOf("missing"), Contains(ContainsRegex(GetParam().pattern)));
}

INSTANTIATE_TEST_SUITE_P(Assets, DamagedKindTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return info.param.name; });

TEST_F(DamageTest, WithoutItsDiaryTheHomeScreenLeadsOnByItself) {
  launchDamaged("home/skeleton\\.png", Harm::Removed);
  play("until screen dorvi2.0_cover\nuntil screen dorvi2.0_map");
}

class CutPictureTest : public DamageTest, public testing::WithParamInterface<const char*> {};

TEST_P(CutPictureTest, IsReportedOnceAlongTheMainRoad) {
  launchDamaged(format("^%s$", GetParam()), Harm::Truncated);
  playFile("main_road.play");
  EXPECT_THAT(textsOf("missing"), testing::ElementsAre(GetParam()));
}

// Worn as it is at the dress-up, in the love letter and at its last step; dyed at the salon and for the last step.
INSTANTIATE_TEST_SUITE_P(Pictures, CutPictureTest,
                         testing::Values("content/dress/headwear/2.png", "content/hairspa/style/5.png"),
                         [](const auto& info) { return info.index == 0 ? "Headwear" : "DyedHair"; });

TEST_F(DamageTest, WithNowhereToWriteTheGameSaysSoAndIsPlayedToItsEnd) {
  for (const char* folder : {"data", "album"}) std::ofstream(outFolder() / folder) << "a file in the folder's place";
  launch({.mayMissAssets = true});
  playFile("main_road.play");
  play("tap @btn_camera\nwait 2\ntap @btn_downlod\ntap @btn_close\ntap @BottomNext\nuntil screen dorvi2.0_map");
  EXPECT_THAT(textsOf("log"), Contains(testing::HasSubstr("cannot write")));
  EXPECT_THAT(textsOf("alert"), testing::ElementsAre(testing::Not("Save Successfully!")));
  EXPECT_THAT(textsOf("album"), testing::IsEmpty());
}

}  // namespace
}  // namespace velmaroth
