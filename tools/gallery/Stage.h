#pragma once

#include "Exhibit.h"
#include "platform/render/Camera.h"

#include <functional>

namespace dewdrop {

class ContactSheet;

/// An empty scene with a camera, on which one thing at a time is pictured.
class Stage {
public:
    Stage(const Request& request, Player& player);

    /// Puts a template on the stage, on a canvas if it is UI, in place of what was there.
    Ref<Object> Show(const std::string& path);
    /// Clears the stage, and gives an empty object in the world to lay things out in.
    Ref<Object> Clear();
    /// By its path, or else by its name at any depth.
    static Object& Part(Object& root, const std::string& name);
    /// Around all that is drawn now.
    Rect InkBounds();
    /// As the player would see it, or zoomed out as far as it takes to see it all.
    TexturePtr Snapshot();
    /// Adds a row of frames to the sheet. `start` sets the motion going from its beginning.
    void Film(const std::function<void()>& start, float seconds, ContactSheet& sheet);

private:
    TexturePtr Capture(const Rect& world, float pixelsPerUnit);

    const Request& request;
    Player& player;
    Ref<Camera> camera;
    Ref<Object> holder;
};

} // namespace dewdrop
