/*
 * Carries the animals and their belongings around the dressing room and checks where each ends up.
 * Items move between vessels such as a hand, the head, the wings' place, a seat or the shelf, and
 * the tests read both sides of that link: the item's `parentVessel` and the vessel's
 * `childGoodss`. The rest covers outfits, faces, arm movements and what lasts through a room
 * switch. Most steps go through a held finger, while a few call a vessel or character directly to
 * reach a state precisely.
 */
#include "foundation/rooms/MyGlobal.h"
#include "journeys/CarryingJourney.h"
#include "platform/render/Sprite.h"
#include "play/bodyparts/CharaHandVessel.h"
#include "play/bodyparts/CharaTouVessel.h"
#include "play/characters/BanShi.h"
#include "play/characters/Character.h"
#include "play/characters/FitScroll.h"
#include "play/clothes/ClothesSavePos.h"
#include "play/clothes/UndressedClothes.h"

namespace dewdrop {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// Starts in the playhouse's dressing room, where the cat and the rabbit are waiting.
class CharactersJourney : public CarryingJourney {
protected:
    CharactersJourney()
    {
        Play(Records::TutorialDone({}));
        VisitDressingRoom();
        cat = Animal("mao");
        rabbit = Animal("tuzi");
    }

    // Serves for the first visit and for coming back after a switch. The camera has to be on the
    // room before anything is carried, since the finger works with screen points.
    void VisitDressingRoom()
    {
        Enter(SceneNameType::backyard);
        room = Await("dressingRoom");
        Player::PutCamera(Near(room).x);
        Step();
    }

    Ref<Character> Animal(std::string_view name) { return Await(name)->Get<Character>(); }
    // Drops the item exactly on the named part of the animal, which is searched for at any depth.
    void Give(std::string_view item, Ref<Character> to, std::string_view part)
    {
        Carry(Await(item), Near(to->object().FindDeep(part)));
    }
    // Keeps the order of the vessel's own list, so `ElementsAre` on the result checks the order of
    // putting on as well.
    static std::vector<std::string> Worn(Ref<Character> character, std::string_view part)
    {
        std::vector<std::string> names;
        for (const Ref<Goods>& item : character->Find(part)->Get<Vessel>()->childGoodss())
            names.push_back(item->Name());
        return names;
    }
    void OpenShelf()
    {
        Tap("Open_Btn");
        Wait(0.7f);
    }
    // Neighbours stand 2.1 apart and the row is centred on 0: four animals stand at -3.15, -1.05,
    // 1.05 and 3.15.
    void ExpectEvenRow(int count)
    {
        const auto row = BanShi::Instance().FitScroll()->object().Children();
        ASSERT_EQ(std::ssize(row), count);
        for (int i = 0; i < count; ++i)
            EXPECT_NEAR(row[i]->LocalPosition().x, (i - (count - 1) / 2.0) * 2.1, 0.01)
                << row[i]->Name();
    }

