/*
 * Runs a loop of tracing. Strokes feed both the lines on the board and the recogniser, and the end
 * of a stroke has the whole drawing scored against the asked shape. A passing score creates the
 * toy for nowIndex and moves the index on; isFin then holds off further scoring until the toy has
 * settled and ShowHint shows the next shape. Lines and gathered points stay until CleanAllLine.
 */
#include "minigames/boards/DR_Paint_LineStrip.h"

#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/ObjectPool.h"
#include "minigames/boards/Demo1.h"
#include "platform/render/LineStrip.h"
#include "platform/render/SpriteRenderer.h"
#include "play/items/Goods.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {
namespace {

constexpr int kWater = 0;
constexpr int kFirstToy = 1;
constexpr float kLeastStep = 0.01f;
constexpr float kGrowDelay = 0.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kWaterFallSeconds = 0.6f;

} // namespace

DEW_REGISTER(DR_Paint_LineStrip)

void DR_Paint_LineStrip::Begin()
{
    thisColl = Get<Collider>();
    if (isUnlockWater)
        nowIndex = kFirstToy;
    ShowHint();
}

void DR_Paint_LineStrip::ShowHint()
{
    hintSR->sprite = hintSprs.at(nowIndex);
    isFin = true;
}

void DR_Paint_LineStrip::BeginStroke(Vec2 pointer)
{
    Base::BeginStroke(pointer);
    recognize->AddStrokeId();
}

void DR_Paint_LineStrip::ContinueStroke(Vec2 pointer)
{
    // Off the collider the line is dropped, and coming back starts a new one, so no line is drawn
    // across the gap.
    if (!thisColl->Contains(TouchToWorld(pointer)))
        ren = nullptr;
    else if (!ren)
        CreateANewLine(pointer);
    else if (ExtendLine(pointer, kLeastStep))
        recognize->AddPoint(pointer);
}

void DR_Paint_LineStrip::EndStroke()
{
    Base::EndStroke();
    if (isFin)
        recognize->RecognizeClick(AskedShape(), {this, &DR_Paint_LineStrip::OnRecognized});
}

void DR_Paint_LineStrip::OnRecognized(float score)
{
    if (score <= kPassingScore)
        return;
    // Must run before the index wraps, because making water sets isUnlockWater. With four shapes,
    // index 3 steps to 4 and wraps to 1, past the water.
    CreateStuff(nowIndex);
    if (++nowIndex >= std::ssize(stuffs))
        nowIndex = isUnlockWater ? kFirstToy : kWater;
    HideFirstHelp();
    if (clearHint)
        clearHint->SetActive(true);
}

void DR_Paint_LineStrip::HideFirstHelp()
{
    // The exchange empties the list, so later calls find nothing to hide.
    for (const Ref<Object>& shown : std::exchange(defObj, {}))
        shown->SetActive(false);
}

void DR_Paint_LineStrip::CreateStuff(int index)
{
    isFin = false;
    if (index == kWater)
        isUnlockWater = true;

    const Vec3 place = hintSR->object().Parent()->Position();
    const Ref<Object> room = MyGlobal::Instance().ActiveScene_Tf();
    const Ref<Object> made =
        ObjectPool::Instance().CreateObject(Template(stuffs.at(index)), place, room);
    made->SetActive(true);
    ObjectPool::Instance().CreateObject(MyGlobal::BuLing(), place);
    AudioManager::Instance().PlaySound(SoundType::picCreatInScene);

    const Ref<TouchItem> item = made->Get<TouchItem>();
    // Left to itself an item would take the scale of its first frame for its own.
    if (const Ref<Goods> goods = item.As<Goods>())
        goods->startScale = Vec2(1);
    made->SetLocalScale(0);
    // Settle turns dragging back on once the toy has grown.
    item->SetCanDrag(false);
    Tween::Scale(made, 1, kGrowSeconds).SetDelay(kGrowDelay).OnComplete(this, [this, item, index] {
        Settle(item, index);
    });
}

void DR_Paint_LineStrip::Settle(Ref<TouchItem> item, int index)
{
    if (index != kWater) {
        item->SetCanDrag(true);
        item.As<Goods>()->HitVessel();
        return ShowHint();
    }
    // The next hint waits for the landing, so after water scoring stays off for about 1.6 seconds:
    // 0.5 of delay, 0.5 of growth and 0.6 of fall.
    Tween::MoveY(item, stuffs[kWater]->Position().y, kWaterFallSeconds)
        .SetEase(Ease::OutBounce)
        .OnComplete(this, [this, item] {
            item->SetCanDrag(true);
            ShowHint();
        });
}

void DR_Paint_LineStrip::CleanAllLine()
{
    Base::CleanAllLine();
    HideFirstHelp();
    if (clearHint)
        clearHint->SetActive(false);
    // Without this the old points would be scored along with the next drawing.
    recognize->ClearClick();
}

} // namespace dewdrop
