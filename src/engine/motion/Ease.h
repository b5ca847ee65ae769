#pragma once

enum class Ease { Linear, InQuad, OutQuad, InOutSine, OutBack, OutExpo };

inline const char* fieldNames(Ease) {
    return "linear inQuad outQuad inOutSine outBack outExpo";
}

/// Progress after the fraction `t` of the time: 0 at 0 and exactly 1 at 1.
float eased(Ease ease, float t);
