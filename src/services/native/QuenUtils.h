#pragma once

#include "platform/scene/CallBack.h"

#include <string>
#include <vector>

namespace dewdrop {

/// The texts of an alert with two buttons.
struct AlertData {
    const char* title;
    const char* message;
    const char* btnYes;
    const char* btnNo;

    /// In the order that `MyAlert` takes.
    std::vector<std::string> Strings() const { return {title, message, btnNo, btnYes}; }
};

/// The bridge to the maker's utility library, which its first use binds.
namespace QuenUtils {

// Each Chinese set says what the English one beside it says.
inline constexpr AlertData rateUsZh{
    "请给个好评吧", "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢",
    "给好评", "稍后提醒"};
inline constexpr AlertData rateUsEn{
    "Rate this game",
    "Rate this game please! We appreciate your comments as they means a lot to us!", "Rate it Now",
    "Remind Me Later"};
inline constexpr AlertData newVersionZh{"新版本发布啦", "新功能，快去体验吧!", "去更新", "稍后"};
inline constexpr AlertData newVersionEn{
    "New Version Available", "A new version is available.Please update now.", "Update", "Later"};

void ShowLoading();
void HideLoading();
/// `callback` gets the position of the tapped button.
void ShowAlert(const std::string& title, const std::string& message,
               const std::vector<std::string>& btns, CallBack<int> callback);
void ShowToast(const std::string& message, bool isLong);
void GotoHuaweiMarket(const std::string& url);
void SavePhoto(const std::string& imgUrl);
/// For links from the network: one that is not a web or store address is not opened.
void OpenInStore(const std::string& link);

/// `onClose` runs only on a yes.
void ShowRateAlert(const CallBack<>& onClose = {});
void ShowUpdateHint();
void Jump2Rate();
void Jump2Update();

} // namespace QuenUtils

} // namespace dewdrop
