/*
 * Turns one script line, already split into words, into an action on the running game. execute
 * looks the first word up in a table, checks the word count and calls the matching method with the
 * rest. Paths are resolved through Shown, and game time passes through Frames. Taps, drags,
 * steering, the monkey and dismiss all share one finger, so a press that is left down carries over
 * into later commands. Failures leave as faults thrown by fail.
 */
#include "drive/Driver.h"

#include <cxxabi.h>

#include <nlohmann/json.hpp>

#include "app/StartOptions.h"
#include "drive/Dismiss.h"
#include "drive/Frames.h"
#include "drive/Shown.h"
#include "drive/WindowSamples.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Pointer.h"
#include "engine/core/Device.h"
#include "engine/core/Input.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "framework/windows/WindowManage.h"
#include "game/record/UserData.h"

namespace {

// Both the default when a script gives no limit and the most it may ask for.
constexpr double longestUntil = 60;
/// The monkey lets this much time pass between its moves, as a restless player would.
constexpr float monkeyPauseMin = 0.05f;
constexpr float monkeyPauseMax = 0.6f;
/// How far the monkey drags, in canvas units.
constexpr float monkeyReach = 450;

// Zero is allowed, and "wait 0" still runs one frame because Frames::pass runs at least one.
double seconds(const std::string& word) {
    const std::optional<double> value = tryParseDouble(word);
    if (!value || *value < 0) fail("\"{}\" is no number of seconds", word);
    return *value;
}

// Unlike seconds, this takes negative numbers, since a drag or a push can go either way on each
// axis.
float canvasUnits(const std::string& word) {
    const std::optional<double> value = tryParseDouble(word);
    if (!value) fail("\"{}\" is no distance", word);
    return static_cast<float>(*value);
}

/// How full a bar or a filled picture is, from 0 to 1.
float fillOf(const Node& node, const std::string& path) {
    // Looks at the node itself only, so the path must name the picture, whereas labelOf searches
    // below the node and can be given a button.
    const Image* image = node.tryGet<Image>();
    if (!image) fail("{} is no picture that fills", path);
    return image->fillAmount();
}

Label& labelOf(const Node& node) {
    if (Label* label = node.findBelow<Label>()) return *label;
    fail("{} holds no label", node.path());
}

std::string typeName(const Component& component) {
    // The buffer that __cxa_demangle returns comes from malloc, so it has to go back through free
    // and not delete. If demangling fails the result is null, and the raw name is printed instead.
    const char* mangled = typeid(component).name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : mangled;
}

/// The middle of a node that need not take touches, such as the place a drag ends.
Vec2 middleOf(const Node& node) {
    if (!Shown::isShown(node)) fail("{} is hidden", node.path());
    return Canvas::localToScreen(node, node.rect().center());
}

/// The player's record as the game holds it now, on one line.
std::string recordJson() {
    // Shared by "print record" and "expect record", so both fail alike before the record is
    // loaded.
    if (!UserData::Manage().isLoaded()) fail("the player's record is not loaded yet");
    return UserData::Manage().toJson();
}

// Compares as JSON values, not as text, so spacing and the order of an object's members do not
// matter. A string needs its own quotes inside the word: in a script, expect record name
// "\"Ann\"".
void expectRecord(const std::string& field, const std::string& wanted) {
    const nlohmann::json record = nlohmann::json::parse(recordJson());
    const auto member = record.find(field);
    if (member == record.end()) fail("the record has no member \"{}\"", field);
    // With the last argument false, bad input gives a discarded value instead of an nlohmann
    // exception, so the script gets a Fault that quotes its word.
    const nlohmann::json expected = nlohmann::json::parse(wanted, nullptr, false);
    if (expected.is_discarded()) fail("\"{}\" is no JSON value", wanted);
    if (*member != expected) fail("the record's {} is {}", field, member->dump());
}

}  // namespace

Driver::Driver(std::ostream& out, std::uint64_t seed) : out_(out), monkeyRandom_(seed) {}

// Each row holds the name, the fewest and most words after the name, and the method. Methods index
// their words without checking the size, so a row's lower bound must cover each word its method
// reads unconditionally.
const std::vector<Driver::Command>& Driver::commands() {
    static const std::vector<Command> all{
        {"wait", 1, 1, &Driver::wait},       {"until", 1, 2, &Driver::until},     {"tap", 1, 1, &Driver::tap},
        {"press", 1, 1, &Driver::press},     {"release", 0, 0, &Driver::release}, {"drag", 2, 3, &Driver::drag},
        {"type", 1, 1, &Driver::type},       {"focus", 1, 1, &Driver::focus},     {"monkey", 1, 1, &Driver::monkey},
        {"expect", 2, 4, &Driver::expect},   {"print", 1, 2, &Driver::print},     {"shot", 1, 1, &Driver::shot},
        {"open", 1, 1, &Driver::open},       {"steer", 2, 2, &Driver::steer},     {"autoplay", 0, 1, &Driver::autoplay},
        {"dismiss", 0, 0, &Driver::dismiss}, {"size", 1, 1, &Driver::size},
    };
    return all;
}

