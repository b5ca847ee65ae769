#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/core/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

/// A canvas on the default 540 x 960 screen, and a finger and keyboard to use on it, one frame at a time.
class CanvasFixture : public testing::Test {
protected:
    using Kind = InputEvent::Kind;

    CanvasFixture() : canvas_(Template::parse(R"(<Node name="UI" component="Canvas"/>)").instantiate()) {}

    /// Below the canvas, in front of what is there already.
    Node& make(const std::string& xml) { return Template::parse(xml).instantiate(&canvas_); }

    static Vec2 screenPoint(const Node& node, Vec2 local = Vec2(0)) { return Canvas::localToScreen(node, local); }
    /// Screen pixels as design units.
    float unitsOf(float pixels) const { return pixels / canvas_.get<Canvas>().pixelsPerUnit(); }

    static void down(Vec2 at) { Input::push({.kind = Kind::PointerDown, .position = at}); }
    static void moveTo(Vec2 at) { Input::push({.kind = Kind::PointerMove, .position = at}); }
    static void up(Vec2 at) { Input::push({.kind = Kind::PointerUp, .position = at}); }
    static void wheel(Vec2 at, float notches) {
        Input::push({.kind = Kind::Wheel, .position = at, .wheel = Vec2(0, notches)});
    }
    static void key(Key key, bool down) { Input::push({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key}); }
    /// Down and up.
    static void key(Key pressed) {
        key(pressed, true);
        key(pressed, false);
    }
    static void typeText(std::string text) { Input::push({.kind = Kind::Text, .text = std::move(text)}); }

    /// One frame, or frames of a sixtieth of a second for this long.
    static void frame() { Scene::runFrame(1.0 / 60); }
    static void frame(double seconds) { Scene::runFor(seconds); }

    static void tap(Vec2 at) {
        down(at);
        frame();
        up(at);
        frame();
    }
    static void tap(const Node& node) { tap(screenPoint(node)); }

private:
    Node& canvas_;
};
