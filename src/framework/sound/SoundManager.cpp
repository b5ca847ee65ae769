/*
 * Plays music through one source and effects through a growing set of reused ones, each ruled by a
 * switch read from the settings at wake. Manage creates the component on demand, and wake
 * registers it in the static handle. The switch values are static, so they outlast a single
 * instance, while the sources and the clip cache belong to the instance. The mutex guards the
 * music switch only.
 */
#include "framework/sound/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Device.h"
#include "engine/core/Settings.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(SoundManager);

SoundManager& SoundManager::Manage() {
    if (!manage) {
        Node& node = Node::create("SoundManager");
        node.setPersistent();
        node.add<SoundManager>();
    }
    // This relies on wake having set the handle by the time add returns.
    return *manage;
}

void SoundManager::wake() {
    // The music source must exist before the switches are read, because setBGMPlayState uses it.
    bgmAS_ = &node().add<AudioSource>();
    bgmAS_->setMusic(true);
    bgmAS_->setLoop(true);
    setBGMPlayState(Settings::getInt(PP_SOUND_PLAY_STATE, 1));
    setEffectPlayState(Settings::getInt(PP_EFFECT_PLAY_STATE, 1));
    setShakeState(Settings::getInt(PP_SHAKE_PLAY_STATE, 1));
    // Reading the switch may have started the source, so it is stopped again: waking plays
    // nothing.
    bgmAS_->stop();
    manage = this;
}

void SoundManager::onDestroy() {
    // A newer instance may have taken over the handle, and the end of an older one must not clear
    // it.
    if (manage == this) manage = nullptr;
}

int SoundManager::BGMPlayState() const {
    const std::scoped_lock guard(syncObject_);
    return bgmState;
}

void SoundManager::setBGMPlayState(int value) {
    const std::scoped_lock guard(syncObject_);
    // The comparison is exact, so going from 1 to 2 counts as a change although both mean on.
    if (locked || value == bgmState) return;
    Settings::setInt(PP_SOUND_PLAY_STATE, value);
    bgmState = value;
    bgmAS_->setEnabled(value > 0);
    if (value <= 0) {
        // The clip stays set, so the music can start again later without being chosen anew.
        bgmAS_->stop();
    } else if (isJoyStickActive()) {
        bgmAS_->play();
    }
}

void SoundManager::setEffectPlayState(int value) {
    if (locked) return;
    Settings::setInt(PP_EFFECT_PLAY_STATE, value);
    effectState = value;
    for (AudioSource* source : effectASList_) {
        source->setEnabled(value > 0);
        if (value <= 0) source->stop();
    }
}

void SoundManager::setShakeState(int value) {
    if (locked) return;
    Settings::setInt(PP_SHAKE_PLAY_STATE, value);
    shakeState = value;
}

void SoundManager::playBGM(const std::string& clipName) {
    playBGMByAudioClip(getAudioClipByName(clipName));
}

void SoundManager::playBGMByAudioClip(const AudioClip* audioClip) {
    bgmAS_->stop();
    // The clip is set even while music is off, so that switching it on during a match plays the
    // right tune.
    bgmAS_->setClip(audioClip);
    if (BGMPlayState() > 0) bgmAS_->play();
}

void SoundManager::stopBGM() {
    bgmAS_->stop();
}

void SoundManager::setBGMPitch(int num) {
    bgmAS_->setPitch(static_cast<float>(num));
}

AudioSource* SoundManager::playEffect(const std::string& clipName) {
    // Tested before the lookup, so that muted effects load no clips.
    if (effectState <= 0) return nullptr;
    return playEffect(getAudioClipByName(clipName));
}

AudioSource* SoundManager::playEffect(const AudioClip* audioClip) {
    if (effectState <= 0 || !audioClip) return nullptr;
    // Idle sources are used first and new ones added only up to the limit. A returned source may
    // later play another caller's clip, so it should not be held on to once its sound has ended.
    const auto idle = std::ranges::find_if(effectASList_, [](AudioSource* source) { return !source->isPlaying(); });
    AudioSource* source = idle != effectASList_.end() ? *idle : nullptr;
    if (!source && std::ssize(effectASList_) < MaxEffectSources) {
        source = &node().add<AudioSource>();
        effectASList_.push_back(source);
    }
    if (!source) return nullptr;
    source->stop();
    source->setClip(audioClip);
    source->play();
    return source;
}

const AudioClip* SoundManager::getAudioClipByName(const std::string& clipName) {
    if (const auto found = audioClipArray_.find(clipName); found != audioClipArray_.end()) return found->second;
    // A null result is stored like any clip, so the next request finds the entry and does not load
    // again.
    return audioClipArray_[clipName] = AudioClip::load("Sound/" + clipName);
}

void SoundManager::loadGameSceneBGM(const std::string& clipName) {
    // Only fills the cache, so that a later playBGM of this name need not load the clip; nothing
    // plays yet.
    getAudioClipByName(clipName);
}

void SoundManager::ShowShake() {
    if (shakeState > 0) Device::current().vibrate(ShakeMilliseconds);
}
