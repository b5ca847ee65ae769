#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class LocalizationConfig;

/// A localized text that steps through a few keys, one every half second, round and round: the dots of "Finding
/// rivals..." that tell the player the search goes on. It starts again from the first key whenever it is switched on.
class TextAnimation : public Component {
public:
    static constexpr double switchSeconds = 0.5;

    void fields(Fields& fields) override;
    int index() const { return index_; }

protected:
    void onEnable() override;
    void update() override;

private:
    void showKey();

    std::vector<std::string> textArray_{"ui_battle_15", "ui_battle_16", "ui_battle_17"};
    Handle<LocalizationConfig> showText_;
    int index_ = 0;
    double lastSwitch_ = 0;
};
