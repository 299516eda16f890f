#pragma once

#include <string_view>

/// The analytics events of a dress-up visit.
namespace dewdrop::DressUpEvents {

inline constexpr std::string_view kEntered = "换装进入的人数";
inline constexpr std::string_view kConfirmed = "换装完成按钮的点击次数";
inline constexpr std::string_view kLeft = "换装退出的人数";
/// Timed: the wardrobe starts it and the panel ends it.
inline constexpr std::string_view kDuration = "换装时长";
/// Takes the number of coin locks opened so far.
inline constexpr std::string_view kLocksOpened = "换装金币解锁{0}件衣服的人数";

} // namespace dewdrop::DressUpEvents
