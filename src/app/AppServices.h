#pragma once

#include "services/standins/StandIns.h"

/// Puts the outside services in place, and makes them and the rules reach each other: the stand-ins behind the
/// services, the game's own GameLink for the services, and the hooks of ServiceCalls for the rules. Nothing starts
/// yet; the root object starts sign-in, analytics and adverts in that order on its first frame.
class AppServices {
public:
    /// Once, after the configuration is read and the profile is open.
    static void install(StandIns::Pace pace);
};
