#pragma once

#include <string>

/// The name a role shows over its head and in the ranking. The score lives on the role itself; `volume` here is only
/// reset with the name.
struct RoleNameAndVolume {
    std::string name;
    int volume = 0;
};
