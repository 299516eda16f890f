#pragma once

#include "house/furniture/InterFurniture.h"

namespace dewdrop {

/// A door at whose "standPoint" the fairies from another room appear.
class RoomDoor : public InterFurniture {
public:
    DEW_COMPONENT(InterFurniture)

    virtual void OpenCloseDoor(bool /*isOpen*/) {}

    void Prepare() override;

    Ref<Object> standPoint;
    /// A fairy is being held over the door.
    bool isReayEnter = false;

protected:
    void DoInteraction(Ref<Fairy>) override {}
    void OnRemoveFairy(Ref<Goods>) override {}
};

/// The sliding door between the fairy room and the backyard. One tap opens it and a second goes
/// through; a fairy dropped into it travels along, to the door of the same name on the other side.
class Door2Backyard final : public RoomDoor {
public:
    DEW_COMPONENT(RoomDoor, targetSceneName, isEnterRoom, doorLeftPosX, doorRightPosX)

    /// Takes the lock off for good.
    void UnlockDoor();
    void OpenCloseDoor(bool isOpen) override;
    void ReadyPut(bool isEnter, float duration, Ease ease) override;

    /// Fairies never choose the door by themselves.
    void Activate() override {}
    void Begin() override;

private:
    void DoInteraction(Ref<Fairy> tarFairy) override;
    void OnRemoveFairy(Ref<Goods> outGoods) override;
    void MouseDownScale() override {}
    void MouseUpScale() override {}

    void ShowLock();
    void OnTap();
    void OnChildAdded(Ref<Goods> inGoods);
    void OnLoadSceneDone(SceneNameType sceneType);
    void GoThrough() const;
    void SlideLeaves(float leftX, float rightX, Ease ease, CallBack<> then);

    SceneNameType targetSceneName = SceneNameType::None;
    /// Going through counts as going in, so that the back button leads here again.
    bool isEnterRoom = true;
    /// The local x of each leaf when open, and when closed.
    float doorLeftPosX = 0, doorRightPosX = 0;
    float doorLeftDefaultX = 0, doorRightDefaultX = 0;

    Ref<Object> doorLeft, doorRight, locker;
    bool doorOpened = false;
    SceneNameType nowSceneType = SceneNameType::None;
    int audioId = -1;
};

} // namespace dewdrop
