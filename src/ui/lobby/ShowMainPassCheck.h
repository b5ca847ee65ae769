#pragma once

#include <string>

#include "engine/scene/Component.h"

class Image;
class Label;
class LocalizationConfig;

/// The battle-pass badge of one season on the lobby's pass button: the track's name, its level and how far the
/// level has filled.
class ShowMainPassCheck : public Component {
public:
    /// The name key of a season's track; empty for any other season or track.
    static std::string trackName(int season, int track);
    /// How full the bar is at this level and experience.
    static float barFill(int level, int exp);

    void fields(Fields& fields) override;
    void ShowPassCheck();

    Handle<LocalizationConfig> passCheckName;
    Handle<Label> passCheckLevelText;
    Handle<Image> passCheckCurLvlBar;
};
