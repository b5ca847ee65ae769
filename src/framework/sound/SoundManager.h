#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class AudioClip;
class AudioSource;

/// The game's one sound player: a looping music source and up to 60 effect sources, with the player's three
/// switches (music, effects, vibration) kept in the stored settings. Clips load once by name from "Sound/"; a name
/// that holds no clip stays silent without being looked for again. When all 60 sources are busy a new effect is
/// dropped rather than cutting one short.
class SoundManager : public Component {
public:
    static constexpr int MaxEffectSources = 60;
    static constexpr const char* PP_SOUND_PLAY_STATE = "PP_SoundPlayState";
    static constexpr const char* PP_EFFECT_PLAY_STATE = "PP_EffectPlayState";
    static constexpr const char* PP_SHAKE_PLAY_STATE = "PP_ShakePlayState";

    /// Made on first use, on a node of its own that outlives scene loads.
    static SoundManager& Manage();

    /// While set, the three switches ignore every change.
    static bool Locked() { return locked; }
    static void setLocked(bool value) { locked = value; }

    /// Whether the match's joystick is on: switching the music on restarts it only then, since the lobby starts its
    /// own tune. The joystick sets this.
    static inline std::function<bool()> isJoyStickActive = [] { return false; };

    // The switches: above 0 is on.
    int BGMPlayState() const;
    /// An unchanged value stores nothing.
    void setBGMPlayState(int value);
    int EffectPlayState() const { return effectState; }
    /// Off stops every effect that plays; on again resumes none.
    void setEffectPlayState(int value);
    int ShakeState() const { return shakeState; }
    void setShakeState(int value);

    void playBGM(const std::string& clipName);
    void playBGMByAudioClip(const AudioClip* audioClip);
    void stopBGM();
    void setBGMPitch(int num);

    /// The source that plays it, or null when effects are off, the clip is missing or every source is busy.
    AudioSource* playEffect(const std::string& clipName);
    AudioSource* playEffect(const AudioClip* audioClip);

    /// Cached, also when there is no such clip.
    const AudioClip* getAudioClipByName(const std::string& clipName);
    void loadGameSceneBGM(const std::string& clipName);

    /// Vibrates once if the player allows it.
    void ShowShake();

    const std::vector<AudioSource*>& effectSources() const { return effectASList_; }

protected:
    void wake() override;
    void onDestroy() override;

private:
    static constexpr int ShakeMilliseconds = 400;

    static inline Handle<SoundManager> manage;
    static inline bool locked = false;
    static inline int bgmState = 1;
    static inline int effectState = 1;
    static inline int shakeState = 1;

    AudioSource* bgmAS_ = nullptr;
    std::vector<AudioSource*> effectASList_;
    std::map<std::string, const AudioClip*, std::less<>> audioClipArray_;
    mutable std::mutex syncObject_;
};
