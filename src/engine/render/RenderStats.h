#pragma once

/// What the frame being drawn, or the last one, has sent to the GPU.
struct RenderStats {
    static RenderStats& current() {
        static RenderStats stats;
        return stats;
    }

    void countDraw(int triangleCount) {
        ++drawCalls;
        triangles += triangleCount;
    }

    int drawCalls = 0;
    int triangles = 0;
    /// Counts the frames drawn, from 1.
    long frame = 0;
};