    Ref<Object> room;
    Ref<Character> cat, rabbit;
};

TEST_F(CharactersJourney, AnimalComesUpFromTheShelfSwingingAndGoesBack)
{
    OpenShelf();
    Shot("characters-shelf");
    const int waiting = BanShi::Instance().FitScroll()->object().ChildCount();
    const Ref<Character> fox = Animal("huli");
    const Vec2 onFox = player->PointOn(fox);
    // A mostly sideways pull that starts on the fox must leave it on the shelf, unlike the upward
    // carry that follows.
    player->Drag(onFox, onFox + Vec2(200, -60));
    Wait(1);
    EXPECT_TRUE(fox->IsOnShelf());

    // Clears earlier sounds, so that the count below covers this one carry and proves that the fox
    // calls once.
    Take(Happening::Sound);
    Hold(fox, Near(room, {-4, 0}));
    player->Slide(player->ToScreen(Near(room, {0, 1})), 0.2f);
    // The leg trails behind the moving body. `WrapAngle` gives a signed angle, without which a
    // small backward swing could read as nearly 360.
    EXPECT_LT(WrapAngle(fox->Find("LLeg")->LocalRotation()), -5);
    EXPECT_EQ(fox->GetNowFace(), CharacterFace::xiao);
    Shot("characters-carried");
    LetGo();
    EXPECT_EQ(std::ranges::count(Take(Happening::Sound), "huli"), 1);
    // Let go in the air, the fox drops to the floor at -2.8, and its scale is back to 1 outside
    // the shelf.
    EXPECT_NEAR(Near(fox).y, -2.8, 0.01);
    EXPECT_NEAR(fox->object().WorldScale().x, 1, 0.001);
    ExpectEvenRow(waiting - 1);

    // Dropping the cat over an animal on the shelf puts it there too, which brings the row from
    // `waiting` - 1 back to `waiting`.
    Carry(cat, Near(Animal("gou"), {0.5f, 1}));
    EXPECT_TRUE(cat->IsOnShelf());
    ExpectEvenRow(waiting);

    // The carry already waited 1.3 seconds after letting go, so the shelf must still be open at
    // 9.3 seconds and closed by 11.3.
    Wait(8);
    EXPECT_TRUE(BanShi::Instance().isBanShiOpen);
    Wait(2);
    EXPECT_FALSE(BanShi::Instance().isBanShiOpen);
    OpenShelf();
    Tap("Close_Btn");
    Await("Open_Btn", 1);
}

TEST_F(CharactersJourney, EveryAnimalHasAVoiceAndAllFacesAndEveryOutfitItsPictures)
{
    for (const Ref<Character>& animal : FindAllInScene<Character>()) {
        // The animal's object name doubles as the name of its voice, so renaming either one alone
        // fails here.
        EXPECT_TRUE(ParseEnum<SoundType>(animal->Name())) << animal->Name();
        for (const CharacterFace face : EnumValues<CharacterFace>())
            EXPECT_GT(animal->ChangeFace(face), 0) << animal->Name() << ' ' << EnumName(face);
    }
    for (const auto& [name, outfit] : ClothesSavePos::Instance().DataInfo().AllClothesData) {
        // An outfit needs one position entry for each `BodyEnum` value, besides the two sprites
        // found by suffix below.
        EXPECT_EQ(outfit.clothesPosDic.size(), EnumValues<BodyEnum>().size()) << name;
        cat->setClothes->ChangeClothes(name);
        EXPECT_TRUE(MyGlobal::GetClothesSpr(name + "_hold") &&
                    MyGlobal::GetClothesSpr(name + "_jia"));
    }
}

TEST_F(CharactersJourney, KeepsSeatOutfitAndHeldItemAcrossARoomSwitch)
{
    // The outfit, hat and glasses go on before the cat sits down, so the switch has to restore
    // them together with the seat.
    Give("sailor", cat, "HitBodyPoint");
    Give("crown", cat, "HitTouPoint");
    Carry(Await("starGlasses"), Near(cat, {-1, 0.8f}));
    const Ref<Vessel> pouf = Await("pouf")->Get<Vessel>();
    Carry(cat, Near(pouf, {0, 2}));
    // Taken as the reference for the return; the seated cat's origin lies 0.6 below the seat
    // point.
    const Vec2 seated = Near(cat);
    EXPECT_NEAR(seated.y, Near(pouf->Find("seat")).y - 0.6, 0.01);

    // The rabbit is still in a finger's hold as the switch begins.
    Hold(rabbit, Near(room, {-3, 0}));
    Enter(SceneNameType::fairyRoom);
    // The finger is lifted only after the switch, so this release must not disturb where the
    // rabbit ends up.
    player->Up();
    EXPECT_TRUE(cat->IsOnShelf());
    VisitDressingRoom();
    Shot("characters-back");

    // Seat and cat must name each other again; one side alone would leave the cat seated only in
    // part.
    EXPECT_EQ(cat->parentVessel, pouf);
    EXPECT_THAT(pouf->childGoodss(), ElementsAre(cat));
    EXPECT_LT(Distance(Near(cat), seated), 0.01);
    EXPECT_NEAR(WrapAngle(cat->Find("RLeg")->LocalRotation()), 20, 0.1);
    EXPECT_EQ(cat->setClothes->clothesName, "sailor");
    EXPECT_THAT(Worn(cat, "LArm"), ElementsAre("starGlasses"));
    EXPECT_THAT(Worn(cat, "Tou"), ElementsAre("crown"));
    // The rabbit was held at floor-crossing height 0 and is found straight below, on the floor, at
    // the same x.
    EXPECT_LT(Distance(Near(rabbit), Near(room, {-3, -2.8f})), 0.01);

    // Taking the crown off shows that it was truly put back into the head's list and can still
    // leave it.
    Carry(Await("crown"), Near(room, {-5, -4}));
    EXPECT_THAT(Worn(cat, "Tou"), testing::IsEmpty());
}

TEST_F(CharactersJourney, ClothesGoFromHangersAndTheMannequinOntoTheAnimals)
{
    const Ref<SetClothes> mannequin = Await("mannequin")->Get<SetClothes>();
    // Pulling at the mannequin brings its outfit along: the rabbit ends up wearing it, and the
    // mannequin's name for it becomes empty.
    Give("mannequin", rabbit, "HitBodyPoint");
    EXPECT_EQ(rabbit->setClothes->clothesName, "ballet");
    EXPECT_EQ(mannequin->clothesName, "");
    EXPECT_THAT(Take(Happening::Sound), Contains("ChangeClothes"));

    Give("hero", cat, "HitBodyPoint");
    Give("hero", rabbit, "HitBodyPoint");
    // Dressing the rabbit in something else turns its former outfit into a loose object, which can
    // be carried back to the mannequin.
    const Ref<UndressedClothes> old = Await("UndressedClothes")->Get<UndressedClothes>();
    EXPECT_EQ(old->clothesName, "ballet");
    Shot("characters-clothes");
    Carry(old, Near(mannequin->forHitPoint()));
    EXPECT_EQ(mannequin->clothesName, "ballet");

    Give("princess", cat, "HitBodyPoint");
    Hold(cat, Near(room, {-4, 1}));
    // In this dress the legs hang still during a carry, where the fox's leg swung past -5.
    EXPECT_EQ(WrapAngle(cat->Find("LLeg")->LocalRotation()), 0);
}

TEST_F(CharactersJourney, HeadWearsOneOfEachTypeAndTheBackOnePairOfWings)
{
    for (const char* item : {"partyHat", "heartGlasses", "wig", "sleepMask"})
        Give(item, cat, "HitTouPoint");
    // Four items go on and three stay: the party hat gives way to a later item of its type, while
    // the others keep their order.
    EXPECT_THAT(Worn(cat, "Tou"), ElementsAre("heartGlasses", "wig", "sleepMask"));
    Give("angelWings", cat, "Wing");
    Give("butterflyWings", cat, "Wing");
    EXPECT_THAT(Worn(cat, "Wing"), ElementsAre("butterflyWings"));
    Give("sunHat", rabbit, "HitTouPoint");

    const Ref<Goods> mask = Item("faceMask");
    // Remembers where the mask lay, since a used mask must return there and be ready to wear
    // again.
    const Vec2 masksPlace = Near(mask);
    Give("faceMask", rabbit, "HitTouPoint");
    EXPECT_THAT(Worn(rabbit, "Tou"), ElementsAre("sunHat", "faceMask"));
    Shot("characters-wear");
    Wait(5);
    EXPECT_THAT(Worn(rabbit, "Tou"), ElementsAre("sunHat"));
    EXPECT_LT(Distance(Near(mask), masksPlace), 0.01);
    Give("faceMask", rabbit, "HitTouPoint");
    EXPECT_THAT(Worn(rabbit, "Tou"), Contains("faceMask"));
}

TEST_F(CharactersJourney, WhatIsTakenOffASeatedAnimalNeverUnseatsIt)
{
    const Ref<Vessel> pouf = Await("pouf")->Get<Vessel>();
    Carry(cat, Near(pouf, {0, 2}));
    // Later items in a pair replace earlier ones, wings for wings and hat for hat, so that
    // something comes off above the seat. The cat must remain the seat's only content each time.
    for (const auto& [item, part] : {std::pair("angelWings", "Wing"),
                                     {"butterflyWings", "Wing"},
                                     {"crown", "HitTouPoint"},
                                     {"partyHat", "HitTouPoint"},
                                     {"sailor", "HitBodyPoint"},
                                     {"hero", "HitBodyPoint"},
                                     {"starGlasses", "HitArmPoint"}}) {
        Give(item, cat, part);
        ASSERT_THAT(pouf->childGoodss(), ElementsAre(cat)) << item;
    }
    for (const char* item : {"sunHat", "wig", "wizardHat"}) {
        // Puts the item straight into the left hand with no finger involved, then gives anything
        // displaced a second to settle.
        cat->lArm_Hand->InVessel(Item(item), 1, false);
        Wait(1);
        ASSERT_THAT(pouf->childGoodss(), ElementsAre(cat)) << item;
    }
}

TEST_F(CharactersJourney, ASeatedAnimalIsNotPushedOffItsSeat)
{
    const Ref<Vessel> pouf = Await("pouf")->Get<Vessel>();
    const Ref<Goods> glasses = Item("heartGlasses");
    Carry(glasses, Near(pouf, {0, 0.2f}));
    ASSERT_THAT(pouf->childGoodss(), ElementsAre(glasses)) << "a free seat takes anything";
    Carry(cat, Near(pouf, {0, 2}));
    ASSERT_THAT(pouf->childGoodss(), ElementsAre(cat)) << "and an animal takes a thing's place";
    EXPECT_LT(Near(glasses).y, Near(pouf).y) << "in front, not hidden behind the animal";
    const Vec2 seated = Near(cat);

    // Away from the hands, where only the seat is below.
    for (const auto& [item, offset] : {std::pair(glasses.As<Goods>(), Vec2(0.6f, -0.3f)),
                                       {Item("crown"), {-0.6f, -0.3f}},
                                       {rabbit, {0, 2}}}) {
        // The drops come from the left, the right and above. Each must leave the cat alone on the
        // seat, unmoved, and must not slip into one of its hands.
        Carry(item, Near(pouf, offset));
        EXPECT_THAT(pouf->childGoodss(), ElementsAre(cat)) << item->Name();
        EXPECT_LT(Distance(Near(cat), seated), 0.01) << item->Name();
        EXPECT_NE(item->parentVessel, cat->lArm_Hand) << item->Name();
        EXPECT_NE(item->parentVessel, cat->rArm_Hand) << item->Name();
    }
}

TEST_F(CharactersJourney, ArmReachesForAnItemCarriedOverItsHandAndHangsAgainAfter)
{
    const Ref<Goods> glasses = Item("starGlasses");
    for (const Ref<CharaHandVessel>& hand : {cat->lArm_Hand, cat->rArm_Hand}) {
        // The arms mirror each other: the left one reaches to -15 and the right one to 15.
        const float reach = hand == cat->lArm_Hand ? -15 : 15;
        const auto angle = [hand] { return WrapAngle(hand->object().LocalRotation()); };
        // Over the hand long enough for the arm to reach out all the way, or only part of it.
        for (const int frames : {30, 3}) {
            SCOPED_TRACE(fmt::format("{} for {} frames", hand->Name(), frames));
            // Read before the approach, because the arm's turning may move this point.
            const Vec2 point = hand->HitPointTf()->Position();
            player->Down(player->PointOn(glasses));
            Step(3);
            player->Move(player->ToScreen(point));
            Step(frames);
            // Thirty frames must complete the reach. After three, the arm need only have left its
            // rest by more than 1, so the return below also starts from halfway.
            if (frames == 30)
                EXPECT_NEAR(angle(), reach, 0.01);
            else
                EXPECT_GT(std::abs(angle()), 1);

            player->Move(player->ToScreen(Near(room, {-5, -4})));
            Step();
            player->Up();
            Wait(0.25f);
            EXPECT_NEAR(angle(), 0, 0.01);
            // Lets the dropped glasses settle before the next round picks them up.
            Wait(1.3f);
        }
    }
}

TEST_F(CharactersJourney, HandOfferedAnItemForItsTwinTurnsAsTheTwinDoesFromRest)
{
    // `leftFrom` is the left arm's starting angle, `toTheLeft` picks the hand under the glasses,
    // and `left` and `right` are the angles expected at the end.
    const struct {
        const char* name;
        float leftFrom;
        bool toTheLeft;
        float left, right;
    } cases[] = {
        {"the twin takes it from a resting hand", 0, false, 15, 15},
        {"and from one that reached out", -15, false, -15, 15},
        {"or the hand itself", 0, true, -15, 0},
    };
    const Ref<Goods> glasses = Item("starGlasses");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Depends on the previous round having carried the glasses away and let the right arm sink
        // back to rest.
        ASSERT_EQ(WrapAngle(cat->rArm_Hand->object().LocalRotation()), 0);
        cat->lArm_Hand->object().SetLocalRotation(each.leftFrom);
        const Ref<CharaHandVessel> taker = each.toTheLeft ? cat->lArm_Hand : cat->rArm_Hand;
        // Lays the glasses on the chosen hand but keeps their own depth.
        glasses->object().SetPosition(
            Vec3(Vec2(taker->object().Position()), glasses->object().Position().z));

        // The offer goes to the left hand in all three cases. The first and last differ only in
        // where the glasses lie, so that position decides which hand takes them.
        cat->lArm_Hand->PutInVessel(glasses);
        Wait(0.3f);
        EXPECT_EQ(glasses->parentVessel, taker);
        EXPECT_NEAR(WrapAngle(cat->lArm_Hand->object().LocalRotation()), each.left, 0.01);
        EXPECT_NEAR(WrapAngle(cat->rArm_Hand->object().LocalRotation()), each.right, 0.01);
        Carry(glasses, Near(room, {-5, -4}));
    }
}

