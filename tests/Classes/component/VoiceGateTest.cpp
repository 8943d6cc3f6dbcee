/*
 * Checks that a gate which has let one voice line through refuses others until that line's time is
 * over, and that the files of the voice lists exist.
 */
#include "Classes/component/VoiceGate.h"
#include "engine/files/FileUtils.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

using VoiceGateTest = GameTest;

TEST_F(VoiceGateTest, LetsOneLineThroughAndOpensAgainAfterThatLinesTime) {
  // The first line shuts the gate for 2 s, so 1.9 s is refused and 2.1 s passes. That line has no
  // time of its own given and still holds the gate 3.9 s later.
  VoiceGate gate(scene());
  gate.play(iconVoiceList, 2);
  wait(1.9f);
  gate.play(modelVoiceList);
  wait(0.2f);
  gate.play(modelVoiceList2);
  wait(3.9f);
  gate.play(modelVoiceList);
  EXPECT_THAT(sounds(), testing::ElementsAre(testing::AnyOfArray(iconVoiceList), testing::AnyOfArray(modelVoiceList2)));
}

TEST_F(VoiceGateTest, EveryListedSoundExists) {
  for (const VoiceList& list : {bgMusicList, photoVoiceList, modelVoiceList, modelVoiceList2, makeupVoiceList,
                                makeupShortVoiceList, iconVoiceList, stepModelVoiceList, stepIconVoiceList}) {
    for (const std::string& path : list) EXPECT_TRUE(FileUtils::find(path)) << path;
  }
}

}  // namespace

}  // namespace velmaroth
