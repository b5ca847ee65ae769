#pragma once

#include <compare>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

/// Gold, income and prices, which outgrow any integer: `parget` x 10^`unit`, good to about eight digits and never
/// negative. The mantissa has at most eight whole digits, and exactly eight while the exponent is above 0, so two
/// values compare by exponent first. Money is held in hundredths.
class BigInt {
public:
    static const BigInt Zero;

    constexpr BigInt() = default;
    explicit BigInt(double value, int curunit = 0);
    /// Reads "mantissa#exponent" or a plain number. Of a spoilt mantissa the leading digits count.
    explicit BigInt(std::string_view text);

    double parget() const { return parget_; }
    int unit() const { return unit_; }
    void setParget(double mantissa);
    void clear() { *this = {}; }

    /// The stored form, such as "12345678.00#3".
    std::string ToString() const;

    /// Whether both are the very same object.
    bool Equals(const BigInt& other) const { return this == &other; }

    /// 10^exponent in the single precision that all scaling uses.
    static double powerOfTen(int exponent);

    BigInt& operator+=(const BigInt& other);
    /// Stops at zero.
    BigInt& operator-=(const BigInt& other);
    BigInt& operator*=(const BigInt& other);
    /// Dividing by a value of a larger exponent gives zero; dividing by zero is a Fault.
    BigInt& operator/=(const BigInt& other);

    auto operator<=>(const BigInt&) const =
        default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads the defaulted form

private:
    void format();

    // In the order they are compared.
    int unit_ = 0;
    double parget_ = 0;
};

inline constexpr BigInt BigInt::Zero{};

// clang-format off
inline BigInt operator+(BigInt a, const BigInt& b) { return a += b; }
inline BigInt operator-(BigInt a, const BigInt& b) { return a -= b; }
inline BigInt operator*(BigInt a, const BigInt& b) { return a *= b; }
inline BigInt operator/(BigInt a, const BigInt& b) { return a /= b; }

// Whole numbers only, so that a fraction is never cut silently: write `gold * BigInt(1.5)`.
BigInt operator+(const BigInt& a, std::integral auto b) { return a + BigInt(static_cast<double>(b)); }
BigInt operator+(std::integral auto a, const BigInt& b) { return b + a; }
BigInt operator*(const BigInt& a, std::integral auto b) { return a * BigInt(static_cast<double>(b)); }
BigInt operator*(std::integral auto a, const BigInt& b) { return b * a; }
BigInt operator/(const BigInt& a, std::integral auto b) { return a / BigInt(static_cast<double>(b)); }

/// A value that may be missing. It compares below every present one; a sum skips it, a product is missing too.
using MaybeBigInt = std::optional<BigInt>;

inline MaybeBigInt operator+(const MaybeBigInt& a, const MaybeBigInt& b) { return a && b ? *a + *b : a ? a : b; }
inline MaybeBigInt operator-(const MaybeBigInt& a, const MaybeBigInt& b) { return a && b ? *a - *b : a; }
inline MaybeBigInt operator*(const MaybeBigInt& a, const MaybeBigInt& b) { return a && b ? *a * *b : MaybeBigInt(); }
inline MaybeBigInt operator/(const MaybeBigInt& a, const MaybeBigInt& b) { return a && b ? *a / *b : MaybeBigInt(); }
// clang-format on
