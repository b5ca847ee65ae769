/*
 * Builds the checks that a table cell's text must pass, as closures that take the text and the
 * place it stands in. Small checks for a number, a fixed text or a regular expression nest into
 * lists and fixed sequences; others look the text up in another table or hand the job a name built
 * from it. A broken rule goes to Place::expect, and later steps count on that call not coming
 * back, since they convert or dereference what it has just tested. The closures own their
 * settings, so a form can outlive the call that built it.
 */
#include "bake/tables/Form.h"

#include <fmt/format.h>
#include <regex.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <utility>

#include "bake/text/Pieces.h"

namespace bake::tables {
namespace {

template <class Number>
Number parse(const std::string& text, const Place& place, std::string_view kind) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses leftovers, so "12a" fails although 12 was read, and an out-of-range
    // number sets the error. isfinite matters for doubles, as from_chars also reads "inf" and
    // "nan".
    const bool parsed = error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
    place.expect(parsed, fmt::format("\"{}\" is not {}", text, kind));
    return number;
}

Form reference(Kind kind, std::string pattern) {
    return [kind, pattern = std::move(pattern)](const std::string& text, const Place& place) {
        // The pattern is known only at run time, hence fmt::runtime; a malformed one throws when a
        // cell is checked, not when the form is built. "Country/{}" with the text "12" asks for
        // "Country/12".
        place.job.require(kind, fmt::format(fmt::runtime(pattern), text), place.row.where);
    };
}

}  // namespace

Form whole(int least, int most) {
    return [=](const std::string& text, const Place& place) {
        const int number = parse<int>(text, place, "a whole number");
        place.expect(number >= least, fmt::format("{} is below {}", number, least));
        place.expect(number <= most, fmt::format("{} is above {}", number, most));
    };
}

Form oneOf(std::vector<int> values) {
    return [values = std::move(values)](const std::string& text, const Place& place) {
        const int number = parse<int>(text, place, "a whole number");
        place.expect(std::ranges::count(values, number),
                     fmt::format("{} is none of {}", number, fmt::join(values, ", ")));
    };
}

Form exactly(std::string wanted) {
    return [wanted = std::move(wanted)](const std::string& text, const Place& place) {
        // Compares text, not numbers: "01" does not pass for "1".
        place.expect(text == wanted, fmt::format("\"{}\" must be \"{}\"", text, wanted));
    };
}

Form matching(const std::string& pattern, std::string description) {
    // std::function needs a copyable closure, so copies of the form share one compiled expression,
    // which is freed with the last of them.
    const std::shared_ptr<regex_t> expression(new regex_t, [](regex_t* compiled) {
        regfree(compiled);
        delete compiled;
    });
    // The brackets make both anchors hold for the whole pattern; without them "a|b" would mean
    // "^a" or "b$".
    regcomp(expression.get(), ("^(" + pattern + ")$").c_str(), REG_EXTENDED | REG_NOSUB);
    return [expression, description = std::move(description)](const std::string& text, const Place& place) {
        place.expect(regexec(expression.get(), text.c_str(), 0, nullptr, 0) == 0,
                     fmt::format("\"{}\" is not {}", text, description));
    };
}

void anything(const std::string&, const Place&) {}

void real(const std::string& text, const Place& place) {
    parse<double>(text, place, "a number");
}

void positive(const std::string& text, const Place& place) {
    place.expect(parse<double>(text, place, "a number") > 0, fmt::format("{} is not above 0", text));
}

Form list(char separator, Form each, int least, int most) {
    return [separator, each = std::move(each), least, most](const std::string& text, const Place& place) {
        const auto entries = pieces(text, separator);
        place.expect(std::ssize(entries) >= least,
                     fmt::format("\"{}\" needs {} pieces joined by '{}'", text, least, separator));
        place.expect(std::ssize(entries) <= most,
                     fmt::format("\"{}\" has over {} pieces joined by '{}'", text, most, separator));
        // Nested forms get the same place, so a bad entry is reported against the whole cell's row
        // and column.
        for (const std::string& entry : entries) each(entry, place);
    };
}

