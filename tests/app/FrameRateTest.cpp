/*
 * Runs 60 frames of 1/30 s, then 120 of 1/60 s, two simulated seconds each, and expects the
 * counter to follow from 30 to 60.
 */
#include "app/FrameRate.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/GameConfig.h"

namespace {

TEST(FrameRate, CountsFramesAgainstTheFramesOwnTime) {
    FrameRate::follow();
    for (int frame = 0; frame < 60; ++frame) Scene::runFrame(1.0 / 30);
    EXPECT_NEAR(GameConfig::currentFPS, 30, 0.5);
    for (int frame = 0; frame < 120; ++frame) Scene::runFrame(1.0 / 60);
    EXPECT_NEAR(GameConfig::currentFPS, 60, 0.5);
}

}  // namespace
