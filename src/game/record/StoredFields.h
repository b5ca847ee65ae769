#pragma once

/// Names the members of a small record that are saved, in stored order. Each is stored under its own name, and may be
/// a number, a flag, a text, another record or a list of these.
#define STORED_FIELDS(...)                   \
    template <class Visitor>                 \
    void visitFields(Visitor& visit) {       \
        visit(#__VA_ARGS__, __VA_ARGS__);    \
    }                                        \
    template <class Visitor>                 \
    void visitFields(Visitor& visit) const { \
        visit(#__VA_ARGS__, __VA_ARGS__);    \
    }
