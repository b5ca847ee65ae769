#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Routine.h"

/// Checks a player's legal name and identity-card number with a web identity service and keeps whether the player is
/// an adult, and a daily play-time counter. The game opens its window nowhere at present. The name and the number
/// are sent to the service alone and reach no log.
class RealNameAuth {
public:
    static constexpr std::int16_t Unknown = -1;
    static constexpr std::int16_t Adult = 0;
    static constexpr std::int16_t Nonage = 1;
    static constexpr const char* NONAGE_KEY = "RealName_IsNonage";
    static constexpr const char* PLAY_TIME_KEY = "RealName_PlayTime";
    static constexpr const char* LAST_RESET_TIME_KEY = "RealName_RestTime";
    static constexpr const char* ServicePath = "/idcheck/lifePost";
    /// 18 years of 365 days.
    static constexpr int adultDays = 6570;

    /// Start it with `Component::run`. Checks, stores the verdict, then always calls back.
    static Routine UpdateAuthInfo(std::string realName, std::string cardNo, std::function<void()> callback);
    /// The request and the storing. With no service configured nothing is asked and the verdict stays.
    static Routine GetAuthInfoByService(std::string realName, std::string cardNo);

    static int isNonage();
    static void setIsNonage(int verdict);
    static float playTime();
    static void setPlayTime(float seconds);

    /// The daily reset of the play time. Only days of the year are compared, so none happens on New Year's Day.
    static void Init();
    static void OnPause(bool pause);

    /// The verdict for a birthday "year-month-day", or Unknown when it cannot be read.
    static int verdictFor(const std::string& birthday, const DateTime& now);
    /// The form body: "cardNo=...&realName=...", both escaped.
    static std::string formBody(const std::string& realName, const std::string& cardNo);
};
