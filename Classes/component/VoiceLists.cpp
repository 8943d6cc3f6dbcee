/*
 * Holds the sound paths as constant vectors, grouped by the occasion they are for. Callers hand a
 * whole list on, as VoiceGate does with the one it is given, and one entry is picked there. The
 * header must stay included here: its extern declarations give these constants external linkage,
 * which a const at namespace scope lacks by itself. The vectors are filled during static
 * initialisation, so static objects in other source files must not read them while they are being
 * built.
 */
#include "Classes/component/VoiceLists.h"

namespace velmaroth {

const VoiceList bgMusicList{
    "sound/bg/a-girls-portrait.mp3",
    "sound/bg/happygolucky.mp3",
    "sound/bg/farewell.mp3",
};

const VoiceList photoVoiceList{
    "sound/model/photo/photo_wedding_scene.mp3",
    "sound/model/photo/photo_forest_scene.mp3",
    "sound/model/photo/photo_nightsky_scene.mp3",
};

const VoiceList modelVoiceList{
    "sound/model/wow_look_at_me.mp3",
    "sound/model/wow_stunning.mp3",
    "sound/model/so_pretty.mp3",
    "sound/model/lovely.mp3",
};

// Shares no entry with modelVoiceList, so the two can be used side by side without the same file
// turning up in both.
const VoiceList modelVoiceList2{
    "sound/model/congratulations.mp3",
    "sound/model/aha_loving_this_one.mp3",
};

// The spaces in some names are part of the path, so renaming an entry means renaming its sound
// file too.
const VoiceList makeupVoiceList{
    "sound/makeup/aha_i_like_lt.mp3",
    "sound/makeup/aha_loving_this_one.mp3",
    "sound/makeup/cool.mp3",
    "sound/makeup/i_am_getting_different_now.mp3",
    "sound/makeup/it_looks_so_good_on_me.mp3",
    "sound/makeup/lovely.mp3",
    "sound/makeup/make_wow.mp3",
    "sound/makeup/makeup_eyeshadow.mp3",
    "sound/makeup/makeup_facepainting.mp3",
    "sound/makeup/nice.mp3",
    "sound/makeup/so_pretty.mp3",
    "sound/makeup/stunning.mp3",
    "sound/makeup/this_is_just_wonderful.mp3",
    "sound/makeup/wow_2.mp3",
    "sound/makeup/wow_look_at_me.mp3",
    "sound/makeup/wow_3.mp3",
    "sound/makeup/wow_stunning.mp3",
    "sound/makeup/make_amazing.mp3",
    "sound/makeup/make_fantastic.mp3",
    "sound/makeup/make_i like the look.mp3",
    "sound/makeup/make_it is so different.mp3",
};

// A subset of makeupVoiceList: each of these files is listed there as well.
const VoiceList makeupShortVoiceList{
    "sound/makeup/make_wow.mp3",       "sound/makeup/nice.mp3",         "sound/makeup/stunning.mp3",
    "sound/makeup/wow_look_at_me.mp3", "sound/makeup/make_amazing.mp3",
};

const VoiceList iconVoiceList{
    "sound/icon/Awesome!.mp3",   "sound/icon/Fantastic!.mp3", "sound/icon/good choice!.mp3",
    "sound/icon/I love it!.mp3", "sound/icon/Perfect!.mp3",   "sound/icon/so cute!.mp3.mp3",
};

// Gathers lines from the tailor, makeup and dressup folders and from the model folder itself.
const VoiceList stepModelVoiceList{
    "sound/model/tailor/amazing.mp3",
    "sound/model/makeup/this is perfect for me.mp3",
    "sound/model/dressup/awesome.mp3",
    "sound/model/cool.mp3",
    "sound/model/dressup/i like the look.mp3",
    "sound/model/make_fantastic.mp3",
    "sound/model/dressup/great choice.mp3",
    "sound/model/dressup/try another one.mp3",
    "sound/model/dressup/wow.mp3",
    "sound/model/dressup/you have great eye for fashion.mp3",
    "sound/model/makeup/make it more dramatic.mp3",
};

const VoiceList stepIconVoiceList{
    "sound/icon/Awesome!.mp3",   "sound/icon/Fantastic!.mp3", "sound/icon/good choice!.mp3",
    "sound/icon/I love it!.mp3", "sound/icon/Perfect!.mp3",   "sound/icon/so cute!.mp3",
};

}  // namespace velmaroth
