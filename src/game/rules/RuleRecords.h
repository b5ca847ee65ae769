#pragma once

// The plain values that MyGlobal's readers make of compound table cells.

#include <vector>

#include "engine/core/Math.h"
#include "framework/data/rows/DScenefood.h"

/// One of the four level-reward steps of a fish.
struct AtlasReward {
    /// The level at which the step ends.
    int expLimit = 0;
    /// Per level inside the step.
    int needExp = 0;
    int rewardType = 0;
    int rewardContent = 0;
};

/// A collision capsule.
struct AniTimingInfo {
    Vec3 colliderCenter{0};
    float colliderRadius = 0;
    float colliderHeight = 0;
};

struct FishAniSpeed {
    float turnDelay = 0.5f;
    float RunSpeed = 1;
    float AtkSpeed = 1;
    float WrestleSpeed = 1;
    float TurnSpeed = 1;
};

/// A bot's chance, in percent, of swimming as this fish in one of these skins.
struct FishSkinInfo {
    int probability = 0;
    int fishId = 0;
    std::vector<int> skins;
};

/// The headdress, pendant and trail a fish wears in a match, each a `DAdorn::toDataId` or 0.
struct AdornLoad {
    int AdornLoadOne = 0;
    int AdornLoadTwo = 0;
    int AdornLoadThree = 0;
};

// RandomFishsData, one plan for the fish schools of a match, is the scene-food table's.
