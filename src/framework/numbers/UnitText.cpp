/*
 * Turns an amount held in hundredths into short text: GetBigIntOrder works out a number and a
 * suffix from the DSuffix rows, and GetUnitText joins them.
 */
#include <fmt/format.h>

#include <cmath>

#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DSuffix.h"

std::pair<std::string, std::optional<std::string>> MyTools::GetBigIntOrder(const MaybeBigInt& bigInt, int rl) {
    if (!bigInt) return {"0", std::nullopt};
    const double coins = bigInt->parget() / 100;
    const std::string whole = std::to_string(static_cast<int>(coins));
    // The exponent is 0 here, since a higher one brings eight whole digits.
    if (coins < 1000) return {whole, std::nullopt};

    // Rows go by groups of three digits: 4 to 6 digits read row 1, 7 to 9 read row 2.
    const int digits = static_cast<int>(whole.size()) + bigInt->unit();
    const DSuffix& suffix = DataManage::row<DSuffix>((digits - 1) / 3);
    // Scaling straight to hundredths keeps an exact half exact, so it rounds up.
    const long hundredths = std::lround(bigInt->parget() / BigInt::powerOfTen(suffix.Indes - bigInt->unit()));
    // The limit counts the point too: "123.46" cut to 4 is "123.", which then loses its point.
    std::string number = fmt::format("{}.{:02}", hundredths / 100, hundredths % 100).substr(0, rl);
    if (number.ends_with('.')) number.pop_back();
    return {number, suffix.Order};
}

std::string MyTools::GetUnitText(const MaybeBigInt& bigInt, int rl) {
    const auto [number, suffix] = GetBigIntOrder(bigInt, rl);
    return number + suffix.value_or("");
}
