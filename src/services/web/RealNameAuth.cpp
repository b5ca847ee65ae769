#include "services/web/RealNameAuth.h"

#include <fmt/format.h>
#include <charconv>

#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "services/web/IdRequestResult.h"
#include "services/web/WebClient.h"

namespace {

constexpr long serviceTimeoutMs = 10000;
constexpr std::size_t largestAnswer = 64 << 10;
constexpr std::int64_t secondsPerDay = 86400;

std::string escaped(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        const bool plain = std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
        out += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return out;
}

std::optional<int> number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The verdict in a service's answer, or Unknown with the reason logged.
int verdictIn(const std::string& body) {
    const std::optional<IdRequestResult> answer = IdRequestResult::read(body);
    if (!answer) {
        Log::error("实名认证: 回答无法解析");
        return RealNameAuth::Unknown;
    }
    if (answer->errorCode != 0) {
        Log::error("实名认证失败: {}", answer->errorCode ? std::to_string(*answer->errorCode) : "没有错误码");
        return RealNameAuth::Unknown;
    }
    if (!answer->result.isOk) {
        Log::error("实名认证: 信息不匹配");
        return RealNameAuth::Unknown;
    }
    return RealNameAuth::verdictFor(answer->result.cardInfo.birthday, WallClock::now());
}

}  // namespace

std::string RealNameAuth::formBody(const std::string& realName, const std::string& cardNo) {
    return "cardNo=" + escaped(cardNo) + "&realName=" + escaped(realName);
}

int RealNameAuth::verdictFor(const std::string& birthday, const DateTime& now) {
    const std::size_t first = birthday.find('-');
    const std::size_t second = first == std::string::npos ? first : birthday.find('-', first + 1);
    if (second == std::string::npos) return Unknown;
    const auto year = number(std::string_view(birthday).substr(0, first));
    const auto month = number(std::string_view(birthday).substr(first + 1, second - first - 1));
    const auto day = number(std::string_view(birthday).substr(second + 1));
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) return Unknown;
    const std::int64_t days = (now - DateTime(*year, *month, *day)) / secondsPerDay;
    return days < adultDays ? Nonage : Adult;
}

Routine RealNameAuth::UpdateAuthInfo(std::string realName, std::string cardNo, std::function<void()> callback) {
    co_await GetAuthInfoByService(std::move(realName), std::move(cardNo));
    if (callback) callback();
}

Routine RealNameAuth::GetAuthInfoByService(std::string realName, std::string cardNo) {
    const std::string address = Config::text("identityCheck.address");
    if (address.empty()) {
        Log::info("实名认证: 没有配置服务");
        co_return;
    }
    WebClient::Request request;
    request.url = address + ServicePath;
    request.postBody = formBody(realName, cardNo);
    request.headers = {"Authorization: " + Config::text("identityCheck.code"),
                       "Content-Type: application/x-www-form-urlencoded; charset=UTF-8"};
    request.timeoutMs = serviceTimeoutMs;
    request.largestBody = largestAnswer;
    WebClient::Ticket ticket = WebClient::send(std::move(request));
    co_await WebClient::until(ticket);
    const WebClient::Answer& answer = ticket->answer();
    if (!answer.succeeded) {
        Log::error("实名认证请求失败: {}", answer.error);
        co_return;
    }
    const int verdict = verdictIn(answer.body);
    if (verdict != Unknown) setIsNonage(verdict);
}

int RealNameAuth::isNonage() {
    return Settings::getInt(NONAGE_KEY, Unknown);
}

void RealNameAuth::setIsNonage(int verdict) {
    Settings::setInt(NONAGE_KEY, verdict);
}

float RealNameAuth::playTime() {
    const std::string text = Settings::getString(PLAY_TIME_KEY, "0");
    char* end = nullptr;
    const float seconds = std::strtof(text.c_str(), &end);
    return end == text.c_str() ? 0.f : seconds;
}

void RealNameAuth::setPlayTime(float seconds) {
    Settings::setString(PLAY_TIME_KEY, fmt::format("{}", seconds));
}

void RealNameAuth::Init() {
    const std::string text = Settings::getString(LAST_RESET_TIME_KEY, "0");
    char* end = nullptr;
    const long long last = std::strtoll(text.c_str(), &end, 10);
    const DateTime now = WallClock::now();
    const int lastDay = last > 0 ? DateTime::local(last).dayOfYear() : 1;
    if (now.dayOfYear() <= lastDay) return;
    Settings::setString(LAST_RESET_TIME_KEY, std::to_string(WallClock::unixSeconds()));
    setPlayTime(0);
}

void RealNameAuth::OnPause(bool /*pause*/) {
    Log::info("实名认证: 已运行 {:.0f} 秒", Clock::realTime());
}
