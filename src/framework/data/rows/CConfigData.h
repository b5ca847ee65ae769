#pragma once

/// Advert pacing. No table holds it.
struct CConfigData {
    int advertisingthreshold = 0;
    int advertisingcoolingtime = 0;
};
