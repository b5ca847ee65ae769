#pragma once

#include <utility>

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"

/// Small additions to nodes and dates.
class Expand {
public:
    /// A missing child or component is a Fault.
    template <class T>
    static T& GetComponentInChildren(const Node& transform, std::string_view childrenPath) {
        return transform.child<T>(childrenPath);
    }

    /// The first descendant of that name, depth first, or null.
    /// Each child is compared before its own descendants are searched. A name is matched whole, even one with a "/".
    static Node* FindInDescendant(const Node& transform, std::string_view name) {
        for (Node* child : transform.children()) {
            if (child->name() == name) return child;
            if (Node* found = FindInDescendant(*child, name)) return found;
        }
        return nullptr;
    }

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }

    /// From 0 on the week's first day to 6.
    static int GetDayOfWeek(const DateTime& date, Weekday theFirstDayOfWeek) {
        return (static_cast<int>(date.weekday()) - static_cast<int>(theFirstDayOfWeek) + 7) % 7;
    }

    static bool IsInSameWeek(const DateTime& firstDate, const DateTime& secondDate, Weekday theFirstDayOfWeek) {
        const auto weekStart = [=](const DateTime& date) {
            return date.dayNumber() - GetDayOfWeek(date, theFirstDayOfWeek);
        };
        return weekStart(firstDate) == weekStart(secondDate);
    }
};
