/*
 * Shows the icon of a promoted app and opens the app's store page when it is tapped. LoadData
 * keeps the data, hides the target and starts a coroutine, which waits until the item is near the
 * viewport, downloads and decodes the icon and hands it to ShowIcon. A failed attempt sets the
 * time before which the next may not start, and Activate begins the load again if the icon had not
 * arrived.
 */
#include "services/promo/strips/MoreAppItem.h"

#include "foundation/analytics/MyFlurry.h"
#include "platform/app/Time.h"
#include "platform/net/Http.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "services/native/QuenUtils.h"
#include "services/promo/data/IconDecoder.h"
#include "services/promo/data/WebIcon.h"

namespace dewdrop {

namespace {

constexpr std::string_view kTappedEvent = "推荐{}"; // "recommendation N"

/// At its own size, unless that is larger than the room which the template gives it.
void ShowPicture(Ref<Object> holder, const Sprite& picture)
{
    holder->SetActive(bool(picture));
    if (!picture)
        return;
    const Ref<Image> image = holder->Get<Image>();
    // A picture of 430 by 215 in a room of 215 by 215 gives 0.5 and 1, so both sides are halved
    // and the shape is kept. The 1 in the minimum keeps a small picture from being enlarged.
    const Vec2 fit = image->GetRect().Size() / picture.PixelSize();
    image->GetRect().SetSize(picture.PixelSize() * std::min({fit.x, fit.y, 1.f}));
    image->sprite = picture;
}

} // namespace

DEW_REGISTER(MoreAppItem)

void MoreAppItem::LoadData(Data newData)
{
    // Activate passes the same data again, which keeps the wait, so reopening the page does not
    // ask a failing server sooner. Different data starts over and may ask at once.
    if (newData != itemData) {
        retry = {};
        retryAt = 0;
    }
    itemData = std::move(newData);
    ifIconLoaded = false;
    Find("target")->SetActive(false);
    IconRoutine.Stop();
    IconRoutine = StartRoutine(LoadIcon());
}

void MoreAppItem::Activate()
{
    // Hiding the page stops a download that is under way; the wait after a failure goes on.
    if (itemData && !ifIconLoaded)
        LoadData(*itemData);
}

Routine MoreAppItem::LoadIcon()
{
    Sprite icon;
    while (!icon) {
        co_await NextFrame();
        co_await While([this] { return IsOutOfReach() || GameTime() < retryAt; });
        HttpRequest answer;
        co_await Http::Get(itemData->iconUrl, &answer, WebIcon::kLimits);
        co_await IconDecoder::Decode(std::move(answer.body), &icon);
        // A failed request and a picture that cannot be decoded are treated alike, as long as they
        // leave the icon empty.
        if (!icon)
            retryAt = GameTime() + retry.Next();
    }
    ShowIcon(icon);
}

bool MoreAppItem::IsOutOfReach() const
{
    const Ref<Object> viewport = itemData->viewport;
    if (!viewport)
        return false;
    // With spacing 20 the step is 235. At scale 1, a viewport at y 0 and a viewportSize of 1000,
    // the item waits while its y is below -1235.
    const float step = ICON_SIZE + std::abs(GetInParent<Layout>()->spacing.y);
    return object().Position().y < viewport->Position().y -
                                       itemData->viewportSize * viewport->WorldScale().y -
                                       step * object().WorldScale().y;
}

void MoreAppItem::ShowIcon(const Sprite& icon)
{
    const Ref<Object> target = Find("target");
    ShowPicture(target, icon);
    ShowPicture(target->Find("moreapp"), itemData->badge);
    target->SetLocalRotation(itemData->tilt);
    Event<>& onClick = target->Get<Button>()->onClick;
    // ShowIcon can run again after new data, and without the removal one tap would then open the
    // store twice.
    onClick.RemoveAll(this);
    onClick.Add(this, &MoreAppItem::BtnClickHandle);
    ifIconLoaded = true;
}

void MoreAppItem::BtnClickHandle()
{
    MyFlurry::LogEvent(fmt::format(kTappedEvent, itemData->itemIndex + 1));
    QuenUtils::OpenInStore(itemData->link);
}

} // namespace dewdrop
