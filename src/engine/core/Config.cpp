/*
 * Loads the base settings on first use, merges further JSON objects over them and answers look-ups
 * by dotted path. Everything works on the one document in settings(), so an overlay shows only in
 * look-ups made after it.
 */
#include "engine/core/Config.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"

using Json = nlohmann::json;

namespace {

// The parser's own message quotes the text it stopped at, which may be a key; the position is enough.
Json parseObject(const std::string& text, const std::string& origin) {
    try {
        Json json = Json::parse(text);
        if (!json.is_object()) fail("{} must hold a JSON object", origin);
        return json;
    } catch (const Json::parse_error& error) {
        fail("{} is not valid JSON (at byte {})", origin, error.byte);
    }
}

Json parseFile(const std::filesystem::path& file) {
    const auto text = readWholeFile(file);
    if (!text) fail("cannot read the configuration {}", file.string());
    return parseObject(*text, file.string());
}

Json& settings() {
    // If the first read throws, the static stays uninitialised and the next call reads the file
    // again.
    static Json json = parseFile(Resources::file("gulpmaw.json"));
    return json;
}

template <class T>
T lookUp(const std::string& path, T fallback) {
    const Json* value = &settings();
    for (const std::string& name : split(path, '.')) {
        // False for anything but an object, so a path that runs on through a number or a text also
        // gives the fallback.
        if (!value->contains(name)) return fallback;
        value = &value->at(name);
    }
    try {
        return value->get<T>();
    } catch (const Json::type_error&) {
        // A setting that is present but null ends here too, not in the fallback.
        fail("the setting \"{}\" has the wrong type", path);
    }
}

}  // namespace

void Config::overlayFile(const std::filesystem::path& file) {
    // Objects merge key by key, arrays are replaced whole and a null removes its key. Parsing
    // comes before merging, so a bad file changes nothing.
    settings().merge_patch(parseFile(file));
}

void Config::overlayText(const std::string& json) {
    settings().merge_patch(parseObject(json, "the configuration"));
}

std::string Config::text(const std::string& path) {
    return lookUp<std::string>(path, {});
}

std::vector<std::string> Config::texts(const std::string& path) {
    return lookUp<std::vector<std::string>>(path, {});
}

double Config::number(const std::string& path, double fallback) {
    return lookUp(path, fallback);
}