// The list must not be empty, as the first word is read at once. The methods get a view into it,
// not a copy, so they must not keep it after they return.
void Driver::execute(const std::vector<std::string>& words) {
    const auto command = std::ranges::find(commands(), words.front(), &Command::name);
    if (command == commands().end()) fail("there is no command \"{}\"", words.front());
    const int count = static_cast<int>(words.size()) - 1;
    if (count < command->fewestWords || count > command->mostWords)
        fail("{} takes {} to {} words, not {}", command->name, command->fewestWords, command->mostWords, count);
    (this->*command->run)(Words(words).subspan(1));
    // Some commands run no frame of their own, so this catches what they failed to load and blames
    // it on them, not on the next command.
    Frames::checkResources();
}

// Only the direction counts, because Steering normalizes it: "3 4" and "30 40" both push the knob
// by (96, 128) units. "0 0" centres it. The finger stays down until a release or the end of an
// autoplay.
void Driver::steer(Words words) {
    steering_.steer({canvasUnits(words[0]), canvasUnits(words[1])});
}

void Driver::autoplay(Words words) {
    // Longer than a match with every added second and an overtime.
    constexpr double longestMatch = 240;
    // A number plays that many seconds of the match and leaves it running, for a look at it part way.
    if (!words.empty()) {
        // Tried before the style, so a number always plays fair.
        if (const std::optional<double> limit = tryParseDouble(words[0])) {
            if (*limit <= 0 || *limit > longestMatch) fail("autoplay plays 0 to {} s, not {}", longestMatch, words[0]);
            steering_.play(*limit, Steering::Style::Fair);
            // play lets go by itself only when the match ends or is covered. When the time runs
            // out first, the thumb is still on the stick and has to be lifted here.
            steering_.letGo();
            return;
        }
    }
    if (!words.empty() && words[0] != "reckless")
        fail("autoplay plays fair or \"reckless\", or for some seconds, not \"{}\"", words[0]);
    const auto style = words.empty() ? Steering::Style::Fair : Steering::Style::Reckless;
    // play also answers true when the match screen is not the only window up, so without a match
    // this returns at once.
    if (!steering_.play(longestMatch, style)) fail("the match screen was still up after {} s of play", longestMatch);
}

void Driver::dismiss(Words) {
    Dismiss(finger_).run();
}

void Driver::wait(Words words) {
    Frames::pass(seconds(words[0]));
}

void Driver::until(Words words) {
    const double limit = words.size() > 1 ? seconds(words[1]) : longestUntil;
    // A journey that waits longer than a minute for a window waits for something that is not coming.
    if (limit > longestUntil) fail("until waits {} s at most, not {}", longestUntil, words[1]);
    // Looks the path up again on each call, as the node may not exist yet or may be replaced while
    // waiting. A missing node means wait on, hence find and not require.
    const auto shown = [path = words[0]] {
        const Node* node = Shown::find(path);
        return node && Shown::isShown(*node);
    };
    if (!Frames::until(shown, limit)) fail("{} was not shown within {} s", words[0], limit);
}

void Driver::tap(Words words) {
    finger_.tap(Touch::aimAt(Shown::require(words[0])));
}

// The finger stays down across commands, so press, wait and release make a long press.
void Driver::press(Words words) {
    finger_.press(Touch::aimAt(Shown::require(words[0])));
}

void Driver::release(Words) {
    finger_.release();
}

void Driver::drag(Words words) {
    const Node& from = Shown::require(words[0]);
    const Vec2 start = Touch::aimAt(from);
    // Two words end the drag on another node, which need not take touches. Three give a distance
    // from the start, as in "drag Knob 100 0".
    if (words.size() == 2) {
        finger_.drag(start, middleOf(Shown::require(words[1])));
    } else {
        finger_.drag(start, Touch::offset(from, start, {canvasUnits(words[1]), canvasUnits(words[2])}));
    }
}

void Driver::open(Words words) {
    WindowSamples::open(words[0]);
    // One frame, so the window has laid itself out before the next command looks at it.
    Frames::pass(0);
}

void Driver::type(Words words) {
    Input::push({.kind = InputEvent::Kind::Text, .text = words[0]});
    Frames::run();
}

void Driver::focus(Words words) {
    // Other words are refused, or a misspelt "on" would count as off.
    if (words[0] != "on" && words[0] != "off") fail("focus is on or off, not \"{}\"", words[0]);
    Scene::notifyFocus(words[0] == "on");
    Frames::run();
}

