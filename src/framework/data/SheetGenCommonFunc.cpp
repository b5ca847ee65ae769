/*
 * Parses text cells into lists, maps and vectors. The public functions are thin wrappers that
 * choose the types and separators for a few templates, which split the text and convert piece by
 * piece. Lists and vectors hand each piece straight to the number parser, whereas maps let an
 * empty key or value stand for zero or empty text. Nothing is kept between calls.
 */
#include "framework/data/SheetGenCommonFunc.h"

#include "engine/core/Fault.h"
#include "framework/data/Cell.h"

namespace {

template <class Parse>
auto list(const std::vector<std::string>& pieces, Parse parse) {
    // The call inside decltype is never evaluated, so an empty list of pieces is fine here.
    std::vector<decltype(parse(pieces.front()))> values;
    values.reserve(pieces.size());
    for (const std::string& piece : pieces) values.push_back(parse(piece));
    return values;
}

// Used for maps only; an empty piece becomes 0 or "" instead of reaching the parser.
template <class Value>
Value valueOrEmpty(const std::string& piece) {
    if (piece.empty()) return {};
    if constexpr (std::is_same_v<Value, int>) {
        return parseInt(piece);
    } else if constexpr (std::is_same_v<Value, float>) {
        return parseFloat(piece);
    } else {
        return piece;
    }
}

template <class Key, class Value>
std::map<Key, Value> dictionary(std::string_view text, char betweenEntries, char withinEntry) {
    std::map<Key, Value> entries;
    for (const std::string& entry : ::split(text, betweenEntries)) {
        std::vector<std::string> pair = ::split(entry, withinEntry);
        // Guarantees a key and a value: with "," and ":", the cell "1:5,2" gives 1 → 5 and 2 → 0.
        // Pieces after the second are dropped.
        pair.resize(2);
        // emplace does not overwrite, so a repeat is noticed. An empty entry counts as key 0 or
        // "", so two of them in one cell also fail.
        if (!entries.emplace(valueOrEmpty<Key>(pair[0]), valueOrEmpty<Value>(pair[1])).second)
            fail("the cell \"{}\" repeats the key \"{}\"", text, pair[0]);
    }
    return entries;
}

template <class Vector>
Vector vector(std::string_view text, char separator) {
    Vector result;
    // The vector type sets how many pieces are needed. Too few fail in cellPiece; extra ones are
    // ignored, so "1,2,3" read as a Vec2 is (1, 2).
    for (int axis = 0; axis < Vector::length(); ++axis) result[axis] = parseFloat(cellPiece(text, separator, axis));
    return result;
}

template <class Vector>
std::vector<Vector> vectors(const std::vector<std::string>& entries, char separator) {
    // The separator is captured by value, and each entry is parsed as a vector of its own.
    return list(entries, [=](std::string_view entry) { return vector<Vector>(entry, separator); });
}

}  // namespace

std::vector<int> SheetGenCommonFunc::GetListInt(std::string_view str, char split) {
    // Of the list readers, only this one treats "NULL" as empty; in a float list it would go to
    // the number parser.
    if (str.empty() || str == "NULL") return {};
    // The leading :: is needed because the parameter split hides the function of the same name.
    return list(::split(str, split), parseInt);
}

std::vector<float> SheetGenCommonFunc::GetListFloat(std::string_view str, char split) {
    return list(::split(str, split), parseFloat);
}

std::vector<std::string> SheetGenCommonFunc::GetListString(std::string_view str, char split) {
    return ::split(str, split);
}

std::map<int, int> SheetGenCommonFunc::GetDictIntInt(std::string_view str, char split1, char split2) {
    return dictionary<int, int>(str, split1, split2);
}

std::map<int, float> SheetGenCommonFunc::GetDictIntFloat(std::string_view str, char split1, char split2) {
    return dictionary<int, float>(str, split1, split2);
}

std::map<int, std::string> SheetGenCommonFunc::GetDictIntString(std::string_view str, char split1, char split2) {
    return dictionary<int, std::string>(str, split1, split2);
}

std::map<std::string, int> SheetGenCommonFunc::GetDictStringInt(std::string_view str, char split1, char split2) {
    return dictionary<std::string, int>(str, split1, split2);
}

std::map<std::string, float> SheetGenCommonFunc::GetDictStringFloat(std::string_view str, char split1, char split2) {
    return dictionary<std::string, float>(str, split1, split2);
}

std::map<std::string, std::string> SheetGenCommonFunc::GetDictStringString(std::string_view str, char split1,
                                                                           char split2) {
    return dictionary<std::string, std::string>(str, split1, split2);
}

Vec2 SheetGenCommonFunc::GetVector2(std::string_view str, char split) {
    return vector<Vec2>(str, split);
}

Vec3 SheetGenCommonFunc::GetVector3(std::string_view str, char split) {
    return vector<Vec3>(str, split);
}

Vec4 SheetGenCommonFunc::GetVector4(std::string_view str, char split) {
    return vector<Vec4>(str, split);
}

std::vector<Vec2> SheetGenCommonFunc::GetListVector2(std::string_view str, char split1, char split2) {
    std::vector<std::string> entries = ::split(str, split1);
    // Lets "1,2;;3,4;" read as two vectors. An empty entry left in would fail, having no numbers
    // for its axes.
    std::erase(entries, "");
    return vectors<Vec2>(entries, split2);
}

std::vector<Vec3> SheetGenCommonFunc::GetListVector3(std::string_view str, char split1, char split2) {
    return vectors<Vec3>(::split(str, split1), split2);
}

std::vector<Vec4> SheetGenCommonFunc::GetListVector4(std::string_view str, char split1, char split2) {
    return vectors<Vec4>(::split(str, split1), split2);
}
