#pragma once

class Node;

/// Shows every keyed text below a node again in the current language. Texts whose localizer lists its languages
/// follow a change by themselves; the rest, most of the interface, keep the language they were first shown in, so
/// the settings' language choice relabels them all at once through here.
class LanguageRelabel {
public:
    /// Only texts that carry a key; one a window wrote in code without a key keeps what it shows. Returns how many
    /// texts it showed again.
    static int relabel(Node& root);
};
