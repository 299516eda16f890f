/*
 * Shows one food's stock in the panel and lets a finger pull a piece out of it. Touching a stocked
 * slot readies a piece out of sight; pulling it far enough to the left hands the same finger over
 * to the piece and takes one from the stock. A touch that ends earlier puts the piece away at no
 * cost. The slot redraws from the panel's ShownStock, so pieces still in flight are left out.
 */
#include "house/pantry/Fp_FoodCase.h"

#include "foundation/panels/GameUI.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/MyExtension.h"
#include "foundation/tools/ObjectPool.h"
#include "house/pantry/FoodPanel.h"
#include "house/pantry/Fp_Food.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {
namespace {

constexpr Vec3 kOutOfSight{0, 100, 0};
// A pull is measured leftwards only, a tap in all directions. A touch that moves 0.6 is neither.
constexpr float kPullDistance = 1, kTapDistance = 0.3f;
constexpr int kLargestCount = 99;
constexpr std::string_view kMoreThanLargest = "99<size=35>+</size>";

} // namespace

DEW_REGISTER(Fp_FoodCase)
DEW_REGISTER(Fp_FoodCase_Taco)

void Fp_FoodCase::Prepare()
{
    panel = GetInParent<FoodPanel>();
    foodImage = MyExtension::FindInChild<Image>(this, "foodImg");
    countPanelTf = MyExtension::FindInChild(this, "countPanel");
    countText = MyExtension::FindInChild<Text>(this, "countText");
    foodSpr = foodImage->sprite;
    MyOnTouchDown.Add(this, &Fp_FoodCase::TouchDown);
    MyOnTouchUp.Add(this, &Fp_FoodCase::TouchUp);
}

void Fp_FoodCase::UpdateData()
{
    // A slot that has never been shown catches up when it is.
    if (!panel)
        return;
    const std::optional<int> stock = panel->ShownStock(foodType);
    // An empty optional compares as less than any number, so a food never owned gives false here
    // and in the test for the count panel. It shows the shadow without a count, while a stock of 0
    // shows the picture with "0".
    haveFood = stock > 0;
    foodImage->sprite = stock ? foodSpr : shadowSpr;
    foodImage->SetNativeSize();
    countPanelTf->SetActive(stock >= 0);
    if (stock)
        countText->text =
            *stock > kLargestCount ? std::string(kMoreThanLargest) : std::to_string(*stock);
}

void Fp_FoodCase_Taco::UpdateData()
{
    // The panel may update this slot before Prepare has found the count panel.
    if (countPanelTf)
        countPanelTf->SetActive(false);
}

bool Fp_FoodCase::IsHitUI() const
{
    // Only what is in front counts: some slots lie over the HUD's buttons.
    std::vector<Ref<Object>> hits;
    // The first hit is read only after a hit has been reported. UI belonging to the food panel
    // itself does not block the slot.
    return DontDestory::IsPointerHitUI(touchPos, hits) && !hits.front()->IsWithin(panel->object());
}

void Fp_FoodCase::TouchDown()
{
    if (!haveFood)
        return;
    tarFoodGo = ObjectPool::Instance().CreateObject(tarFoodObj, kOutOfSight)->Get<Fp_Food>();
    // The pool gives it back as a fairy or the panel left it.
    tarFoodGo->KillTweens();
    tarFoodGo->object().SetLocalScale(1);
    tarFoodGo->SetCanDrag(true);
}

void Fp_FoodCase::OnTouchDrag()
{
    // With a start at x 5, a finger at 4.2 has pulled 0.8 and nothing happens; at 3.9 it has
    // pulled 1.1 and the piece comes out.
    if (!tarFoodGo || isDragOut || startTouchPos_W.x - touchPos_W.x < kPullDistance)
        return;
    auto& touches = TouchFrame::Instance();
    // Emptying tarFoodGo in the same step keeps ReturnWaitingFood from hiding a piece that the
    // finger now holds.
    touches.AddTouchItem_Down(std::exchange(tarFoodGo, nullptr), FingerID);
    touches.RemoveTouchItem_Up(this);
    panel->CancelScroll();
    // The stock drops only here, so taps and scrolls over the slot cost nothing. FoodEnterBan
    // gives the piece back if nobody takes it.
    MyDataInfo::Add(SavedRecord().foodCount[foodType], -1);
    UpdateData();
}

void Fp_FoodCase::TouchUp()
{
    ReturnWaitingFood();
    // The comparison also holds for a food never owned, so a tap on a shadow brings up the hint
    // just as a tap on an empty slot does.
    if (Distance(startTouchPos_W, touchPos_W) < kTapDistance && panel->ShownStock(foodType) <= 0)
        GameUI::Instance().ShowUI(UIPanelEnum::UI_Hint2PlantFood);
}

void Fp_FoodCase::ReturnWaitingFood()
{
    if (const Ref<Fp_Food> food = std::exchange(tarFoodGo, nullptr))
        food->SetActive(false);
}

} // namespace dewdrop
