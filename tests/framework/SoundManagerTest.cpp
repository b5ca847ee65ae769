/*
 * Drives the sound manager through its three switches, its music and its pool of effect sources,
 * then compares the named clips with the shipped ones. The switches live in Settings, so the first
 * test depends on starting without stored values. What is audible is judged by isPlaying on the
 * sources.
 */
#include "framework/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/scene/Scene.h"
#include "framework/sound/SoundName.h"

namespace {

TEST(SoundManagerTest, AFirstStartHasEverythingOnAndStoresOnlyTheSwitchesThatAlwaysStore) {
    SoundManager& sound = SoundManager::Manage();
    EXPECT_EQ(&sound, &SoundManager::Manage());
    EXPECT_EQ(std::tuple(sound.BGMPlayState(), sound.EffectPlayState(), sound.ShakeState()), std::tuple(1, 1, 1));
    // Reading the music switch gives 1 without storing it, unlike the other two. Setting it to the
    // value it already has stores nothing either, so only the change to 0 reaches the settings.
    EXPECT_FALSE(Settings::has(SoundManager::PP_SOUND_PLAY_STATE));
    EXPECT_EQ(Settings::getInt(SoundManager::PP_EFFECT_PLAY_STATE, 0), 1);
    EXPECT_EQ(Settings::getInt(SoundManager::PP_SHAKE_PLAY_STATE, 0), 1);
    sound.setBGMPlayState(1);
    EXPECT_FALSE(Settings::has(SoundManager::PP_SOUND_PLAY_STATE));
    sound.setBGMPlayState(0);
    EXPECT_EQ(Settings::getInt(SoundManager::PP_SOUND_PLAY_STATE, 1), 0);
}

TEST(SoundManagerTest, MusicComesBackOnItsOwnOnlyInAMatch) {
    SoundManager& sound = SoundManager::Manage();
    sound.playBGM(SoundName::BgMusicMain1);
    auto& music = sound.node().get<AudioSource>();
    EXPECT_TRUE(music.isPlaying());
    sound.setBGMPlayState(0);
    EXPECT_FALSE(music.isPlaying());
    sound.setBGMPlayState(1);
    EXPECT_FALSE(music.isPlaying());

    // Music returns with the switch only while this hook answers true; without it the player hears
    // nothing until music is started again.
    SoundManager::isJoyStickActive = [] { return true; };
    sound.setBGMPlayState(0);
    sound.setBGMPlayState(1);
    EXPECT_TRUE(music.isPlaying());
}

TEST(SoundManagerTest, SixtySourcesAtMostAndAMissingClipIsSilentForGood) {
    SoundManager& sound = SoundManager::Manage();
    // No frame runs between the calls, so each clip is still playing and needs a source of its
    // own. With all 60 busy the next effect is refused with null.
    for (int effect = 0; effect < SoundManager::MaxEffectSources; ++effect)
        ASSERT_NE(sound.playEffect(SoundName::GoonCountTime), nullptr);
    EXPECT_EQ(sound.playEffect(SoundName::GoonCountTime), nullptr);
    EXPECT_EQ(sound.effectSources().size(), 60u);

    sound.setEffectPlayState(0);
    for (AudioSource* source : sound.effectSources()) EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(sound.playEffect(SoundName::Eat), nullptr);
    sound.setEffectPlayState(1);
    for (AudioSource* source : sound.effectSources()) EXPECT_FALSE(source->isPlaying());
    // Switching off stopped the sources without removing them, so the first idle one is used
    // again.
    EXPECT_EQ(sound.playEffect(SoundName::Eat), sound.effectSources().front());

    int lookups = 0;
    Resources::onMissing.subscribeForever([&](const std::string&) { ++lookups; });
    EXPECT_EQ(sound.playEffect("Hum"), nullptr);
    EXPECT_EQ(sound.getAudioClipByName("Hum"), nullptr);
    // Two requests cause one lookup, because the miss is remembered.
    EXPECT_EQ(lookups, 1);
}

TEST(SoundManagerTest, EveryNamedClipIsShippedAndEveryShippedClipIsNamed) {
    std::set<std::string> named(SoundName::all.begin(), SoundName::all.end());
    // The set drops duplicates, so a smaller size means a repeated name.
    EXPECT_EQ(named.size(), SoundName::all.size()) << "two constants name one clip";
    const std::vector<std::string> shipped = Resources::list("Sound", ".wav");
    std::set<std::string> baked;
    // The folder is cut off at the last slash. Without a slash, rfind gives npos, and adding 1
    // wraps to 0, which keeps the whole path.
    for (const std::string& path : shipped) baked.insert(path.substr(path.rfind('/') + 1));
    EXPECT_EQ(named, baked);
    for (const char* name : SoundName::all) EXPECT_NE(SoundManager::Manage().getAudioClipByName(name), nullptr) << name;
}

}  // namespace
