#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "services/standins/UIAdCard.h"

/// Waits for the stand-in advert card to open, then lets its video play to the end and the card close by itself.
inline void watchVideo() {
    for (int i = 0; i < 10 && !UIAdCard::instance().isOpen(); ++i) Scene::runFrame(1.0 / 60);
    ASSERT_TRUE(UIAdCard::instance().isOpen());
    Scene::runFor(UIAdCard::videoSeconds + UIAdCard::lingerSeconds + 0.5);
}
