#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class VeyImageState;
struct DCountryName;
struct DSegment;

/// One card of the opponent screen before a battle or party match. A rival's card spins a waiting icon for one to
/// three seconds and then shows the rival's portrait, segment badge, star count, flag and name; the player's own card
/// shows the player's avatar and the rest at once. A rival keeps one face: its portrait follows its name's row. The
/// card finds its parts by name below its node ("Show", "Ani" and theirs) on first use, and is refilled before every
/// match.
class MatchItem : public Component {
public:
    /// How far a rival's segment may lie from the player's, either way.
    static constexpr int segmentSpread = 2;
    static constexpr int shortestWait = 1;
    static constexpr int longestWait = 3;
    /// What a rival's star text says when its segment row gives none.
    static constexpr const char* unsetStars = "450";
    /// The waiting icon's turn each frame, in degrees.
    static constexpr float spinDegrees = 1;

    /// A rival's card for a row of the names table, or the player's own for none.
    void initMatch(const DCountryName* dCountryName);

    /// Where a drawn rival segment lands: below 2 it is the first, at or past the count of segments the last.
    static int rivalSegment(int drawn, int segments);

    /// The rivals' portraits are numbered from here, one a row of the names table.
    static constexpr int firstPortrait = 1001;
    static constexpr int portraitCount = 200;
    /// The portrait of the rival named by this row of the names table.
    static int rivalPortrait(int nameRow);

    const DCountryName* dCountryName = nullptr;
    const DSegment* dSegment = nullptr;
    int playerDuan = 0;
    bool isTurn = false;
    int waitTime = shortestWait;

protected:
    void update() override;

private:
    void findParts();
    void initShow();
    Routine reveal();

    bool found_ = false;
    Handle<Node> showUnit_;
    Handle<Node> ainUnit_;
    Handle<VeyImageState> rankIcon_;
    Handle<VeyImageState> rankText_;
    Handle<Label> starLvl_;
    Handle<Image> countryIcon_;
    Handle<Image> avatar_;
    Handle<Label> nameText_;
    Handle<Node> waitIcon_;
};