void Driver::size(Words words) {
    const std::optional<glm::ivec2> pixels = parseWindowSize(words[0]);
    if (!pixels) fail("size wants WIDTHxHEIGHT such as 540x960, not \"{}\"", words[0]);
    // As the window does when the desktop resizes it: the next frame lays the canvas out anew.
    Device::current().screenSize = *pixels;
    Frames::run();
}

void Driver::monkey(Words words) {
    const std::optional<std::int64_t> moves = tryParseInt(words[0]);
    if (!moves || *moves < 0) fail("\"{}\" is no number of moves", words[0]);
    for (std::int64_t move = 0; move < *moves; ++move) monkeyOnce();
}

// Each random draw moves the same stream on, so adding, removing or reordering draws changes what
// a given seed plays.
void Driver::monkeyOnce() {
    std::vector<Node*> touchable = Pointer::touchables();
    std::erase_if(touchable, [](const Node* node) { return !Shown::isShown(*node); });
    if (!touchable.empty()) {
        const Node& node = *touchable[monkeyRandom_.range(0, static_cast<int>(touchable.size()))];
        if (const std::optional<Vec2> point = Touch::aimSomewhere(node, monkeyRandom_)) {
            constexpr float dragShare = 0.3f;
            if (monkeyRandom_.value() < dragShare) {
                const Vec2 reach = monkeyRandom_.insideUnitCircle() * monkeyReach;
                finger_.drag(*point, Touch::offset(node, *point, reach));
            } else {
                finger_.tap(*point);
            }
        }
    }
    // Time passes even when nothing could be touched, so the game can move on to a screen with
    // something to touch. The pause is about 3 to 36 frames.
    Frames::pass(monkeyRandom_.range(monkeyPauseMin, monkeyPauseMax));
}

void Driver::expect(Words words) {
    const std::string& path = words[0];
    const std::string& what = words[1];
    if ((what == "shown" || what == "hidden") && words.size() == 2) {
        // The node must exist even for "hidden"; one that is gone fails in require.
        const bool shown = Shown::isShown(Shown::require(path));
        if (shown != (what == "shown")) fail("{} is {}", path, shown ? "shown" : "hidden");
    } else if (what == "text" && words.size() == 3) {
        const std::string& text = labelOf(Shown::require(path)).text();
        if (text != words[2]) fail("{} says \"{}\"", path, text);
    } else if (what == "fill" && words.size() == 4 && (words[2] == "below" || words[2] == "above")) {
        const float fill = fillOf(Shown::require(path), path);
        const std::optional<double> limit = tryParseDouble(words[3]);
        if (!limit) fail("\"{}\" is no share to fill", words[3]);
        // Both comparisons are strict. At a fill of 0.5, "below 0.5" fails on the first test and
        // "above 0.5" on the second.
        if ((words[2] == "below") != (fill < *limit) || fill == *limit) fail("{} is filled to {:.3f}", path, fill);
    } else if (path == "record" && words.size() == 3) {
        expectRecord(what, words[2]);
    } else {
        fail(
            "expect PATH shown, expect PATH hidden, expect PATH text TEXT, expect PATH fill below|above SHARE or "
            "expect record FIELD JSON");
    }
}

void Driver::print(Words words) {
    const std::string& what = words[0];
    if (what == "shown" && words.size() == 1) {
        for (const Node* node : Shown::all()) out_ << node->name() << '\n';
    } else if (what == "tree" && words.size() == 2) {
        printTree(Shown::require(words[1]), 0);
    } else if (what == "text" && words.size() == 2) {
        out_ << labelOf(Shown::require(words[1])).text() << '\n';
    } else if (what == "record" && words.size() == 1) {
        out_ << recordJson() << '\n';
    } else if (what == "windows" && words.size() == 1) {
        for (const std::string& windowClass : WindowManage::windowClasses()) out_ << windowClass << '\n';
    } else {
        fail("print shown, print tree PATH, print text PATH, print record or print windows");
    }
    // A program that writes the script as it goes waits for this output; left in the buffer, it
    // could keep both sides waiting.
    out_.flush();
}

// One line a node, children indented by two more spaces, such as: Play [Image, Label] (off) "Go".
// The "(off)" marks a node's own switch, so children of a node that is off do not show it.
void Driver::printTree(const Node& node, int depth) {
    out_ << std::string(2 * depth, ' ') << node.name();
    const char* separator = " [";
    // The first component gets the opening bracket, and the exchange leaves a comma for those
    // after it.
    for (const Component* component : node.components()) out_ << std::exchange(separator, ", ") << typeName(*component);
    if (!node.components().empty()) out_ << ']';
    if (!node.activeSelf()) out_ << " (off)";
    if (const Label* label = node.tryGet<Label>()) out_ << " \"" << label->text() << '"';
    out_ << '\n';
    for (const Node* child : node.children()) printTree(*child, depth + 1);
}

void Driver::shot(Words words) {
    Renderer::screenshot(words[0]);
}
