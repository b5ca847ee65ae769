/*
 * Holds a value as a mantissa and a power of ten, and does arithmetic by building a fresh value
 * from the raw result. Both constructors here go through setParget, which refuses non-finite
 * input, normalises in format and clamps negatives to zero. The operators rely on operands that
 * are already normalised, so new code that writes the fields directly must call format as well.
 */
#include "framework/numbers/BigInt.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

constexpr int MantissaDigits = 8;

// Anything below 10 counts as one digit, even 0.005. Infinity would loop forever, so setParget
// rejects it before format runs.
int wholeDigits(double mantissa) {
    int digits = 1;
    double bound = 10;
    while (mantissa >= bound) {
        ++digits;
        bound *= 10;
    }
    return digits;
}

double parseMantissa(std::string_view text) {
    double value = 0;
    const auto parses = [&](std::string_view part) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() && std::isfinite(value);
    };
    // The whole text is tried first, then its leading digits: "12.5x" gives 12, and "x" gives 0.
    return parses(text) || parses(text.substr(0, text.find_first_not_of("0123456789"))) ? value : 0;
}

}  // namespace

BigInt::BigInt(double value, int curunit) : unit_(curunit) {
    setParget(value);
}

BigInt::BigInt(std::string_view text) {
    const size_t mark = text.find('#');
    // The exponent must be set first, since setParget scales with it: "5#3" becomes 5000 with unit
    // 0.
    if (mark != text.npos) unit_ = parseInt(text.substr(mark + 1));
    setParget(parseMantissa(text.substr(0, mark)));
}

double BigInt::powerOfTen(int exponent) {
    // A float reaches about 10^38. A larger exponent gives infinity, so a term that far below the
    // other one in a sum divides to 0.
    return std::pow(10.0f, static_cast<float>(exponent));
}

void BigInt::setParget(double mantissa) {
    if (!std::isfinite(mantissa)) fail("a big number cannot be {}", mantissa);
    parget_ = mantissa;
    format();
    if (parget_ < 0) Log::error("紧急报警 出现负数！！！！！！！！！！！");
    if (unit_ < 0) Log::error("紧急报警 单位出现负数！！！！！！！！！！！");
    parget_ = std::max(0.0, parget_);
    unit_ = std::max(0, unit_);
}

void BigInt::format() {
    // Exponents compare first, so a zero that kept its exponent would rank above small amounts.
    if (parget_ <= 0) unit_ = 0;
    // One shift may not be enough: a mantissa below 1 hides how many digits it lacks, and the powers are inexact.
    constexpr int LargestShift = 38;
    for (int excess; (excess = wholeDigits(parget_) - MantissaDigits) > 0;) {
        const int shift = std::min(excess, LargestShift);
        parget_ /= powerOfTen(shift);
        unit_ += shift;
    }
    // A mantissa of 0.005 with unit 10 takes two rounds: 50000 with unit 3, then 50000000 with
    // unit 0.
    for (int shift; (shift = std::min(unit_, MantissaDigits - wholeDigits(parget_))) > 0;) {
        parget_ *= powerOfTen(shift);
        unit_ -= shift;
    }
}

std::string BigInt::ToString() const {
    return fmt::format("{:.2f}#{}", parget_, unit_);
}

BigInt& BigInt::operator+=(const BigInt& other) {
    // Both terms move to the larger exponent: 50000000#2 plus 30000000#1 is 50000000 + 3000000, or
    // 53000000#2.
    const int unit = std::max(unit_, other.unit_);
    return *this = BigInt(parget_ / powerOfTen(unit - unit_) + other.parget_ / powerOfTen(unit - other.unit_), unit);
}

BigInt& BigInt::operator-=(const BigInt& other) {
    // An exponent above 0 comes with eight whole digits, so the other value is surely the larger
    // one.
    if (unit_ < other.unit_) return *this = Zero;
    return *this = BigInt(parget_ - other.parget_ / powerOfTen(unit_ - other.unit_), unit_);
}

BigInt& BigInt::operator*=(const BigInt& other) {
    return *this = BigInt(parget_ * other.parget_, unit_ + other.unit_);
}

BigInt& BigInt::operator/=(const BigInt& other) {
    if (other.parget_ == 0) fail("除数不能等于0!!!");
    // By the same rule the quotient would be below one. Otherwise 50000000#2 by 20000000#1 is 2.5
    // with unit 1, stored as 25 with unit 0.
    if (unit_ < other.unit_) return *this = Zero;
    return *this = BigInt(parget_ / other.parget_, unit_ - other.unit_);
}
