/*
 * Changes how items look or sound as they are picked up and put down. A book opens in a hand and
 * shuts on leaving it, with its collider following the sprite. A thing in the sand is drawn masked
 * until it is touched, and an instrument plays while a character holds it. Each hooks itself to
 * its item's events in Begin.
 */
#include "house/props/ItemChangers.h"

#include "foundation/audio/SceneMusicGlobal.h"
#include "foundation/core/MyConst.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/MyGlobal.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "play/bodyparts/CharaHandVessel.h"
#include "play/characters/Character.h"

namespace dewdrop {

namespace {

bool IsCharactersHand(Ref<Vessel> holder)
{
    // A hand vessel may have no character, so Chara() is asked as well.
    const Ref<CharaHandVessel> hand = holder.As<CharaHandVessel>();
    return hand && hand->Chara();
}

} // namespace

DEW_REGISTER(BookToy)
DEW_REGISTER(GoodsInSand)
DEW_REGISTER(Stage_DragPlaySound)

void BookToy::Begin()
{
    Base::Begin();
    bookSR = GetInChildren<SpriteRenderer>();
    closeBookSpr = bookSR->sprite;
    // Kept relative to the book, so that it fits wherever the book is shut. For a book at (2, 1)
    // with its bounds centred on (2, 1.5), the stored centre is (0, 0.5).
    startBounds = Rect::Around(Bounds().Center() - Vec2(object().Position()), Bounds().Size());
    onInVessel.Add(this, [this](Ref<Vessel> holder) { Open(holder); });
    onOutVessel.Add(this, [this](Ref<Vessel> holder) { Shut(holder); });
}

void BookToy::Open(Ref<Vessel> holder) const
{
    if (!holder.As<CharaHandVessel>())
        return;
    bookSR->sprite = openBookSpr;
    // The book is still as large as it was under the finger.
    const Rect shown = bookSR->Bounds();
    // Dividing takes the enlargement out again, since the collider is scaled along with the book.
    // If dragScale were 1.2, a shown width of 2.4 would give a collider width of 2.
    FitCollider(Rect::Around((shown.Center() - Vec2(object().Position())) / MyConst::dragScale,
                             shown.Size() / MyConst::dragScale));
}

void BookToy::Shut(Ref<Vessel> holder) const
{
    // Only a hand opens the book, so leaving another vessel changes nothing.
    if (!holder.As<CharaHandVessel>())
        return;
    bookSR->sprite = closeBookSpr;
    FitCollider(startBounds);
}

void BookToy::FitCollider(Rect local) const
{
    thisBoxColl2D->SetSize(local.Size());
    thisBoxColl2D->offset = local.Center();
}

void GoodsInSand::Begin()
{
    // A goods set beforehand is kept; otherwise the one on this object is used.
    if (!goods)
        goods = Get<Goods>();
    SetLook(WaterLook{.maskColor = maskColor,
                      .alphaFactor = 0,
                      .maskThreshold = maskY_W,
                      .magnitude = distortionMagnitude,
                      .frequency = 0,
                      .invWaveLength = distortionInverseWaveLength});
    // An empty look takes the masking off at the first touch.
    goods->MyOnTouchDown.Add(this, [this] { SetLook(std::nullopt); });
}

void GoodsInSand::SetLook(std::optional<WaterLook> look) const
{
    // Covers the sprites of all the item's parts, so that they are masked and cleared together.
    for (const Ref<SpriteRenderer>& part : goods->object().GetAllInChildren<SpriteRenderer>())
        part->waterLook = look;
}

void Stage_DragPlaySound::Begin()
{
    thisGoods->onInVessel.Add(this, &Stage_DragPlaySound::InVessel);
    thisGoods->onOutVessel.Add(this, &Stage_DragPlaySound::OutVessel);
    MyEvent::Instance().startLoadingScene.Add(this, &Stage_DragPlaySound::StartLoading);
    MyEvent::Instance().CloseLoading.Add(this, &Stage_DragPlaySound::CloseLoading);
}

void Stage_DragPlaySound::InVessel(Ref<Vessel> holder)
{
    if (IsCharactersHand(holder))
        SetPlaying(true);
}

void Stage_DragPlaySound::OutVessel(Ref<Vessel> holder)
{
    if (IsCharactersHand(holder))
        SetPlaying(false);
}

void Stage_DragPlaySound::CloseLoading(SceneNameType /*room*/)
{
    // A player who waits on the shelf for its own room to come back is not heard.
    const Ref<Character> musician = GetInParent<Character>();
    // InVessel checks the holder again, so an instrument that is not in a character's hand stays
    // silent.
    if (MyGlobal::Instance().leftRange && musician && !musician->IsOnShelf())
        InVessel(GetInParent<CharaHandVessel>());
}

// The new state is stored and compared with the old in one step: two calls with true in a row add
// the tune once.
void Stage_DragPlaySound::SetPlaying(bool playing)
{
    // Taking a tune off starts the room's own afresh, so a silent instrument must not do that.
    if (std::exchange(isPlaying, playing) == playing)
        return;
    if (effect)
        effect->SetActive(playing);
    // A room may have no music object; the effect has been switched by then all the same.
    const Ref<SceneMusicGlobal> music = SceneMusicGlobal::Instance();
    if (music && playing)
        music->AddMusicSound(soundType);
    else if (music)
        music->RemoveMusicSound(soundType);
}

} // namespace dewdrop
