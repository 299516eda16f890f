#pragma once

#include "fairies/pet/FairyPurpose.h"
#include "foundation/core/GameTypes.h"
#include "play/items/Goods.h"

namespace dewdrop {

class FairyBodyVessel;
class HintBubbleFairy;
class InterFurniture;
class MyCollButton;
class NavAgent;
class SkeletonAnimation;
class TrackEntry;

/// A fairy pet. Left alone she follows one purpose after another; a child can carry her, feed her
/// and grant her wishes.
class Fairy final : public Goods {
public:
    DEW_COMPONENT(Goods, canDoAct)

    void Prepare() override;
    void Activate() override;
    void Tick() override;

    // Purposes (FairyActs.cpp).

    /// Starts that purpose, or with none one by chance. A fairy who is held, hidden or in a holder
    /// starts nothing: whatever frees her asks again.
    void GetNextAct(FairyPurposeType wanted = FairyPurposeType::none);
    /// Ends the purpose with any walk, wish, talk or meal, and leaves her idle and free to take.
    void StopPurposeAndNav();
    void CanDoAct_Add(FairyPurposeType purpose);
    bool CanDo(FairyPurposeType purpose) const;
    /// For furniture to call once she is back out on the floor.
    void OutInterFurniture();
    void EatFood(Ref<Goods> food);

    // Walking and talking (FairyWalks.cpp).

    void StartNav(Vec3 point, CallBack<> onArrival);
    /// Walks to the furniture and goes in.
    void StartNav(Ref<InterFurniture> furniture);
    /// The two walk towards each other and talk.
    void StartNav(Ref<Fairy> partner);
    void StopNav();
    Ref<NavAgent> Agent() const { return agent; }
    /// The nearest walkable point; `point` itself when the floor is out of reach.
    static Vec2 FindNearPos(Vec2 point);

    // Looks (FairyLooks.cpp).

    /// Starts at once, without blending, and her face follows the animation's mood.
    Ref<TrackEntry> PlayAnimation(std::string_view name, bool loop);
    /// Queues the animation after the present one.
    Ref<TrackEntry> AddAnimation(std::string_view name, bool loop);
    static std::string_view GetAnimName_Happy(bool standing);
    /// One of the idle ("moren") animations.
    static std::string_view GetAnimName_Moren();
    void SetLookAt(bool left);

    // Being carried.

    void MouseDown() override;
    void SetPosition(Vec3 world) override;
    void OnTouchDrag() override;
    void MouseUp() override;
    void DropInGroundLine(Vec2 rayOrigin) override;
    bool IsHeld() const { return FingerID != kNoFinger; }

    FairyType fairyType = FairyType::none;
    /// None while she is idle, held or eating.
    FairyPurposeType purposeType = FairyPurposeType::none;
    /// What she last chose for herself.
    FairyPurposeType lastPurposeType = FairyPurposeType::none;
    /// The purposes that she may choose.
    std::vector<FairyPurposeType> canDoAct;
    FairyBubbleType hintType = FairyBubbleType::none;
    /// Another fairy may come to talk to her.
    bool canBeTalk = true;
    /// What she walks to or plays on.
    Ref<InterFurniture> tarFurniture;
    Ref<Fairy> tarTalkFairy;
    /// Enabled only while she walks.
    Ref<NavAgent> agent;
    Ref<SkeletonAnimation> skAnim;

private:
    FairyPurposeType StartPurpose(FairyPurposeType purpose);
    void StartOver();
    void PlayThenChoose(std::string_view animation);
    Ref<InterFurniture> ChooseFurniture() const;
    Ref<Fairy> ChooseTalkPartner() const;
    void WanderSth(FairyBubbleType wish);
    void OnClick();
    void OnEnterInterFurn(Ref<Fairy> fairy, Ref<InterFurniture> furniture);
    Routine Eat();

    void SetOff(Vec2 destination);
    bool HasArrived() const;
    Routine NavTarFairy();
    void StartTalk();
    Routine TalkToTarFairy();
    void SortByDepth();

    void PlayHappySound();
    void FaceTowards(Vec2 point, float deadZone);

    Ref<InterFurniture> FurnitureUnderfoot();

    Ref<Object> baseTf;
    Ref<Object> holdFoodPar;
    Ref<HintBubbleFairy> hintBubble;
    Ref<FairyBodyVessel> bodyVessel;
    /// Enabled only while she wishes for a game.
    Ref<MyCollButton> btn;
    /// What is lit up under her while she is carried.
    Ref<InterFurniture> readyPutFurniture;

    /// A walk is under way, and its arrival may be tested.
    bool isNav = false;
    CallBack<> onNavFin;
    /// Where she was when she last turned to face her way.
    Vec2 lastPosW{0};
    RoutineHandle setOffDelay;
    RoutineHandle navRoutine;
    /// The wait of a wish, or the talk.
    RoutineHandle doActRoutine;
    RoutineHandle meal;
    int audioId = -1;
};

} // namespace dewdrop
