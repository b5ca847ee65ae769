#pragma once

/// The name of every clip the game plays, as it lies under "Sound/".
struct SoundName {
    // Music.
    static constexpr const char* BgMusicBattle1 = "BgMusic_battle_1";
    static constexpr const char* BgMusicBattle2 = "BgMusic_battle_2";
    static constexpr const char* BgMusicLive1 = "BgMusic_live_1";
    static constexpr const char* BgMusicMain1 = "BgMusic_main_1";
    static constexpr const char* BgMusicMain2 = "BgMusic_main_2";

    // The interface.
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
    static constexpr const char* minSpeed = "minSpeed";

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
};
