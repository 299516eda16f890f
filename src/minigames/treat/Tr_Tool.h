#pragma once

#include "foundation/audio/AudioManager.h"
#include "minigames/treat/TreatArmLegCtrl.h"
#include "platform/tween/Tween.h"
#include "play/touch/TouchItem.h"

namespace dewdrop {

class SpriteRenderer;

/// A first-aid tool. It follows the finger by the spot at which it was taken.
class Tr_Tool : public TouchItem {
public:
    DEW_COMPONENT(TouchItem)

    Tr_Tool();

    void Begin() override;
    /// Where in the world it is still needed.
    virtual std::vector<Vec2> Goals() const = 0;

protected:
    virtual void TouchDown();
    virtual void TouchUp() {}

    /// The working end of the tools that have one.
    Ref<Object> tipTf() const { return Find("tip"); }
    void Tilt(float degrees);
    /// Takes the tool from the finger, and keeps it until `SetCanDrag`.
    void LetGo();

    Ref<TreatArmLegCtrl> game;
    /// Its place in the hand.
    Ref<Object> defPar;

private:
    Tween rotateTween;
};

/// A tool that is taken out of the hand, treats marks on the skin, and leaves when none is left.
class Tr_MarkTool : public Tr_Tool {
public:
    DEW_COMPONENT(Tr_Tool, nextStepType, hitTars, heldSound)

    void OnTouchDrag() override;
    void Deactivate() override { Hush(); }
    std::vector<Vec2> Goals() const override;

protected:
    void TouchDown() override;
    void TouchUp() override { Hush(); }

    virtual bool Reaches(const SpriteRenderer& mark) const = 0;
    /// Called in every frame of a drag, with the first mark that the tool reaches.
    virtual void Treat(Ref<SpriteRenderer> mark) = 0;

    /// One frame of a treatment that takes `seconds` of contact in all.
    void WearAway(Ref<SpriteRenderer> mark, float seconds);
    /// Leaves the finger and settles on the mark, at a point of the mark's own space.
    Tween SettleOn(Ref<SpriteRenderer> mark, Vec3 local);
    /// Strikes the mark off. After the last one the tool makes way for the next.
    void Finish(Ref<SpriteRenderer> mark);
    virtual Routine Leave();
    void PutAway();

    TreatArmLegCtrl::TreatToolType nextStepType = TreatArmLegCtrl::TreatToolType::none;

private:
    void Hush();

    std::vector<Ref<SpriteRenderer>> hitTars;
    /// Loops while a finger holds the tool.
    SoundType heldSound = SoundType::none;
    int audioId = AudioManager::kNoSound;
};

} // namespace dewdrop
