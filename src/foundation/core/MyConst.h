#pragma once

#include <string>
#include <string_view>

namespace dewdrop {

/// The store and advertising identifiers of this build, from its settings.
struct MyID {
    std::string platformID;
    std::string Ad_appId;
    std::string Ad_video;
    std::string Ad_interstitial;
    std::string Ad_banner;
    std::string Ad_native;
    std::string Ad_splash;
    std::string Ad_open;
};

namespace MyConst {

/// The sorting order of an item while a finger holds it.
inline constexpr int DragAddSorting = 100;
inline constexpr float dragScale = 1.2f;
/// The tilt of an item in a left hand, in degrees; a right hand tilts it the other way.
inline constexpr float handHoldRotate = 15;

inline constexpr std::string_view MY_ResourcesPath;
inline constexpr std::string_view fairyObjPath = "fairy/fairy_";
inline constexpr std::string_view fairyEggObjPath = "fairyEgg/fairyEgg_";
inline constexpr std::string_view fairyEggAtlasPath = "fairyEgg/fairyEggAtlas";

MyID MyGameId();
/// The data folder, ending in "/".
std::string MyPath();

} // namespace MyConst

} // namespace dewdrop
