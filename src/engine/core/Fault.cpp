#include "engine/core/Fault.h"

#include "engine/core/Log.h"

namespace {
bool fatalFaults = true;
}

void Fault::setFatal(bool fatal) {
    fatalFaults = fatal;
}

void Fault::handle(const std::exception& error) {
    if (fatalFaults) throw;
    // A fault in an update comes back every frame; once is enough to read it.
    static std::string last;
    if (last == error.what()) return;
    last = error.what();
    Log::report("{}", last);
}
