#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "bake/Job.h"
#include "bake/tables/Table.h"

namespace bake::tables {

/// The cell being checked.
struct Place {
    void expect(bool holds, const std::string& rule) const { row.expect(holds, column, rule); }

    const Tables& tables;
    Job& job;
    const Row& row;
    std::string column;
};

/// What a cell, or a piece of one, must look like. Small forms nest into the form of a whole cell:
/// `list(',', parts(':', {whole(1), key}))`. A form fails the bake when the text does not fit.
using Form = std::function<void(const std::string& text, const Place& place)>;

inline constexpr int Unbounded = std::numeric_limits<int>::max();

Form whole(int least = -Unbounded, int most = Unbounded);
Form oneOf(std::vector<int> values);
Form exactly(std::string text);
Form matching(const std::string& pattern, std::string description);
void anything(const std::string& text, const Place& place);
void real(const std::string& text, const Place& place);
void positive(const std::string& text, const Place& place);

Form list(char separator, Form each, int least = 1, int most = Unbounded);
Form parts(char separator, std::vector<Form> forms);
/// Two numbers, the low one first.
Form span(char separator, Form each);
/// "0" stands for nothing.
Form orNone(Form form);
Form all(std::vector<Form> forms);
/// The form follows from the number in another column of the row; other numbers are not checked.
Form dependingOn(std::string column, std::map<int, Form> forms);
/// The first piece picks the form of the whole text; other first pieces are mistakes.
Form byKind(char separator, std::map<std::string, Form> forms);
void vector3(const std::string& text, const Place& place);

// References. In a pattern, {} stands for the text.
Form rowOf(std::string table, std::string column = "id");
Form picture(std::string pattern);
Form object(std::string pattern);
void key(const std::string& text, const Place& place);
void fish(const std::string& text, const Place& place);
/// A fish and one of its skins, such as "17_2".
Form look(char separator = '_');

}  // namespace bake::tables
