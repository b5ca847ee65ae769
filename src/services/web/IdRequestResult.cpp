#include "services/web/IdRequestResult.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

/// The member `key` of an object, or null when it is missing.
const Json& member(const Json& object, const char* key) {
    static const Json none;
    if (!object.is_object()) return none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

std::string text(const Json& object, const char* key) {
    const Json& value = member(object, key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

bool flag(const Json& object, const char* key) {
    const Json& value = member(object, key);
    return value.is_boolean() && value.get<bool>();
}

std::optional<int> whole(const Json& object, const char* key) {
    const Json& value = member(object, key);
    constexpr auto largest = std::numeric_limits<int>::max();
    constexpr auto smallest = std::numeric_limits<int>::min();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number > std::uint64_t(largest) ? std::nullopt : std::optional<int>(int(number));
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    return number < smallest || number > largest ? std::nullopt : std::optional<int>(int(number));
}

IdCardInfo cardInfo(const Json& card) {
    return {text(card, "province"), text(card, "city"), text(card, "district"),
            text(card, "area"),     text(card, "sex"),  text(card, "birthday")};
}

IdAuthResult authResult(const Json& result) {
    return {text(result, "realname"), text(result, "idcard"), flag(result, "isok"),
            cardInfo(member(result, "IdCardInfor"))};
}

}  // namespace

std::optional<IdRequestResult> IdRequestResult::read(const std::string& body) {
    const Json answer = Json::parse(body, nullptr, false);
    if (!answer.is_object()) return std::nullopt;
    return IdRequestResult{whole(answer, "error_code"), authResult(member(answer, "result"))};
}
