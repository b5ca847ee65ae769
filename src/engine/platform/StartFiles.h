#pragma once

#include <initializer_list>
#include <string_view>

/// What the engine must find in the resource folder before a window opens: the configuration, the fonts, the index of
/// pictures, the shaders, the packed texts and the tables. Checking them all at once, before anything is shown, turns
/// a half-copied installation into one line that names the missing file, instead of a game that runs without letters
/// or pictures.
class StartFiles {
public:
    /// Throws a Fault naming the first missing file of the engine's and of `extra` (paths below the resource folder),
    /// then opens the fonts, so that one that cannot be read stops the start too.
    static void require(std::initializer_list<std::string_view> extra = {});
};
