/*
 * Gives interface tests a camera and a canvas, built in that order, and short ways to place
 * objects and read their rectangles and screen positions.
 */
#pragma once

#include "platform/ui/RectTransform.h"
#include "support/AppTest.h"
#include "support/Near.h"

namespace dewdrop {

/// A camera and a canvas to put things on.
class UiTest : public AppTest {
protected:
    // The centre of a 1920 by 1080 screen.
    static constexpr Vec2 kMiddle{960, 540};

    Ref<Object> Put(std::string_view json) { return Build(json, canvas); }
    static Ref<RectTransform> RectOf(ObjectOf object) { return object->Get<RectTransform>(); }
    Vec2 OnScreen(ObjectOf object) const { return player->ToScreen(object->Position()); }

    Ref<Object> camera = Build(R"({"components": {"Camera": {}}})");
    Ref<Object> canvas = Build(R"({"components": {"Canvas": {}}})");
};

} // namespace dewdrop
