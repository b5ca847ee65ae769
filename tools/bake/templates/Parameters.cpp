/*
 * Fills parameter values and small calculations into the texts of a template. substitute copies
 * plain text and hands what follows a dollar sign to an Expression, which reads it by recursive
 * descent: comparison calls sum, sum calls product, product calls operand. Each level takes what
 * it understands from the front of rest_, so the calls must follow the order of the text. Values
 * travel between the levels as strings, and a failure inside an expression throws a BakeError that
 * quotes the whole of it.
 */
#include "bake/templates/Parameters.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <iterator>
#include <numbers>
#include <sstream>

namespace bake {
namespace {

size_t nameLength(std::string_view text) {
    size_t length = 0;
    while (length < text.size() && (std::isalnum(static_cast<unsigned char>(text[length])) || text[length] == '_')) {
        ++length;
    }
    return length;
}

/// Values are texts, read as numbers where arithmetic needs them.
class Expression {
public:
    Expression(std::string_view text, const Parameters& parameters, const Where& where)
        : whole_(text), rest_(text), parameters_(parameters), where_(where) {}

    std::string evaluate() {
        std::string value = comparison();
        // An empty token matches anything, so this take just drops trailing blanks and what is
        // left in rest_ decides. `1 < 2 < 3` ends here, since comparison reads one operator and
        // leaves "< 3".
        if (!take("") || !rest_.empty()) reject(fmt::format("unexpected \"{}\"", rest_));
        return value;
    }

private:
    std::string comparison() {
        std::string left = sum();
        // Equality compares texts, so it works for words too. Literals and results have been
        // through text() and share one spelling, but a parameter keeps its own: one that holds
        // "1.50" differs from the literal 1.5.
        if (take("==")) return text(left == sum());
        if (take("!=")) return text(left != sum());
        // The two-character operators are tried before < and >, which would match their first
        // character and leave the = behind.
        if (take("<=")) return text(number(left) <= number(sum()));
        if (take(">=")) return text(number(left) >= number(sum()));
        if (take("<")) return text(number(left) < number(sum()));
        if (take(">")) return text(number(left) > number(sum()));
        return left;
    }

    std::string sum() {
        // Folding from the left makes 10 - 3 - 2 first 7 and then 5.
        for (std::string value = product();;) {
            if (take("+")) {
                value = text(number(value) + number(product()));
            } else if (take("-")) {
                value = text(number(value) - number(product()));
            } else {
                return value;
            }
        }
    }

    std::string product() {
        for (std::string value = operand();;) {
            if (take("*")) {
                value = text(number(value) * number(operand()));
            } else if (take("/")) {
                value = text(number(value) / number(operand()));
            } else if (take("%")) {
                value = text(std::fmod(number(value), number(operand())));
            } else {
                return value;
            }
        }
    }

    std::string operand() {
        // The minus takes a single operand, so it binds tighter than * and / and may follow them,
        // as in `2 * -3`.
        if (take("-")) return text(-number(operand()));
        if (take("(")) return closed(comparison());
        if (take("'")) return quoted();
        if (!rest_.empty() && (std::isdigit(static_cast<unsigned char>(rest_[0])) || rest_[0] == '.')) {
            return text(number(consume(std::min(rest_.find_first_not_of("0123456789."), rest_.size()))));
        }
        // Inside braces the dollar sign is optional: ${width} and ${$width} read the same
        // parameter.
        take("$");
        const std::string name = consume(nameLength(rest_));
        if (take("(")) return call(name);
        const auto parameter = parameters_.find(name);
        if (parameter == parameters_.end()) reject(fmt::format("there is no parameter \"{}\"", name));
        return parameter->second;
    }

    std::string quoted() {
        // The text is consumed without take, which would drop the blanks at its start.
        std::string value = consume(std::min(rest_.find('\''), rest_.size()));
        if (!take("'")) reject("a quote is not closed");
        return value;
    }

    std::string call(const std::string& function) {
        const std::string first = comparison();
        if (!take(",")) return closed(text(applyUnary(function, number(first))));
        const std::string second = closed(comparison());
        if (function == "min") return text(std::min(number(first), number(second)));
        if (function == "max") return text(std::max(number(first), number(second)));
        if (function != "pick") reject(fmt::format("there is no function {} of two values", function));
        // The index counts from zero and loses its fraction: pick(1.9, 'a b c') gives b. An empty
        // list rejects even 0.
        const auto entries = listOf(second);
        const double index = number(first);
        if (index < 0 || index >= static_cast<double>(entries.size())) reject("pick is outside its list");
        return entries[static_cast<size_t>(index)];
    }

    double applyUnary(const std::string& function, double value) const {
        if (function == "floor") return std::floor(value);
        if (function == "abs") return std::abs(value);
        // Angles are in degrees, so sin(30) gives 0.5.
        if (function == "sin") return std::sin(value * std::numbers::pi / 180);
        if (function == "cos") return std::cos(value * std::numbers::pi / 180);
        reject(fmt::format("there is no function {} of one value", function));
    }

    std::string closed(std::string value) {
        if (!take(")")) reject("a bracket is not closed");
        return value;
    }

    bool take(std::string_view token) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    std::string consume(size_t length) {
        std::string piece(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return piece;
    }

    double number(const std::string& value) const {
        double result = 0;
        const char* end = value.data() + value.size();
        // The number must fill the whole text: for "12px" the reading stops at p, short of the
        // end, and is rejected.
        if (value.empty() || std::from_chars(value.data(), end, result).ptr != end) {
            reject(fmt::format("\"{}\" is not a number", value));
        }
        return result;
    }

    std::string text(double value) const {
        // x / 0 is infinite, while 0 / 0 and x % 0 are not numbers; none of them is finite.
        if (!std::isfinite(value)) reject("division by zero");
        // Six decimals hide binary noise, so 0.1 + 0.2 is written as 0.3. Adding 0.0 turns a
        // negative zero into a plain one.
        return fmt::format("{}", std::round(value * 1e6) / 1e6 + 0.0);
    }

    [[noreturn]] void reject(const std::string& reason) const {
        throw BakeError(where_, fmt::format("in ${{{}}}: {}", whole_, reason));
    }

    // The views and references borrow from the caller, so an Expression must not outlive the
    // statement that creates it.
    std::string_view whole_;
    std::string_view rest_;
    const Parameters& parameters_;
    const Where& where_;
};

}  // namespace

std::string substitute(std::string_view text, const Parameters& parameters, const Where& where) {
    std::string result;
    // One pass from left to right: inserted values go straight to the result, so a dollar sign
    // inside a value is not expanded again.
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
            continue;
        }
        const bool braced = text.starts_with('{');
        const size_t end = braced ? text.find('}') : nameLength(text);
        if (end == text.npos) throw BakeError(where, "${ is not closed");
        // `braced` counts as 1 or 0 here. For "{a}b" the end is 2, so one character from position
        // 1 is evaluated and three are removed, leaving "b".
        result += Expression(text.substr(braced, end - braced), parameters, where).evaluate();
        text.remove_prefix(end + braced);
    }
    return result += text;
}

std::vector<std::string> listOf(const std::string& text) {
    // Reading by stream treats a run of white space as one gap, so there are no empty entries and
    // a blank text gives an empty list.
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace bake
