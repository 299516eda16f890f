#pragma once

#include "foundation/core/GameTypes.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/tools/SerializableDictionary.h"
#include "platform/tween/Tween.h"

#include <map>
#include <vector>

namespace dewdrop {

class Camera;
class CharacterPoint;
class EventSystem;
class Fairy;
class Goods;
class InterFurniture;
class Sprite;

/// The state of the engine scene "Main": which rooms there are, which is current, and who is in it.
class MyGlobal final : public SceneSingleton<MyGlobal> {
public:
    DEW_COMPONENT(SceneSingleton<MyGlobal>, sceneObj, hideBanshiScenes, hideBackBtnScenes,
                  unUseDayLightScenes)

    /// The current room's root.
    Ref<Object> ActiveScene_Tf() const;
    /// Makes `room` the current one, with its ends: what drops or walks in its first frames, before
    /// the room hears of its arrival, is kept within it and not within the room that was left.
    void EnterRoom(SceneNameType room);
    std::vector<Ref<Fairy>>& nowActiveFairys() { return allFairyDic[ActiveScene_Enum]; }
    /// The living fairies of every room.
    std::vector<Ref<Fairy>> allFairys() const;
    static EventSystem& eventSystem();
    static Ref<Camera> referenceCamera();

    /// Keeps a drop point within the current room, with space for the item's collider and clear of
    /// the buttons at its ends.
    Vec2 Fit_InScene(Ref<Goods> dropGoods, Vec2 dropPos) const;
    /// Moves the view down (`positive`) to make space for the character shelf, or back up.
    void MoveY(bool positive, float duration);
    /// The character shelf is a part of the scene, so it has always loaded.
    static void LoadBanShi(const CallBack<>& loadFinished) { loadFinished(); }

    static constexpr std::string_view allClothesSpriteAtlas = "yifu/clothes";
    static Sprite GetClothesSpr(std::string_view clothesPieceName);
    static Template floorClothes() { return Template::Load("FloorClothes"); }
    static Template Smoke_Food() { return Template::Load("Effect/Smoke_Food"); }
    static Template BigSmoke_Effect() { return Template::Load("Effect/bigSmoke"); }
    static Template ChangeClothes_Effect() { return Template::Load("Effect/ChangeClothes"); }
    static Template HotSmoke_Effect() { return Template::Load("Effect/HotSmoke"); }
    static Template Smoke_HuaZhuang() { return Template::Load("Effect/Smoke_HuaZhuang"); }
    static Template UnlockStarEffect() { return Template::Load("Effect/unlockStar"); }
    static Template BuLing() { return Template::Load("Effect/BuLing"); }

    void Prepare() override;
    void Begin() override;

    /// The rooms that have been made, each of which lasts for the run.
    std::map<SceneNameType, Ref<Object>> allSceneObj;
    SceneNameType ActiveScene_Enum = SceneNameType::None;
    /// The current room's left end, and its right end at the height of its floor.
    Ref<Object> leftRange, rightDownRange;

    /// The parent of a held character: the camera.
    Ref<Object> ondragParent;
    static constexpr float ondragZPos = -10;

    std::map<SceneNameType, std::vector<Ref<CharacterPoint>>> characterPoints;
    SerializableDictionary<SceneNameType, std::vector<Ref<Fairy>>> allFairyDic;
    std::vector<Ref<InterFurniture>> nowActiveFurnitures;

    /// The rooms without the character shelf, without the back button, and without day and night.
    std::vector<SceneNameType> hideBanshiScenes, hideBackBtnScenes, unUseDayLightScenes;

private:
    void RegisterRooms();
    Routine SetUpScene();
    Routine AnnounceFirstRoom();
    void OnLoadSceneDone(SceneNameType room);
    void FindRoomEnds();

    /// The rooms that stand in the scene from the start.
    std::vector<Ref<Object>> sceneObj;
    Tween moveYTween;
};

} // namespace dewdrop
