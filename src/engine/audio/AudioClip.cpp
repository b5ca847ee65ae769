/*
 * Turns a path into a clip that stays loaded for the rest of the run, reading no more of the WAV
 * file than its header. A template's empty field becomes no clip.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <map>

#include "engine/core/Resources.h"

namespace {

/// The bake writes the plain 44-byte header: the format block, then the samples.
std::optional<float> lengthOfWav(const std::filesystem::path& file) {
    char header[44];
    if (!std::ifstream(file, std::ios::binary).read(header, sizeof header)) return std::nullopt;
    std::uint32_t bytesPerSecond = 0;
    std::uint32_t bytes = 0;
    std::memcpy(&bytesPerSecond, header + 28, 4);
    std::memcpy(&bytes, header + 40, 4);
    // The byte rate is a divisor below, so zero is refused. For example, 352800 bytes at 176400
    // per second last 2 seconds.
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 36, "data", 4) != 0 || bytesPerSecond == 0) {
        return std::nullopt;
    }
    return static_cast<float>(bytes) / static_cast<float>(bytesPerSecond);
}

}  // namespace

const AudioClip* AudioClip::load(const std::string& path) {
    // Entries of a map never move, so the pointers handed out stay valid as more clips load. A
    // failure is not stored, so asking again reports it again.
    static std::map<std::string, AudioClip> loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) return &known->second;
    const auto seconds = lengthOfWav(Resources::file(path + ".wav"));
    if (!seconds) {
        Resources::onMissing.raise("sound " + path);
        return nullptr;
    }
    AudioClip& clip = loaded[path];
    clip.path_ = path;
    clip.seconds_ = *seconds;
    return &clip;
}

void parseField(const AudioClip*& value, std::string_view text, Node&) {
    value = text.empty() ? nullptr : AudioClip::load("Sound/" + std::string(text));
}
