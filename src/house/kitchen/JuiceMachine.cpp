/*
 * Changes the machine's juice to match the fruit dropped in, and keeps the kettle in step. A
 * dropped item is sent back to be rebuilt, and a fruit's type is looked up among the entries. The
 * entry found gives the machine its picture, and Refill hands the kettle its picture, drop colour
 * and drink name. A kettle put down later gets the same from its holder's event.
 */
#include "house/kitchen/JuiceMachine.h"

#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/ObjectPool.h"
#include "house/kitchen/Pouring.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "play/items/Goods.h"

namespace dewdrop {

DEW_REGISTER(JuiceMachine)
DEW_REGISTER(JuiceFruit)

void JuiceMachine::Begin()
{
    // Fills nowJuiceInfo, without which Refill does nothing, and also serves a kettle that already
    // stands there.
    ChangeJuice(nowJuiceType, true);
    juiceKettleVessel->onChildAddedFin.Add(this, &JuiceMachine::Refill);
}

void JuiceMachine::HowDoInVessel(Ref<Goods> item, Vec3)
{
    Puff();
    item->RebuildAndInVessel();
    if (const Ref<JuiceFruit> fruit = item->Get<JuiceFruit>())
        ChangeJuice(fruit->juiceFruitType, false);
}

void JuiceMachine::ChangeJuice(JuiceFruitType type, bool isInit)
{
    if (!isInit)
        Puff();
    const auto juice = std::ranges::find(juiceInfos, type, &JuiceInfo::juiceFruitType);
    if (juice == juiceInfos.end())
        return;
    nowJuiceType = type;
    nowJuiceInfo = *juice;
    juiceSR->sprite = juice->mechineJuiceSpr;
    for (const Ref<Goods>& kettle : juiceKettleVessel->childGoodss())
        Refill(kettle);
}

void JuiceMachine::Refill(Ref<Goods> kettle)
{
    const Ref<Object> body = kettle->Find("Kettle");
    if (!body || !nowJuiceInfo)
        return;
    body->Get<SpriteRenderer>()->sprite = nowJuiceInfo->kettleJuiceSpr;
    body->Find("Waterdrops")->GetInChildren<ParticleSystem>(Search::All)->startColor =
        nowJuiceInfo->juiceColor;
    // Cups find their picture by this name, so the enum names must match their children: orange
    // needs a child "water_orange".
    kettle->Get<Kettle>()->waterName = EnumName(nowJuiceType);
}

void JuiceMachine::Puff() const
{
    ObjectPool::Instance().CreateObject(MyGlobal::Smoke_Food(), object().Position(),
                                        MyGlobal::Instance().ActiveScene_Tf());
}

void JuiceFruit::Prepare()
{
    Get<Goods>()->hitTitles.push_back(_MyTitleEnum::juiceFruit);
}

} // namespace dewdrop
