#pragma once

#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

/// A driver script: a command a line, from a `#` that starts a word to the end of the line a comment, a word with
/// spaces in double quotes
/// ("Play again"), and \" or \\ inside quotes for those characters. Blank lines and comments hold no command.
class Script {
public:
    struct Command {
        /// From 1, for messages.
        int line = 0;
        /// As written, for messages.
        std::string text;
        std::vector<std::string> words;
    };

    /// Throws a Fault naming the line of an unclosed quote.
    static Script read(std::istream& in, std::string origin);
    /// Hands each command to `run` as soon as its line has come in, so that another program can write the script
    /// as it goes, by what the driver has printed so far. Stops at the end of the input or when `run` answers false;
    /// an unclosed quote throws a Fault naming its line, once the lines before it have run.
    static void follow(std::istream& in, const std::string& origin, const std::function<bool(const Command&)>& run);
    /// The words of one line; throws a Fault for an unclosed quote.
    static std::vector<std::string> split(std::string_view line);

    const std::string& origin() const { return origin_; }
    const std::vector<Command>& commands() const { return commands_; }

private:
    std::string origin_;
    std::vector<Command> commands_;
};
