#pragma once

#include "house/furniture/InterFurniture.h"

namespace dewdrop {

class DressUpLoading;
class SkeletonAnimation;

/// The wardrobe. Dropping a fairy into it, or tapping it, opens the dress-up panel; the room's
/// fairies stand still until that has closed.
class Furn_Wardrobe final : public InterFurniture {
public:
    DEW_COMPONENT(InterFurniture, doorSkanim, dressUpLoading)

    /// It is never listed, so no fairy walks in by herself.
    void Activate() override {}
    void Begin() override;

    void ReadyPut(bool isEnter, float duration, Ease ease) override;
    void MoveToTarPoint(Ref<Goods> tarGoods, Ref<Object> tarPoint, CallBack<> onMoveComplete,
                        CallBack<> onNeedTurnLookDir) override;

protected:
    void DoInteraction(Ref<Fairy> fairy) override;
    void OnRemoveFairy(Ref<Goods> outGoods) override;

private:
    void ClickWardrobe();
    void OnChildAdded(Ref<Goods> inGoods);
    void OpenPanel(Ref<Fairy> fairy);
    void StandInFront(Ref<Fairy> fairy);
    static void StillTheRoom();
    void OnCloseDressUpUI(bool isConfirmDress);
    void SwingDoors(bool open);

    Ref<SkeletonAnimation> doorSkanim;
    Ref<DressUpLoading> dressUpLoading;
    /// Where the fairy stands after her visit.
    Ref<Object> posPoint;
    /// The sparkle that she comes back with.
    Ref<Object> effObj;
    /// Who is being dressed.
    Ref<Fairy> tarFairy;
};

} // namespace dewdrop
