/*
 * Lets a touch on a hanger or mannequin bring out its outfit as a loose piece and pass the finger
 * to it. The shared base listens for the touch and runs GivePiece, while each subclass binds the
 * SetClothes callbacks that show or clear its picture. A hanger swaps one sprite; a mannequin
 * works part by part and also switches its own touch on and off.
 */
#include "play/clothes/WardrobeClothes.h"

#include "foundation/rooms/MyGlobal.h"
#include "platform/render/SpriteRenderer.h"
#include "play/clothes/SetClothes.h"
#include "play/clothes/UndressedClothes.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {

DEW_REGISTER(ClothesGiver)
DEW_REGISTER(WardrobeClothes)
DEW_REGISTER(WardrobeClothes_CharacterLike)

void ClothesGiver::Prepare()
{
    setclothes = Get<SetClothes>();
    MyOnTouchDown.Add(this, [this] {
        if (!setclothes->clothesName.empty())
            StartRoutine(GivePiece());
    });
}

Routine ClothesGiver::GivePiece()
{
    // The piece copies the name here, before PieceTaken lets a mannequin clear it.
    const Ref<UndressedClothes> piece =
        UndressedClothes::Create(setclothes->clothesName, object().Position());
    // The piece may be destroyed before it is initialised, so the wait ends in either case and the
    // next test tells them apart.
    co_await Until([piece] { return !piece || piece->isInit; });
    if (!piece)
        co_return;
    PieceTaken();
    // If the finger cannot be handed over, the piece is settled at once instead of waiting for a
    // release.
    if (!TouchFrame::Instance().HandOver(this, piece))
        piece->HitVessel();
}

void WardrobeClothes::Prepare()
{
    Base::Prepare();
    const Ref<SpriteRenderer> clothes_SR = Get<SpriteRenderer>();
    setclothes->undressClothes = {this, [clothes_SR] { clothes_SR->sprite = nullptr; }};
    setclothes->changeClothes = {this, [clothes_SR](const std::string& outfit) {
                                     clothes_SR->sprite = MyGlobal::GetClothesSpr(outfit + "_jia");
                                 }};
}

void WardrobeClothes_CharacterLike::Prepare()
{
    Base::Prepare();
    setclothes->undressClothes = {this, [this] {
                                      setclothes->ClearParts();
                                      canTouch = false;
                                  }};
    setclothes->changeClothes = {this, [this](const std::string& outfit) {
                                     setclothes->ShowParts(outfit);
                                     canTouch = true;
                                 }};
    // Needs both callbacks bound, since ChangeClothes calls them. With no starting name it stops
    // after undressing, which leaves the mannequin bare and untouchable.
    setclothes->ChangeClothes(setclothes->clothesName);
}

void WardrobeClothes_CharacterLike::SetCanDrag(bool canDrag)
{
    // This can make a bare mannequin touchable, but the name check in the touch listener still
    // keeps it from giving a piece.
    canTouch = canDrag;
    setclothes->canUse = canDrag;
}

void WardrobeClothes_CharacterLike::PieceTaken()
{
    setclothes->UndressClothes();
}

} // namespace dewdrop
