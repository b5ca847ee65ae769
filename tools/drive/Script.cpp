#include "drive/Script.h"

#include "engine/core/Fault.h"
#include "engine/core/Strings.h"

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

/// Reads a quoted word from just after its opening quote up to and past its closing one.
std::string quotedWord(std::string_view line, size_t& at) {
    std::string word;
    for (; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"') {
            ++at;
            return word;
        }
        if (c == '\\' && at + 1 < line.size() && (line[at + 1] == '"' || line[at + 1] == '\\')) ++at;
        word += line[at];
    }
    fail("a quote is not closed");
}

}  // namespace

std::vector<std::string> Script::split(std::string_view line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (true) {
        while (at < line.size() && isSpace(line[at])) ++at;
        if (at == line.size() || line[at] == '#') return words;
        std::string& word = words.emplace_back();
        // A word may be partly quoted (name="A b" stays one word), and a # inside one is a child's place: List/#2.
        while (at < line.size() && !isSpace(line[at])) {
            if (line[at] == '"') {
                word += quotedWord(line, ++at);
            } else {
                word += line[at++];
            }
        }
    }
}

void Script::follow(std::istream& in, const std::string& origin, const std::function<bool(const Command&)>& run) {
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::vector<std::string> words;
        try {
            words = split(line);
        } catch (const Fault& fault) {
            fail("{}:{}: {}", origin, number, fault.what());
        }
        if (!words.empty() && !run({number, std::string(trimmed(line)), std::move(words)})) return;
    }
}

Script Script::read(std::istream& in, std::string origin) {
    Script script;
    script.origin_ = std::move(origin);
    follow(in, script.origin_, [&script](const Command& command) {
        script.commands_.push_back(command);
        return true;
    });
    return script;
}
