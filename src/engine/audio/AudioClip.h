#pragma once

#include <string>
#include <string_view>

class Node;

/// A baked sound. Its length is known without a sound device; its samples are read when it is first heard.
class AudioClip {
public:
    /// By path, such as "Sound/Eat". Null when the path holds nothing or no usable WAV file.
    static const AudioClip* load(const std::string& path);

    const std::string& path() const { return path_; }
    float seconds() const { return seconds_; }

private:
    std::string path_;
    float seconds_ = 0;
};

/// Templates name a clip without its folder.
void parseField(const AudioClip*& value, std::string_view text, Node& node);
