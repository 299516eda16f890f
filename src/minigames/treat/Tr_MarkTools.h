#pragma once

#include "minigames/treat/Tr_Tool.h"

namespace dewdrop {

class ParticleSystem;

/// The swab and the laser: a mark fades while the child "tip" is on it.
class Tr_HitFade final : public Tr_MarkTool {
public:
    DEW_COMPONENT(Tr_MarkTool)

private:
    void TouchDown() override;
    void TouchUp() override;
    bool Reaches(const SpriteRenderer& mark) const override;
    void Treat(Ref<SpriteRenderer> mark) override;
};

/// The wash and the spray: a mark fades under the stream, whose reach is the child "hitColl".
class Tr_DragPotion final : public Tr_MarkTool {
public:
    DEW_COMPONENT(Tr_MarkTool, dragRotateZ)

private:
    void TouchDown() override;
    void TouchUp() override;
    bool Reaches(const SpriteRenderer& mark) const override;
    void Treat(Ref<SpriteRenderer> mark) override;
    Ref<ParticleSystem> ps() const;

    /// The tilt while it is held.
    float dragRotateZ = 0;
};

/// The ice bag, which sits on a bump until that has gone down.
class Tr_IceBag final : public Tr_MarkTool {
public:
    DEW_COMPONENT(Tr_MarkTool)

private:
    bool Reaches(const SpriteRenderer& mark) const override;
    void Treat(Ref<SpriteRenderer> mark) override { StartRoutine(Cool(mark)); }
    Routine Cool(Ref<SpriteRenderer> bump);
};

/// The roll of gauze. Its marks are bandages, each hidden by its child "mask" until the roll has
/// passed over it.
class Tr_Gauze final : public Tr_MarkTool {
public:
    DEW_COMPONENT(Tr_MarkTool)

private:
    bool Reaches(const SpriteRenderer& mark) const override;
    void Treat(Ref<SpriteRenderer> mark) override { StartRoutine(Wrap(mark)); }
    Routine Wrap(Ref<SpriteRenderer> bandage);
    Routine Leave() override;
};

} // namespace dewdrop