Form parts(char separator, std::vector<Form> forms) {
    // Has to be read before forms is moved into the closure.
    const int count = static_cast<int>(forms.size());
    return [separator, count, forms = std::move(forms)](const std::string& text, const Place& place) {
        // Checks the number of pieces alone, which keeps entries[index] below within bounds.
        list(separator, anything, count, count)(text, place);
        const auto entries = pieces(text, separator);
        for (int index = 0; index < count; ++index) forms[index](entries[index], place);
    };
}

Form span(char separator, Form each) {
    return [separator, each = std::move(each)](const std::string& text, const Place& place) {
        parts(separator, {each, each})(text, place);
        const auto ends = pieces(text, separator);
        // stod needs numbers, so the form given as each must refuse other text. Equal ends such as
        // "3:3" pass.
        place.expect(std::stod(ends[0]) <= std::stod(ends[1]), fmt::format("\"{}\" must name its low end first", text));
    };
}

Form orNone(Form form) {
    return [form = std::move(form)](const std::string& text, const Place& place) {
        if (text != "0") form(text, place);
    };
}

Form all(std::vector<Form> forms) {
    return [forms = std::move(forms)](const std::string& text, const Place& place) {
        // Runs in the order given, so a later form may build on what an earlier one has
        // established.
        for (const Form& form : forms) form(text, place);
    };
}

Form dependingOn(std::string column, std::map<int, Form> forms) {
    return [column = std::move(column), forms = std::move(forms)](const std::string& text, const Place& place) {
        if (const auto found = forms.find(place.row[column]); found != forms.end()) found->second(text, place);
    };
}

Form byKind(char separator, std::map<std::string, Form> forms) {
    return [separator, forms = std::move(forms)](const std::string& text, const Place& place) {
        // Without a separator find returns npos and the whole text is the kind. The chosen form
        // gets the full text, so its first part must accept the kind again.
        const auto found = forms.find(text.substr(0, text.find(separator)));
        place.expect(found != forms.end(), fmt::format("\"{}\" is of a kind that does not work here", text));
        found->second(text, place);
    };
}

void vector3(const std::string& text, const Place& place) {
    list(',', real, 3, 3)(text, place);
}

Form rowOf(std::string table, std::string column) {
    return [table = std::move(table), column = std::move(column)](const std::string& text, const Place& place) {
        place.expect(place.tables(table).find(column, text),
                     fmt::format("{} has no row with {} \"{}\"", table, column, text));
    };
}

Form picture(std::string pattern) {
    return reference(Kind::Picture, std::move(pattern));
}

Form object(std::string pattern) {
    return reference(Kind::Template, std::move(pattern));
}

void key(const std::string& text, const Place& place) {
    place.expect(!text.empty(), "a text key is needed");
    reference(Kind::TextKey, "{}")(text, place);
}

void fish(const std::string& text, const Place& place) {
    const bool exists = place.tables("DFish").find("id", text) || place.tables("DSkin").find("preId", text);
    place.expect(exists, fmt::format("there is no fish \"{}\"", text));
}

Form look(char separator) {
    return [=](const std::string& text, const Place& place) {
        // Must come first: rowOf proves that the row exists before find's result is dereferenced.
        // "17_2" passes if the row with fishid 17 has a haveSkin of at least 2; skin 0 is refused.
        parts(separator, {rowOf("DFishSkin", "fishid"), whole(1)})(text, place);
        const auto ids = pieces(text, separator);
        const Row& skins = *place.tables("DFishSkin").find("fishid", ids[0]);
        place.expect(std::stoi(ids[1]) <= skins["haveSkin"], fmt::format("fish {} has no skin {}", ids[0], ids[1]));
    };
}

}  // namespace bake::tables
