#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "ui/ranks/UIRank.h"

class Image;
class Label;
class Node;
class VeyImageState;

/// One row of the leaderboards, and the pinned row of the player: medal or place, flag, name, and the board's own
/// figure (segment and star level, party score, or survival time). Exactly one of the two entries is drawn.
class UIRank::Item : public Component {
public:
    /// Places below this one show their number instead of a medal.
    static constexpr int medals = 3;

    void SetData(int index, const RankData* rankData, bool isGrade, const UDPartyRank* partyData);

    /// "{minutes}:{seconds}:{hundredths}" of a time in hundredths of a second, or "--" for none.
    static std::string survivalText(int hundredths);

private:
    void findParts();
    void drawPlace(int index);
    void drawWho(int playerId);
    void drawGrade(int grade);
    void drawSurvivalTime(int hundredths);

    bool isInit_ = false;
    Handle<Node> firstLight_;
    Handle<VeyImageState> medal_;
    Handle<Label> rankText_;
    Handle<Image> country_;
    Handle<Label> playerName_;
    Handle<Node> grade_;
    Handle<VeyImageState> gradeIcon_;
    Handle<VeyImageState> gradeLevel_;
    Handle<Label> starNum_;
    Handle<Node> partyUnit_;
    Handle<Label> score_;
    Handle<Label> survivalTime_;
    Color timeColor_;
    float timeOutline_ = 0;
    float timeLip_ = 0;
};
