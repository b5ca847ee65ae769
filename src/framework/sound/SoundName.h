#pragma once

#include <array>

/// The name of every clip the game plays, as it lies under "Sound/". Callers name a clip by its constant, never by a
/// string of their own, and numbered clips are picked from the lists below, so that a misspelt clip fails to build
/// rather than playing nothing.
struct SoundName {
    // Music.
    static constexpr const char* BgMusicBattle1 = "BgMusic_battle_1";
    static constexpr const char* BgMusicBattle2 = "BgMusic_battle_2";
    static constexpr const char* BgMusicParty1 = "BgMusic_party_1";
    static constexpr const char* BgMusicParty2 = "BgMusic_party_2";
    static constexpr const char* BgMusicLive1 = "BgMusic_live_1";
    static constexpr const char* BgMusicLive2 = "BgMusic_live_2";
    static constexpr const char* BgMusicSquid1 = "BgMusic_squid_1";
    static constexpr const char* BgMusicMain1 = "BgMusic_main_1";
    static constexpr const char* BgMusicMain2 = "BgMusic_main_2";

    // The interface.
    static constexpr const char* WindowOpen = "WindowOpen";
    static constexpr const char* WindowClose = "Close";
    static constexpr const char* Button = "Button";
    static constexpr const char* Back = "Back";
    static constexpr const char* fishStoreBuy = "Buy";
    static constexpr const char* Compose = "Compose";
    static constexpr const char* LuckCompose = "LuckCompose";
    static constexpr const char* NewCompose = "NewCompose";
    static constexpr const char* Income = "Income";
    static constexpr const char* Unlock = "Unlock";
    static constexpr const char* GetGold = "GetGold";
    static constexpr const char* TalentEff = "TalentEff";

    // The lobby's games and showcases.
    static constexpr const char* BoxOpen = "BoxOpen";
    static constexpr const char* BoxClose = "BoxClose";
    static constexpr const char* BoxSwap = "BoxSwap";
    static constexpr const char* RaffleSpin = "RaffleSpin";
    static constexpr const char* ReelStop = "ReelStop";
    static constexpr const char* SkinSlide = "SkinSlide";
    static constexpr const char* TrackTurn = "TrackTurn";
    static constexpr const char* PartyLaunch = "PartyLaunch";

    // The match.
    static constexpr const char* Eat = "Eat";
    static constexpr const char* JustAtk = "JustAtk";
    static constexpr const char* knife = "knife";
    static constexpr const char* Lose = "Lose";
    static constexpr const char* Win = "Win";
    static constexpr const char* UpLvl = "UpLvl";
    static constexpr const char* Evolution = "Evolution";
    static constexpr const char* Whistle = "Whistle";
    static constexpr const char* SceneEff = "SceneEff";
    static constexpr const char* StartCount = "StartCount";
    static constexpr const char* GoonCountTime = "CountTime";
    static constexpr const char* magnetSound = "magnetSound";
    static constexpr const char* speedUpSound = "speedUpSound";
    static constexpr const char* wudiSound = "wudiSound";
    static constexpr const char* minSpeed = "minSpeed";
    static constexpr const char* minWudi = "minWudi";

    // A kill streak, from the first kill on.
    static constexpr const char* Kill_1 = "kill_1";
    static constexpr const char* Kill_2 = "Kill_2";
    static constexpr const char* Kill_3 = "Kill_3";
    static constexpr const char* Kill_4 = "Kill_4";
    static constexpr const char* Kill_5 = "Kill_5";
    static constexpr const char* Kill_6 = "Kill_6";
    static constexpr const char* Kill_7 = "Kill_7";
    static constexpr const char* Kill_8 = "Kill_8";
    static constexpr const char* Kill_9 = "Kill_9";
    static constexpr const char* Kill_10 = "Kill_10";
    static constexpr const char* Kill_11 = "Kill_11";

    /// The battle tunes and the lobby tunes, taken in turn: tune n is entry n - 1.
    static constexpr std::array BattleMusic{BgMusicBattle1, BgMusicBattle2};
    static constexpr std::array MainMusic{BgMusicMain1, BgMusicMain2};
    /// The streak clips: the n-th kill in a row is entry n - 1.
    static constexpr std::array KillStreak{Kill_1, Kill_2, Kill_3, Kill_4,  Kill_5, Kill_6,
                                           Kill_7, Kill_8, Kill_9, Kill_10, Kill_11};

    /// Every clip above, so that the shipped sounds can be checked against the names.
    static constexpr std::array all{
        BgMusicBattle1, BgMusicBattle2, BgMusicParty1, BgMusicParty2, BgMusicLive1, BgMusicLive2,
        BgMusicSquid1,  BgMusicMain1,   BgMusicMain2,  WindowOpen,    WindowClose,  Button,
        Back,           fishStoreBuy,   Compose,       LuckCompose,   NewCompose,   Income,
        Unlock,         GetGold,        TalentEff,     BoxOpen,       BoxClose,     BoxSwap,
        RaffleSpin,     ReelStop,       SkinSlide,     TrackTurn,     PartyLaunch,  Eat,
        JustAtk,        knife,          Lose,          Win,           UpLvl,        Evolution,
        Whistle,        SceneEff,       StartCount,    GoonCountTime, magnetSound,  speedUpSound,
        wudiSound,      minSpeed,       minWudi,       Kill_1,        Kill_2,       Kill_3,
        Kill_4,         Kill_5,         Kill_6,        Kill_7,        Kill_8,       Kill_9,
        Kill_10,        Kill_11};
};
