#pragma once

#include "foundation/core/GameTypes.h"
#include "foundation/core/SceneSingleton.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace dewdrop {

class CharaVessel;
class FoodTitle;
class RoomSwitch;
class Sprite;
class Texture;
enum class FoodEnum;
enum class _MyTitleEnum;

enum class SystemLanguage { English, Chinese };

/// The room switcher, which lasts for the whole run, and with it a few app-wide odds and ends.
class DontDestory final : public SceneSingleton<DontDestory> {
public:
    /// Switches rooms behind the loading overlay; ignored while a switch is running.
    /// Going in (`inOrOut`) remembers the present room on the back stack. Going out takes one room
    /// off that stack, which is the target if `room` is None; below the stack lies the title room.
    void LoadSceneFakeAsync(SceneNameType room, bool inOrOut);
    /// Makes a registered room the one active room, at once and without any event.
    void EnableScene(SceneNameType sceneName);
    bool IsSwitching() const;

    static void PlayClickSound();
    static float HalfScreenWidth_World();

    static constexpr SystemLanguage MyLanguage() { return SystemLanguage::English; }
    static constexpr bool Iszh() { return MyLanguage() == SystemLanguage::Chinese; }

    /// Whether there is UI at a screen point, apart from objects with "IgnoreUI" in their names.
    static bool IsPointerHitUI(Vec2 mousePosition);
    /// Whether there is UI at a screen point that is not within `ignoreParUI`.
    static bool IsPointerHitUI(Vec2 mousePosition, ObjectOf ignoreParUI);
    /// Gives all UI objects at a screen point, front to back.
    static bool IsPointerHitUI(Vec2 mousePosition, std::vector<Ref<Object>>& results);

    static void OpenHuaweiMarket(std::string_view appID);
    /// Opens an app's page in the store whose package is `marketPkg`.
    static void RateToOther(std::string_view appPkg, std::string_view marketPkg);
    static void OpenMarket_Link(std::string_view marketLink);
    static Sprite TextureToSprite(std::shared_ptr<Texture> texture);

    static bool& isDay();
    /// The body-part holders and the enabled food items by kind, which list themselves.
    static std::map<_MyTitleEnum, std::vector<Ref<CharaVessel>>>& AllCharaVesselDic();
    static std::map<FoodEnum, std::vector<Ref<FoodTitle>>>& AllFoodTitleDic();

    void Begin() override;

    /// The room that was current when the last switch was requested, and that switch's target.
    SceneNameType lastSceneName = SceneNameType::None;
    SceneNameType nextSceneName = SceneNameType::None;
    /// The back stack; its top is the last entry.
    std::vector<SceneNameType> sceneNameLayer;

private:
    std::shared_ptr<RoomSwitch> latestSwitch;
};

} // namespace dewdrop
