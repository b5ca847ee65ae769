#pragma once

/// The items of reward texts ("2:50" is fifty diamonds). Tables and saves hold these numbers, so they convert to int.
namespace ItemId {
enum Value : int {
    /// The amount is minutes of the board's income, as it is for LuckTime.
    Gold = 1,
    Diamonds = 2,
    RareBox = 3,
    TalentDraw = 4,
    Pearls = 5,
    SpeedUp = 6,
    LuckTime = 7,
    /// For both, the amount is the fish id.
    SignInFish = 8,
    SpecialFish = 9,
    SpecialBox = 10,
    SkinCards = 11,
    BronzeTicket = 15,
    SilverTicket = 16,
    GoldTicket = 17,
    PartyCoins = 18,
    /// Only among a fish's level rewards.
    Avatar = 19,
    HeadFrame = 20,
    PassCoins = 21,
    PassEffect = 22,
    FishSkin = 23,
    PassExp = 24,
    FestivalItems = 25,
    AdornCoins = 26,
    Adornment = 27,
};
}  // namespace ItemId

/// What `GameEvents::OnCanvasMainFlyImage` sends flying, and so which counter it lands in.
namespace FlyKind {
enum Value : int { Gold = 9, Diamonds = 10, Pass = 11, Festival = 12, AdornCoins = 13 };
}

/// The lobby effects of `GameEvents::OnMainShowEffects`.
namespace LobbyEffect {
enum Value : int { IncomeSpeedUp = 1, BoxReward = 2 };
}
