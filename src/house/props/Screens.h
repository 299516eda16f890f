#pragma once

#include "platform/render/Sprite.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {

class SkeletonAnimation;
class SpriteRenderer;

/// A toy heart monitor, which a tap switches on and off.
class Click_xdt final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton, isOpened)

    void Begin() override;
    void SetOpenClose(bool open);

private:
    bool isOpened = false;
    Ref<SkeletonAnimation> skAnim;
};

/// A toy computer, which a tap switches on and off together with its light.
class SurgeryComputer final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton, lightTf, isOpen)

    void Begin() override;
    void SetOpenClose(bool open);

private:
    Ref<Object> lightTf;
    bool isOpen = false;
    Ref<SkeletonAnimation> skAnim;
};

/// A screen that shows its next picture at each tap.
class SwitchScreen final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton, screenSprs, screen_SR, eye_Obj, nowIndex)

    void Begin() override;
    void ChangeScreen();

private:
    void ShowEntry(bool withEyes) const;

    std::vector<Sprite> screenSprs;
    Ref<SpriteRenderer> screen_SR;
    /// Shown in place of an empty entry.
    Ref<Object> eye_Obj;
    int nowIndex = 0;
};

} // namespace dewdrop
