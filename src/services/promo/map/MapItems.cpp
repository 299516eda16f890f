/*
 * Gives the big map's tiles and items their behaviour. Tiles hand their collider to BigMap when
 * they come into view, while the tappable items share ColliderTap, which lets a tap through to
 * Tapped only if BigMap says that it was no drag.
 */
#include "services/promo/map/MapItems.h"

#include "foundation/rooms/DontDestory.h"
#include "platform/physics/Collider.h"
#include "services/promo/map/BigMap.h"
#include "services/promo/map/MyGameAdress.h"
#include "services/ratings/GetHighPraise.h"

namespace dewdrop {

namespace {
constexpr float kBobHeight = 0.3f;
constexpr float kBobSeconds = 0.8f;
} // namespace

DEW_REGISTER(BM_Bg)
DEW_REGISTER(MapItem)
DEW_REGISTER(BM_Back)
DEW_REGISTER(BM_HaoPing)

void BM_Bg::BecameVisible()
{
    BigMap::Instance().ExtendBeyond(Get<Collider>());
}

void MapButton::ColliderTap()
{
    if (!BigMap::Instance().IsTap())
        return;
    DontDestory::PlayClickSound();
    Tapped();
}

void MapItem::Begin()
{
    // Without its collider, an app that is still to come takes no taps, and it does not bob
    // either.
    if (!isDownload)
        return Get<Collider>()->SetEnabled(false);
    // Up in 0.8 seconds and back in as many, so one full bob takes 1.6.
    Tween::LocalMoveY(this, object().LocalPosition().y + kBobHeight, kBobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo);
}

void MapItem::Tapped()
{
    MyGameAdress::OpenStorePage(itemName, MyGameAdress::kHuaweiBuild);
}

void BM_Back::Tapped()
{
    BigMap::Instance().BackToScene();
}

void BM_HaoPing::Tapped()
{
    GetHighPraise::HighPraise();
}

} // namespace dewdrop
