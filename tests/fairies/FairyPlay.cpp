#include "fairies/FairyPlay.h"

#include "fairies/cabin/FC_Sit.h"
#include "fairies/cabin/UI_FairyCabin.h"
#include "fairies/eggs/FairyEgg.h"
#include "fairies/eggs/FairyRoom.h"

namespace dewdrop {

namespace {
constexpr float kLongestSleep = 300;
} // namespace

Ref<Fairy> FairyPlay::FairyOf(FairyType type)
{
    for (const Ref<Object>& object : Player::FindAll("Fairy")) {
        if (object->Get<Fairy>()->fairyType == type)
            return object->Get<Fairy>();
    }
    return {};
}

Ref<Fairy> FairyPlay::Park(FairyType type, float x)
{
    const Ref<Fairy> fairy = FairyOf(type);
    fairy->canDoAct.clear();
    fairy->object().SetPosition(Vec2(x, -3.4f));
    fairy->StopPurposeAndNav();
    return fairy;
}

void FairyPlay::Hatch(FairyType type)
{
    const Ref<FairyEgg> egg = FairyRoom::Current()->FindEgg(type);
    for (int tap = 0; tap < 10 && egg->canClick; ++tap) {
        Tap(egg);
        Wait(0.8f);
    }
    Wait(1);
    Shot(fmt::format("hatching_{}", EnumName(type)));
    Wait(1.7f);
    Shot(fmt::format("hatched_{}", EnumName(type)));
    Await([egg] { return !egg; }, "the end of the hatching");
}

void FairyPlay::Carry(Ref<Fairy> fairy, Vec2 feet)
{
    // A fairy that sleeps in a bed or a rocking chair cannot be taken until she wakes.
    Await([fairy] { return fairy->CanTouch(); }, "the fairy to wake", kLongestSleep);
    // She may be behind an egg or another fairy just now.
    for (int attempt = 0; !fairy->IsHeld(); ++attempt) {
        ASSERT_LT(attempt, 40) << "cannot take hold of " << fairy->Name();
        player->Up();
        Wait(0.5f);
        // The fairy that was taken in her place may have been let go into the wardrobe.
        // Its cover keeps the panel from a finger for a moment.
        for (int tap = 0; Player::Find("UI_DressUpPanel"); ++tap) {
            ASSERT_LT(tap, 20) << "the wardrobe does not close";
            Tap("confirmBtn");
            Wait(0.5f);
        }
        Player::PutCamera(fairy->object().Position().x);
        player->Down(player->ToScreen(Vec2(fairy->object().Position()) + Vec2(0, 2.6f)));
        Step(2);
    }
    Player::PutCamera(feet.x);
    player->Slide(player->ToScreen(feet - Vec2(fairy->offset)), 0.3f);
    Step(2);
    player->Up();
    Step(2);
}

void FairyPlay::PutOnStand(FairyType type, std::string_view stand)
{
    Carry(FairyOf(type), Vec2(Await(stand)->Position()) + Vec2(0, 0.6f));
    Wait(0.6f);
}

void FairyPlay::OpenCabin()
{
    Tap("fairyBtn");
    Wait(0.5f);
}

Ref<Object> FairyPlay::OnSeat(FairyType type, std::string_view part)
{
    return UI_FairyCabin::instance()->SeatOf(type)->object().FindDeep(part);
}

} // namespace dewdrop
