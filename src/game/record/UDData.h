#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/record/Entries.h"
#include "game/record/EntryList.h"

/// Everything that is kept about the player apart from adornments. Plain data: only UserData changes it.
struct UDData {
    // Out of line, so that the many files that include this do not each compile them.
    UDData();
    ~UDData();

#define FIELD(type, name, initial) type name = initial;
#define PROPERTY(type, name, initial, getter, setter) FIELD(type, name, initial)
#include "game/record/UDDataFields.inc"

    template <class Visitor>
    void visitFields(Visitor& visit) {
        visitFieldsOf(*this, visit);
    }
    template <class Visitor>
    void visitFields(Visitor& visit) const {
        visitFieldsOf(*this, visit);
    }

private:
    template <class Self, class Visitor>
    static void visitFieldsOf(Self& self, Visitor& visit) {
#define FIELD(type, name, initial) visit(#name, self.name);
#define PROPERTY(type, name, initial, getter, setter) FIELD(type, name, initial)
#include "game/record/UDDataFields.inc"
    }
};
