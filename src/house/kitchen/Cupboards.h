#pragma once

#include "foundation/audio/SoundType.h"
#include "platform/tween/Tween.h"

namespace dewdrop {

/// Something that a tap opens and shuts. Its descendants "Opened" and "Closed", either of which may
/// be absent, are what it shows in each state.
class Cupboard : public Component {
public:
    DEW_COMPONENT(Component, isOpened)

    void Prepare() override;

    bool isOpened = false;

protected:
    virtual void Toggle() = 0;
    /// Listens to its own button, or without one to the buttons on these parts.
    void ToggleOnTap(std::initializer_list<Ref<Object>> parts);
    void ShowState(bool open) const;

    Ref<Object> opened_Obj;
    Ref<Object> closed_Obj;
};

/// A drawer, whose descendant "Drawer" slides out and in.
class OpenCloseDrawer : public Cupboard {
public:
    DEW_COMPONENT(Cupboard, openStateLocalPos, closeStateLocalPos, duration, openSound, closeSound)

    void Begin() override;
    virtual void ChangeOpenClose(bool open, bool isInit);

private:
    void Toggle() override { ChangeOpenClose(!isOpened, false); }

    Vec3 openStateLocalPos{0};
    Vec3 closeStateLocalPos{0};
    float duration = 0.2f;
    SoundType openSound = SoundType::none;
    SoundType closeSound = SoundType::none;
    Tween moveTween;
    Ref<Object> drawerObj;
};

/// A cabinet that is shown open or shut.
class OpenCloseShelf : public Cupboard {
public:
    DEW_COMPONENT(Cupboard, canUse, openShlf_Sound, closeShlf_Sound)

    void Begin() override;
    virtual void ChangeState(bool open);
    virtual void Init() { ChangeOpenClose(isOpened); }
    virtual void ChangeOpenClose(bool open) { ShowState(open); }
    void SetCanUse(bool usable) { canUse = usable; }

    /// Raised by every tap, also by one that changes nothing.
    CallBack<bool> onOpenCloseShelf;

private:
    void Toggle() override;

    bool canUse = true;
    SoundType openShlf_Sound = SoundType::none;
    SoundType closeShlf_Sound = SoundType::none;
};

/// A cabinet whose contents, under "Stuff", stay in sight but can only be reached while it is open.
class OpenCloseShelf_Coll : public Cupboard {
public:
    DEW_COMPONENT(Cupboard, openShifSound, closeShifSound)

    void Begin() override;
    virtual void ChangeOpenClose(bool open, bool isInit);

    CallBack<bool> onOpenCloseShelf;

private:
    void Toggle() override;
    void LetContentsBeReached(bool reachable) const;

    Ref<Object> stuffPar;
    SoundType openShifSound = SoundType::none;
    SoundType closeShifSound = SoundType::none;
};

} // namespace dewdrop
