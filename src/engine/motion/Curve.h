#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/scene/Fields.h"

/// A value that changes through keys, such as a bubble's size over its life or a clip's track. Written
/// `time:value` in order, as in `0:0 0.2:1 1:0.5`; times only ever rise. Before the first key it holds the first
/// value, after the last the last.
template <class T>
class Curve {
public:
    struct Key {
        float time;
        T value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys_(keys) { checkOrder(); }
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) { checkOrder(); }

    bool empty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }
    /// The time of the last key.
    float length() const { return keys_.empty() ? 0 : keys_.back().time; }

    /// `fallback` when there are no keys. `ease` shapes the way from each key to the next.
    T at(float time, T fallback, Ease ease = Ease::Linear) const {
        if (keys_.empty()) return fallback;
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        size_t next = 1;
        while (keys_[next].time < time) ++next;
        const Key& from = keys_[next - 1];
        const Key& to = keys_[next];
        const float span = to.time - from.time;
        return mix(from.value, to.value, span > 0 ? eased(ease, (time - from.time) / span) : 1);
    }

private:
    static T mix(const T& from, const T& to, float t) {
        if constexpr (std::is_same_v<T, Color>) {
            return Color::of(from.vec() + (to.vec() - from.vec()) * t);
        } else {
            return from + (to - from) * t;
        }
    }

    void checkOrder() const {
        for (size_t index = 1; index < keys_.size(); ++index) {
            if (keys_[index].time < keys_[index - 1].time)
                fail("the key at {} comes before the one at {}", keys_[index].time, keys_[index - 1].time);
        }
    }

    std::vector<Key> keys_;
};

template <class T>
void parseField(Curve<T>& curve, std::string_view text, Node& node) {
    std::vector<typename Curve<T>::Key> keys;
    for (const std::string& word : words(text)) {
        const size_t colon = word.find(':');
        if (colon == std::string::npos) fail("\"{}\" is not a key: write time:value", word);
        keys.push_back({parseFloat(std::string_view(word).substr(0, colon)), T{}});
        parseField(keys.back().value, std::string_view(word).substr(colon + 1), node);
    }
    curve = Curve<T>(std::move(keys));
}
