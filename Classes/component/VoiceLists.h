// The lists of sounds that the activities pick from at random.
#pragma once

#include <string>
#include <vector>

namespace velmaroth {

using VoiceList = std::vector<std::string>;

extern const VoiceList bgMusicList;
extern const VoiceList photoVoiceList;
extern const VoiceList modelVoiceList;
extern const VoiceList modelVoiceList2;
extern const VoiceList makeupVoiceList;
extern const VoiceList makeupShortVoiceList;
extern const VoiceList iconVoiceList;

// The steps of the knitting and the love letter have two lists of their own.
extern const VoiceList stepModelVoiceList;
extern const VoiceList stepIconVoiceList;

}  // namespace velmaroth
