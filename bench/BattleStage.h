#pragma once

/// The busiest frame a battle asks for, built for measuring: a school of skinned fish over the sea floor and its kelp,
/// seen by the match camera, with bubbles and trails among them, under the whole battle interface with its particles.
class BattleStage {
public:
    /// Skinned triangles the fish send to the GPU in a frame, the ink included.
    static constexpr int fishTriangleTarget = 20'000;

    /// Needs a GL context. Adds fish until they reach the target.
    static BattleStage build();

    int fishCount() const { return fishCount_; }
    int fishTriangles() const { return fishTriangles_; }

private:
    static void buildWorld();
    static void buildInterface();
    static int trianglesOfOneFish();
    static void addFish(int index, int count);

    int fishCount_ = 0;
    int fishTriangles_ = 0;
};
