#pragma once

class Trigger;

/// Finds and reports the touches of one fixed step. Only pairs with a listener on at least one side are tested, and
/// listeners are few, so the cost grows with the number of triggers rather than its square.
class Contacts {
public:
    static void add(Trigger& trigger);
    static void step();
};
