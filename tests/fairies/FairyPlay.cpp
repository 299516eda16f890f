#include "fairies/FairyPlay.h"

#include "fairies/cabin/FC_Sit.h"
#include "fairies/cabin/UI_FairyCabin.h"
#include "fairies/eggs/FairyEgg.h"
#include "fairies/eggs/FairyRoom.h"
#include "platform/physics/Physics.h"

#include <array>
#include <optional>

namespace dewdrop {

namespace {

constexpr float kLongestSleep = 300;
/// Heights above her feet at which a finger may take her, the likeliest first.
constexpr std::array kHoldHeights{2.6f, 1.6f, 0.6f, 3.4f};

/// Where a finger takes her and not whoever stands in front of her, if she shows anywhere.
std::optional<Vec2> ShowingPointOn(const Fairy& fairy)
{
    const Vec2 feet = fairy.object().Position();
    for (const float height : kHoldHeights) {
        const Vec2 point = feet + Vec2(0, height);
        for (const RayHit& hit : Physics::AtPoint(point)) {
            const Ref<TouchItem> item = hit.collider->Get<TouchItem>();
            if (!item || !item->CanTouch())
                continue;
            if (item.get() == &fairy)
                return point;
            break;
        }
    }
    return {};
}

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
    // She may be behind an egg or another fairy just now: she is touched where she shows. A fairy
    // taken in her place is put back where she stood, since let go higher up she could fall onto
    // a stand of the machine.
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
        std::vector<std::pair<Ref<Fairy>, Vec2>> standing;
        for (const Ref<Object>& other : Player::FindAll("Fairy"))
            standing.emplace_back(other->Get<Fairy>(), other->Position());
        const Vec2 middle = Vec2(fairy->object().Position()) + Vec2(0, kHoldHeights.front());
        player->Down(player->ToScreen(ShowingPointOn(*fairy).value_or(middle)));
        Step(2);
        for (const auto& [other, place] : standing) {
            if (other && other != fairy && other->IsHeld())
                player->Slide(player->ToScreen(place - Vec2(other->offset)), 0.1f);
        }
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
