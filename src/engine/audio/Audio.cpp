#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <array>
#include <cstring>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
/// Long enough that cutting a sound short does not click.
constexpr int fadeOutMilliseconds = 15;

bool deviceOpen = false;
unsigned lastTicket = 0;
std::map<const AudioClip*, Mix_Chunk*> chunks;
std::array<unsigned, Audio::effectVoices> voiceTickets{};
Mix_Music* music = nullptr;
unsigned musicTicket = 0;
std::string repitchedMusic;

std::filesystem::path fileOf(const AudioClip& clip) {
    return Resources::file(clip.path() + ".wav");
}

void stopMusic() {
    if (music) Mix_FreeMusic(std::exchange(music, nullptr));
    musicTicket = 0;
    repitchedMusic = {};
}

/// The mixer has no pitch control, but it resamples whatever rate a file claims to have.
Mix_Music* loadRepitched(const AudioClip& clip, float pitch) {
    constexpr size_t rateOffset = 24;
    repitchedMusic = readWholeFile(fileOf(clip)).value_or("");
    std::uint32_t rate = 0;
    if (repitchedMusic.size() < rateOffset + sizeof rate) return nullptr;
    std::memcpy(&rate, &repitchedMusic[rateOffset], sizeof rate);
    rate = static_cast<std::uint32_t>(static_cast<float>(rate) * pitch);
    std::memcpy(&repitchedMusic[rateOffset], &rate, sizeof rate);
    return Mix_LoadMUS_RW(SDL_RWFromConstMem(repitchedMusic.data(), static_cast<int>(repitchedMusic.size())), 1);
}

/// The Linux sound library prints a screenful of its own on every start of a machine without a sound card, before
/// the mixer can answer that there is no device. Silence is what the game makes of that, so the library's printer is
/// given nothing to say. It is looked up rather than linked, since other systems have no such library.
void sayNothing(const char*, int, const char*, int, const char*, ...) {}

void silenceSoundLibrary() {
    using SetPrinter = int (*)(decltype(&sayNothing));
    static const bool done = [] {
        void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
        if (!library) return false;
        if (auto* setPrinter = reinterpret_cast<SetPrinter>(dlsym(library, "snd_lib_error_set_handler")))
            setPrinter(&sayNothing);
        return true;
    }();
    (void)done;
}

}  // namespace

bool Audio::open() {
    if (deviceOpen) return true;
    silenceSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    deviceOpen = Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) == 0;
    if (deviceOpen) {
        Mix_AllocateChannels(effectVoices);
    } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return deviceOpen;
}

void Audio::close() {
    if (!std::exchange(deviceOpen, false)) return;
    stopMusic();
    for (const auto& [clip, chunk] : std::exchange(chunks, {})) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

unsigned Audio::playEffect(const AudioClip& clip, bool loop) {
    if (!deviceOpen) return 0;
    if (!chunks.contains(&clip)) chunks[&clip] = Mix_LoadWAV(fileOf(clip).c_str());
    const int voice = chunks[&clip] ? Mix_PlayChannel(-1, chunks[&clip], loop ? -1 : 0) : -1;
    return voice < 0 ? 0 : voiceTickets[voice] = ++lastTicket;
}

unsigned Audio::playMusic(const AudioClip& clip, bool loop, float pitch) {
    if (!deviceOpen) return 0;
    stopMusic();
    if (pitch <= 0) return 0;
    music = pitch == 1 ? Mix_LoadMUS(fileOf(clip).c_str()) : loadRepitched(clip, pitch);
    return music && Mix_PlayMusic(music, loop ? -1 : 1) == 0 ? musicTicket = ++lastTicket : 0;
}

void Audio::stop(unsigned ticket) {
    if (!deviceOpen || ticket == 0) return;
    if (ticket == musicTicket) stopMusic();
    for (int voice = 0; voice < effectVoices; ++voice) {
        if (voiceTickets[voice] == ticket) Mix_FadeOutChannel(voice, fadeOutMilliseconds);
    }
}
