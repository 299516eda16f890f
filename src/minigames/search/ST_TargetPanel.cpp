/*
 * Goes through a level's targets one at a time, showing each picture and filling a bar as they are
 * found. The controller hands over the list through InItSearchTar. Each onSeachedRight event then
 * ticks the current target off, and after half a second either the next one is shown or the
 * controller is told to go to the next level.
 */
#include "minigames/search/ST_TargetPanel.h"

#include "foundation/tools/FindHelper.h"
#include "foundation/tools/RoutineUtils.h"
#include "minigames/search/ST_StuffItem.h"
#include "minigames/search/SearchThingCtrl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dewdrop {

namespace {
constexpr float kCheckSeconds = 0.5f;
}

DEW_REGISTER(ST_TargetPanel)

void ST_TargetPanel::Prepare()
{
    using FindHelper::FindChild;
    for (const std::string_view title : {"tagetTitleShadowText", "tagetTitleText"})
        FindChild<Text>(this, title)->text = "target";
    preImage = FindChild<Image>(this, "preImage");
    checkTf = FindChild(this, "checkImage");
    progress = FindChild<Image>(this, "timeProgress");
    checkTf->SetActive(false);
    progress->fillAmount = 0;
    GetInParent<SearchThingCtrl>()->onSeachedRight.Add(this, &ST_TargetPanel::FinishedASearch);
}

void ST_TargetPanel::InItSearchTar(std::vector<Ref<ST_StuffItem>> targets)
{
    stuffItems = std::move(targets);
    nowSearchingIndex = 0;
    progress->fillAmount = 0;
    ShowTarget();
}

Ref<ST_StuffItem> ST_TargetPanel::GetNowSearchingStuff() const
{
    return nowSearchingIndex < stuffItems.size() ? stuffItems[nowSearchingIndex] : nullptr;
}

void ST_TargetPanel::FinishedASearch(Ref<ST_StuffItem> /*found*/)
{
    checkTf->SetActive(true);
    // The index has not moved on yet, so one is added for the target just found: the second of
    // four gives 2 / 4 = 0.5.
    progress->fillAmount =
        static_cast<float>(nowSearchingIndex + 1) / static_cast<float>(stuffItems.size());
    // Until the delay ends the found target is still the current one, though the field has already
    // dropped it, so taps on other pictures count as wrong.
    RoutineUtils::ThisDelayCall(this, kCheckSeconds, [this] {
        checkTf->SetActive(false);
        if (++nowSearchingIndex < stuffItems.size())
            ShowTarget();
        else
            GetInParent<SearchThingCtrl>()->GoNextLevel();
    });
}

void ST_TargetPanel::ShowTarget()
{
    if (const Ref<ST_StuffItem> target = GetNowSearchingStuff())
        preImage->sprite = target->Picture();
}

} // namespace dewdrop
