#pragma once

#include "foundation/core/GameTypes.h"
#include "play/bodyparts/CharaInterfaces.h"
#include "play/characters/CharacterFace.h"
#include "play/items/Goods.h"

namespace dewdrop {

class CharacterPoint;
class CharaHandVessel;
class SetClothes;
class SkeletonAnimation;

/// An animal doll. It waits on the character shelf, is carried about with swinging limbs, and is
/// found again where it was left in each room. Its object is named after its voice.
class Character final : public Goods, public ICharaVesselPar, public IChara {
public:
    DEW_COMPONENT(Goods, layoutWidth)

    Character();

    void Prepare() override;
    void Begin() override;

    // Touch.

    bool IsHitUI() const override;
    void MouseDown() override;
    void OnTouchDrag() override;
    void MouseUp() override;
    void DropInGroundLine(Vec2 rayOrigin) override;
    /// Takes the finger away, if one holds it.
    void DropDown_Force();
    /// Shrinks it while it is carried over a miniature play set.
    void DecInMiniPlay();

    // Faces. None of these does anything while the face is locked.

    /// Gives the length of the face's animation.
    float ChangeFace(CharacterFace face);
    /// A negative duration stands for a few seconds.
    void ChangeFaceAMinites(CharacterFace face, float duration, CallBack<> endOfChange);
    /// For one run of the face's animation.
    void ChangeFaceAMinites(CharacterFace face, CallBack<> endOfChange);
    void SmileBriefly(float seconds = 1);
    CharacterFace GetNowFace() const;
    /// It is asleep or made up, and neither eats nor smiles.
    bool IsPreoccupied() const;
    void SetFaceCanChanged(bool canChange) { canChangeFace = canChange; }

    // Limbs and body parts.

    void SitDown() override;
    void ResetLimbsRotate() override;
    void ResetArmRotate() const;
    void SetBodyVesselCanUse(bool canUse) const;
    /// Whether what it holds and wears can be taken from it.
    void SetChildCanDrag(bool canDrag);
    const CharaVesselMap& ChildCharaVesselDic() override { return partsByKind; }
    Object& This_Tran() const override { return object(); }
    float LayoutWidth() const override { return layoutWidth; }

    // The shelf and the rooms.

    bool IsOnShelf() const;
    void PutInBanShi() override;
    void PutInScene(Vec3 targetPosW, Ref<Vessel> holder) override;
    /// Leaves a record of its place in the room, and goes back to the shelf.
    void PutBackBan();
    void PutBackScene(Ref<CharacterPoint> point);

    Ref<SetClothes> setClothes;
    Ref<CharaHandVessel> lArm_Hand, rArm_Hand;
    /// It was dropped into a door, and the room switch is under way.
    bool isThroughDoor = false;
    bool isInMiniPlay = false;

private:
    void WireClothes();
    void ShowChangeEffect();
    void WireHolders();
    void EnteredHolder(Ref<Vessel> holder);
    void SetMiniPlayParts(bool on);
    void SwingLimbs(Vec2 step);
    void TurnLegs(float left, float right, float seconds);
    bool WearsDress() const;

    void PullFromShelf();
    /// Drops all that marks it as sitting on the shelf, and leaves the row for `parent`.
    void LeaveShelf(Ref<Object> parent);
    void EnterRoom(SceneNameType room);
    void ArriveThroughDoor(SceneNameType room);

    float layoutWidth = 1.9f;
    Ref<Object> LLeg_Tf, RLeg_Tf;
    Tween LLeg_Tween, RLeg_Tween;
    std::vector<Ref<CharaVessel>> charaVessels;
    CharaVesselMap partsByKind;
    Vec2 last_V3{0};

    Ref<SkeletonAnimation> skanimFace;
    CharacterFace nowFace = CharacterFace::moren;
    RoutineHandle changeFace_Coro;
    bool canChangeFace = true;

    /// The cushion that it sits on in the shelf.
    Ref<Object> banshiChair;
    int audioId = -1;
};

} // namespace dewdrop
