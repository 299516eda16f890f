/*
 * Offers alerts, toasts and store pages as plain functions over one shared client. The two
 * ready-made questions go through Ask, which picks the language and acts only on a yes. Store
 * pages are opened by the client, and OpenInStore first checks the links that it is given.
 */
#include "services/native/QuenUtils.h"

#include "platform/core/Strings.h"
#include "platform/native/NativeKits.h"
#include "platform/net/Http.h"
#include "services/native/QuenUtilsClient.h"
#include "services/native/StoreLinks.h"

namespace dewdrop::QuenUtils {
namespace {

// Ask lists the no button first, so no is position 0 and yes is position 1. This number and that
// order must change together.
constexpr int kYesPosition = 1;

IQuenUtilsClient& Client()
{
    return Service<QuenUtilsClient>();
}

void Ask(const AlertData& chinese, const AlertData& english, std::function<void()> onYes)
{
    const std::string language = ToLower(NativeKits::Current().java->SystemLanguage());
    // Any language name that contains the word counts, whatever its capitals: "ChineseSimplified"
    // becomes "chinesesimplified" and gets the Chinese texts. Other languages get the English
    // ones.
    const AlertData& texts = language.find("chinese") != std::string::npos ? chinese : english;
    ShowAlert(texts.title, texts.message, {texts.btnNo, texts.btnYes},
              {AppOwner(), [onYes = std::move(onYes)](int position) {
                   if (position == kYesPosition)
                       onYes();
               }});
}

} // namespace

void ShowLoading()
{
    Client().ShowLoading();
}

void HideLoading()
{
    Client().HideLoading();
}

void ShowAlert(const std::string& title, const std::string& message,
               const std::vector<std::string>& btns, CallBack<int> callback)
{
    Client().ShowAlert(title, message, btns, std::move(callback));
}

void ShowToast(const std::string& message, bool isLong)
{
    Client().ShowToast(message, isLong);
}

void GotoHuaweiMarket(const std::string& url)
{
    Client().GotoHuaweiMarket(url);
}

void SavePhoto(const std::string& imgUrl)
{
    Client().SavePhoto(imgUrl);
}

void OpenInStore(const std::string& link)
{
    // A refused link is not opened, and it is escaped before it goes into the log.
    if (!Http::IsSafeLink(link))
        return Log("A link was refused: {}", Http::Escape(link));
    Client().OpenStore(link);
}

void ShowRateAlert(const CallBack<>& onClose)
{
    // The caller's callback runs first, before the store page is opened.
    Ask(rateUsZh, rateUsEn, [onClose] {
        onClose();
        Jump2Rate();
    });
}

void ShowUpdateHint()
{
    Ask(newVersionZh, newVersionEn, &Jump2Update);
}

void Jump2Rate()
{
    // This address comes from StoreLinks and not from the network, so it skips the check in
    // OpenInStore.
    Client().OpenStore(StoreLinks::OwnReviews());
}

void Jump2Update()
{
    Client().OpenStore(StoreLinks::OwnPage());
}

} // namespace dewdrop::QuenUtils
