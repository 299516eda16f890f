/*
 * Slides the pantry panel in and out and keeps its stock in step with food that flies home. Food
 * comes in through FoodEnterBan, which starts a flight, and OnFoodArrived settles it on landing by
 * counting the piece or, if StockInAdvance has counted it already, by taking it off the waiting
 * list. ShownStock subtracts that list from the record, so a slot shows a piece only once it is
 * there. Opening and closing is announced on the event bus, which the HUD's button follows.
 */
#include "house/pantry/FoodPanel.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/panels/GameUI.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/tools/MyExtension.h"
#include "house/pantry/FoodPanelBtn.h"
#include "house/pantry/Fp_Food.h"
#include "house/pantry/Fp_FoodCase.h"
#include "platform/physics/Collider.h"
#include "platform/render/HeldUntilLoaded.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTween.h"
#include "services/coins/GetCoinRecBtn.h"

namespace dewdrop {
namespace {

constexpr float hideAnchX = 420;
constexpr float kSlideSeconds = 0.5f;
constexpr float kFlightPixelsPerSecond = 2000;
constexpr int kFoodSortingOrder = 110;

} // namespace

DEW_REGISTER(FoodPanel)

void FoodPanel::Begin()
{
    panelRTf = RectTransform::Of(Find("panel"));
    scrollRect = Find("panel/Scroll View")->Get<ScrollView>();
    enterColl = MyExtension::FindInChild<Collider>(this, "enterColl");
    foodCaseItems =
        panelRTf->Find("Scroll View/Viewport/Content")->GetAllInChildren<Fp_FoodCase>(Search::All);

    MyExtension::FindInChild<Button>(this, "closeBtn")->onClick.Add(this, [this] {
        AudioManager::Instance().PlaySound(SoundType::closeFoodPanel);
        ShowHidePanel(false, true);
    });
    MyEvent::Instance().startLoadingScene.Add(this, [this] { ShowHidePanel(false, true); });

    panelRTf->SetAnchoredPosition({hideAnchX, 0});
    panelRTf->SetActive(false);
}

void FoodPanel::ShowHidePanel(bool isShow, bool withAnim)
{
    // Repeated calls end here, so hiding a hidden panel, as each scene load may do, announces
    // nothing.
    if (isShow == isShowingPanel)
        return;
    isShowingPanel = isShow;
    // Opening the panel while it slides out also drops the pending Announce(false), which would
    // otherwise switch the open panel off.
    moveXTween.Kill();
    moveXTween =
        UiTween::AnchorPosX(panelRTf, isShow ? 0 : hideAnchX, withAnim ? kSlideSeconds : 0);
    // Opening is announced at once, since the panel must be active to be seen sliding in. Closing
    // is announced after the slide, so the panel stays visible until it is out.
    if (isShow) {
        Announce(true);
        // It slides in whole, a frame or two later if its pictures have to come in.
        HeldUntilLoaded::HoldOn(panelRTf->object(), HeldUntilLoaded::kMostFramesForATap);
    } else
        moveXTween.OnComplete(this, [this] { Announce(false); });
}

void FoodPanel::Announce(bool isOpen) const
{
    if (const auto videoButton = GameUI::Instance().getCoinRecBtn)
        videoButton->ShowHideBtn(!isOpen);
    panelRTf->SetActive(isOpen);
    MyEvent::Instance().onOpenCloseFoodPanel(isOpen);
}

void FoodPanel::CancelScroll() const
{
    // Switching the view off ends the drag it is following, and switching it on again at once
    // leaves it ready for the next touch.
    scrollRect->SetEnabled(false);
    scrollRect->SetEnabled(true);
}

Ref<Fp_FoodCase> FoodPanel::SlotFor(FairyFoodType type) const
{
    const auto slot = std::ranges::find_if(
        foodCaseItems, [type](const Ref<Fp_FoodCase>& each) { return each->foodType == type; });
    return slot == foodCaseItems.end() ? nullptr : *slot;
}

bool FoodPanel::CanEnterBan(Ref<Fp_Food> food) const
{
    return enterColl->Bounds().Contains(food->Bounds().Center()) && SlotFor(food->foodType);
}

void FoodPanel::FoodEnterBan(Ref<Fp_Food> food)
{
    const Ref<Fp_FoodCase> slot = SlotFor(food->foodType);
    // Food without a slot is left as it is, still draggable and not counted. OnFoodArrived relies
    // on this check when it uses the slot.
    if (!slot)
        return;
    food->SetThisSortingOrder(kFoodSortingOrder);
    // The piece cannot be picked up in flight, and its older tweens must not pull it elsewhere.
    food->SetCanDrag(false);
    food->KillTweens();

    // It flies as a child of neither target: the list would clip it, and the button may have
    // shrunk to nothing.
    food->object().SetParent(object());
    MyExtension::SetLocalPosZ(food, 0);
    // Worked out anew at each step of the flight, because the panel may open or close meanwhile
    // and the goal then changes between slot and button.
    const auto target = [this, slot] {
        const Object& home =
            isShowingPanel ? slot->object() : GameUI::Instance().foodPanelBtn->object();
        return object().WorldToLocal(home.Position());
    };
    const Vec2 start = food->object().LocalPosition();
    const auto fly = [food, start, target](float share) {
        food->object().SetLocalPosition(Lerp(start, target(), share));
    };
    // The duration is set once from the distance at the start: 1000 units take 0.5 seconds, even
    // if the goal changes on the way.
    food->move_Tween =
        Tween::Value(food, 0, 1, Distance(start, target()) / kFlightPixelsPerSecond, fly)
            .SetEase(Ease::InOutSine)
            .OnComplete(this, [this, food] { OnFoodArrived(food); });
}

void FoodPanel::OnFoodArrived(Ref<Fp_Food> food)
{
    if (std::erase(stockedInAdvance, food) > 0) {
        // A harvested fruit is not the pool's, which would never clear it away.
        food->object().Destroy();
    } else {
        // This piece was not counted before, so it joins the stock now. It is then hidden for
        // reuse, with dragging allowed again.
        MyDataInfo::Add(SavedRecord().foodCount[food->foodType]);
        food->SetActive(false);
        food->SetCanDrag(true);
    }
    SlotFor(food->foodType)->UpdateData();
}

void FoodPanel::StockInAdvance(Ref<Fp_Food> food)
{
    food->SetCanDrag(false);
    // With 3 in the record, this makes 4 while ShownStock still gives 3. When the piece lands it
    // leaves the list, and the slot shows 4.
    MyDataInfo::Add(SavedRecord().foodCount[food->foodType]);
    // Pieces that are gone leave empty references behind, which are cleared out here so the list
    // does not grow.
    std::erase(stockedInAdvance, nullptr);
    stockedInAdvance.push_back(food);
}

std::optional<int> FoodPanel::ShownStock(FairyFoodType type) const
{
    // Looks the entry up without creating one, which keeps a food that was never owned apart from
    // one that is used up and has 0.
    const int* stock = SavedRecord().foodCount.Find(type);
    if (!stock)
        return std::nullopt;
    const auto onTheWay = std::ranges::count_if(stockedInAdvance, [type](const Ref<Fp_Food>& food) {
        return food && food->foodType == type;
    });
    return *stock - static_cast<int>(onTheWay);
}

} // namespace dewdrop
