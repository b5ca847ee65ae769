#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "drive/Steering.h"
#include "drive/Touch.h"
#include "engine/core/Random.h"

class Node;

/// Carries out a script's commands on the running game: time passing, a finger, checks and prints. A command that
/// cannot be done, or whose check does not hold, throws a Fault that says why.
class Driver {
public:
    /// Prints go to `out`; the monkey's choices follow `seed`.
    Driver(std::ostream& out, std::uint64_t seed);

    /// The command's name and its words.
    void execute(const std::vector<std::string>& words);

private:
    using Words = std::span<const std::string>;
    struct Command {
        const char* name;
        int fewestWords;
        int mostWords;
        void (Driver::*run)(Words words);
    };
    static const std::vector<Command>& commands();

    void wait(Words words);
    void until(Words words);
    void tap(Words words);
    void press(Words words);
    void release(Words words);
    void drag(Words words);
    void type(Words words);
    void focus(Words words);
    void size(Words words);
    void monkey(Words words);
    void open(Words words);
    void expect(Words words);
    void print(Words words);
    void shot(Words words);
    void steer(Words words);
    void autoplay(Words words);
    void dismiss(Words words);

    void monkeyOnce();
    void printTree(const Node& node, int depth);

    std::ostream& out_;
    Touch finger_;
    Steering steering_{finger_};
    RandomStream monkeyRandom_;
};
