#pragma once

#include "platform/scene/Template.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {

class Camera;
class Sprite;
class SpriteRenderer;

/// Turns what an off-screen camera sees into a picture.
struct TakePhoto {
    /// A new sprite each time, with its pivot in the middle.
    Sprite GetPhoto() const;

    Ref<Camera> renderTexture;
};

/// A toy camera. A tap makes it flash and hand out a photo of the room, which can be carried off.
class TakePicture final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton, renderTexture, photo_Obj, endLocalX, start_Tf)

    void Begin() override;
    void TakeAPicture();

private:
    void HandOutPhoto();
    void FadeFlashes(float alpha, float seconds, CallBack<> then) const;

    /// The off-screen camera that looks at the place to be photographed.
    Ref<Camera> renderTexture;
    /// An item with a child "Photo" for the picture.
    Template photo_Obj;
    float endLocalX = 1.68f;
    /// Where the photo comes out; by default the first child.
    Ref<Object> start_Tf;

    TakePhoto takePhoto;
    Ref<SpriteRenderer> flashLight_Big, flashLight_Small;
};

} // namespace dewdrop
