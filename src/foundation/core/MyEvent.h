#pragma once

#include "foundation/core/GameTypes.h"
#include "foundation/core/SceneSingleton.h"

namespace dewdrop {

class Fairy;
class FairyEgg;
class FurnGiftBox;
class InterFurniture;
class UIBase;
struct OwnedFairyDetail;

/// The collectable tools, of which the game has none.
enum class LToolsEnum { none };

/// The event bus. Listen with `MyEvent::Instance().onUpdateCoin.Add(this, &Purse::Redraw)`.
class MyEvent final : public SceneSingleton<MyEvent> {
public:
    // A room switch, in the order in which it raises them. The first room of a run has only the
    // last three.
    Event<> startLoadingScene;
    /// The old room is still active: the moment to store its state.
    Event<> GetMyData;
    Event<SceneNameType> onEnableScene;
    Event<SceneNameType> LoadSceneDone_B;
    Event<SceneNameType> LoadSceneDone;
    Event<SceneNameType> CloseLoading;

    /// The seed and the field that it was chosen for.
    Event<FairyFoodType, int> OnSeedSelected;
    Event<bool> onOpenCloseFoodPanel;
    Event<Ref<Fairy>, Ref<InterFurniture>> onEnterInterFurn;
    Event<Ref<Fairy>, Ref<InterFurniture>> onRemoveInterFurn;
    Event<Ref<FairyEgg>> onFairyEggReadyHatch;
    Event<Ref<Fairy>> onFairyHatched;
    Event<Ref<Fairy>> onFairyHatchedCompleted;
    Event<const OwnedFairyDetail&> onFairyInPositionReadyCreatEgg;
    Event<> onUpdateCoin;
    Event<Ref<FurnGiftBox>> onOpenedFurnGift;
    Event<Ref<UIBase>> onShowedUI;
    Event<Ref<UIBase>> onHideUI;

    // Nothing raises these.
    Event<LToolsEnum> UpdateShow_ToyCollInScene;
    Event<LToolsEnum> LTc_Used;
    Event<> ClosehintCardPanrl;

    void _StartLoadingScene() const { startLoadingScene(); }
    void _GetMyData() const { GetMyData(); }
    void _LoadSceneDone(SceneNameType room) const { LoadSceneDone(room); }
    void _CloseLoading(SceneNameType room) const { CloseLoading(room); }
    void _UpdateShow_ToyCollInScene(LToolsEnum tool) const { UpdateShow_ToyCollInScene(tool); }
    void _LTc_Used(LToolsEnum tool) const { LTc_Used(tool); }

    void Begin() override { object().KeepAcrossScenes(); }
};

} // namespace dewdrop