TEST_F(CharactersJourney, PassingSmileIsNotKeptAcrossARoomSwitch)
{
    // A long smile, meant to be still running when the room is left; the face after the return
    // must be the resting one.
    cat->SmileBriefly(10);
    Enter(SceneNameType::fairyRoom);
    VisitDressingRoom();
    EXPECT_EQ(cat->GetNowFace(), CharacterFace::moren);
}

TEST_F(CharactersJourney, FaceMaskTakenOffEarlyIsAsGoodAsNew)
{
    const Ref<Goods> mask = Item("faceMask");
    Give("faceMask", rabbit, "HitTouPoint");
    // Takes the mask off by direct calls soon after it was put on. Five seconds is the time in
    // which a mask left on is used up, so the wait would show a countdown that went on after the
    // removal.
    mask->OutVessel(true);
    mask->HitVesselFrom(Near(room, {-3, -3}));
    Wait(5);
    EXPECT_FALSE(mask->Find("MaskInFace")->ActiveSelf());
    Give("faceMask", cat, "HitTouPoint");
    EXPECT_THAT(Worn(cat, "Tou"), ElementsAre("faceMask"));
}

TEST_F(CharactersJourney, MakeUpLocksTheFaceAndEndsInAHandAndFoodWaitsForIt)
{
    const Ref<Goods> berry =
        Build(R"({"name": "berry", "position": [-2, -3.4, -3.4], "components": {
        "Food": {}, "FoodTitle": {}, "BoxCollider": {"size": 0.5}, "SortingGroup": {}}})",
              room)
            ->Get<Goods>();
    // Held near the face with the finger still down: the cat takes the lipstick into its right
    // hand by itself, and its mouth refuses food meanwhile.
    Hold(Await("lipstick"), Near(cat, {0.3f, 1.6f}));
    Wait(0.5f);
    EXPECT_EQ(cat->GetNowFace(), CharacterFace::huazhuang);
    EXPECT_THAT(Worn(cat, "RArm"), ElementsAre("lipstick"));
    EXPECT_FALSE(cat->Find("Mouth")->Get<Vessel>()->CanInVessel(berry));
    LetGo();
    Shot("characters-make-up");

    Await([&] { return cat->GetNowFace() == CharacterFace::moren; }, "the make-up to wear off", 5);
    // `Give` waits 1.3 seconds after the release, so the eating face is seen at 1.3, the smile at
    // 2.5 and the resting face at 4.0.
    Give("berry", cat, "Mouth");
    EXPECT_EQ(cat->GetNowFace(), CharacterFace::chi);
    Wait(1.2f);
    EXPECT_EQ(cat->GetNowFace(), CharacterFace::xiao);
    Wait(1.5f);
    EXPECT_EQ(cat->GetNowFace(), CharacterFace::moren);
}

TEST_F(CharactersJourney, AnimalSentThroughADoorArrivesThereAndLeavesTheDoorEmpty)
{
    const Ref<Vessel> door = Build(R"({"position": [-3, 0], "components": {
        "Vessel": {"Mytitle": "door", "putInEase": null}, "BoxCollider": {"size": 3}}})",
                                   room)
                                 ->Get<Vessel>();
    Carry(cat, Near(door, {0, 1}));
    ASSERT_EQ(cat->parentVessel, door);
    // Set before the cat is put away, so that the next room places it at the arrival point and not
    // on the shelf.
    cat->isThroughDoor = true;
    cat->PutInBanShi();
    Enter(SceneNameType::fairyRoom);

    EXPECT_THAT(door->childGoodss(), testing::IsEmpty());
    EXPECT_LT(Distance(Near(cat), Near(Await("characterArrival"))), 0.01);
    Player::PutCamera(-5);
    Step();
    // Shows that the cat can be picked up normally after arriving and falls to the floor at -2.8.
    Carry(cat, {-5, 0});
    EXPECT_LT(Distance(Near(cat), {-5, -2.8f}), 0.01);
}

} // namespace
} // namespace dewdrop
