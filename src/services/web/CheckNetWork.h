#pragma once

#include <functional>
#include <string>

#include "engine/scene/Routine.h"

/// Whether the internet can be reached, judged by the sites under "network.probes" in the configuration. Start the
/// routines with `Component::run` or `RoutineHandle::start`; they never hold up a frame.
class CheckNetWork {
public:
    /// Asks all the sites at once and calls back once, within about 3 s: true when any of them answered. With no site
    /// configured nothing is asked and the answer is true, a frame later.
    static Routine GetCheckNetWork(std::function<void(bool)> callback);
    /// True for a successful answer that is not empty.
    static Routine CheckWebsite(std::string url, std::function<void(bool)> callback);
};
