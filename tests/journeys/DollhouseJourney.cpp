/*
 * Drags the pieces of a dollhouse, and visitors from the backyard around it, and checks which
 * holder they end in, at what size and with what sounds. Most moves carry an item to a point above
 * a named part, wait for it to settle and compare the holder's name. Since touches are aimed at
 * points in the world, the fixture first opens the backyard, finds the house and puts the camera
 * on it. The longer journeys change rooms, or throw the pieces about, to show that nothing gets
 * lost.
 */
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/ScenePlayItem.h"
#include "house/kitchen/Cup.h"
#include "journeys/Journey.h"
#include "platform/physics/Geometry.h"
#include "play/holders/Vessel.h"
#include "play/items/Goods.h"

namespace dewdrop {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Not;

class DollhouseJourney : public Journey {
protected:
    void SetUp() override
    {
        Play(Records::AllOpen());
        Enter(SceneNameType::backyard);
        house = Await("dollhouse");
        Player::PutCamera(house->Position().x);
        Step(2);
    }

    // Looks at any depth beneath the house and uses the result unchecked, so the name has to exist
    // there.
    Ref<Goods> Piece(std::string_view name) { return house->FindDeep(name)->Get<Goods>(); }
    Vec2 Above(std::string_view name, float height = 0.3f)
    {
        return Vec2(house->FindDeep(name)->Position()) + Vec2(0, height);
    }
    /// Gives the name of the holder in which the item comes to rest.
    std::string Put(Ref<Goods> item, Vec2 place)
    {
        CarryTo(item, place);
        // Long enough for an item to pass on to a second holder: one dropped over "chuteTop" is in
        // "ballPit" by then. An empty name means that it lies in no holder.
        Wait(1.3f);
        return item->parentVessel ? item->parentVessel->Name() : "";
    }

    Ref<Object> house;
};

TEST_F(DollhouseJourney, EachHolderTakesItsOwnKindOfPiece)
{
    Shot("dollhouse_start");
    // Piece, part it is dropped over, and holder expected. The moves share one house, so their
    // order counts: the cheese leaves the chair again for the table. Where the last two names
    // differ, the part did not keep the piece, as with the cupcake, which ends "upstairs" when
    // dropped over the bath.
    const std::tuple<std::string_view, std::string_view, std::string_view> moves[] = {
        {"chick", "rightBed", "rightBed"},
        {"cheese", "rightChair", "rightChair"},
        {"hedgehog", "sofaLeft", "sofaLeft"},
        {"frog", "toadstool", "toadstool"},
        {"cupcake", "bath", "upstairs"},
        {"mouseDad", "bath", "bath"},
        {"pie", "plate", "plate"},
        {"mouseMum", "shelf", "counter"},
        {"cheese", "table", "table"},
        {"mouseBaby", "chuteTop", "ballPit"}};
    for (const auto& [piece, target, holder] : moves)
        EXPECT_EQ(Put(Piece(piece), Above(target)), holder) << piece << " over " << target;
    EXPECT_EQ(Piece("strawberry")->parentVessel->Name(), "blanket") << "pushed off the plate";
    Shot("dollhouse_played");
}

TEST_F(DollhouseJourney, AChairLowersOneFigureAndPushesOutTheLast)
{
    const Ref<Goods> chick = Piece("chick");
    EXPECT_EQ(Put(chick, Above("leftChair")), "leftChair");
    EXPECT_NEAR(chick->object().Position().y, house->Find("leftChair/seat")->Position().y - 0.28f,
                0.001f);
    // The chair has room for one, so the chick's arrival sends its last sitter on to the kitchen.
    EXPECT_EQ(Piece("mouseMum")->parentVessel->Name(), "kitchen");
}

TEST_F(DollhouseJourney, APieceStopsAtTheEdgeAndGoesBackWhereItWas)
{
    const Ref<Goods> frog = Piece("frog");
    const Vec2 anchor = Above("area", 0);
    const Vec2 way(7, -4.8f);
    player->Down(player->PointOn(frog));
    Step(2);
    // The piece is held at an offset from the finger, which is subtracted here so that the piece
    // itself is what aims at the point.
    player->Slide(player->ToScreen(anchor + way - Vec2(frog->offset)));
    Step(2);
    // The piece stops on the straight line to the finger: 0.7 of (7, -4.8) puts it (4.9, -3.36)
    // from the anchor.
    EXPECT_LT(Distance(Vec2(frog->object().Position()), anchor + 0.7f * way), 0.02f);
    Shot("dollhouse_edge");

    player->Up();
    Wait(1.5f);
    EXPECT_EQ(frog->parentVessel->Name(), "bath");
    EXPECT_LT(Distance(Vec2(frog->object().Position()), Above("bath")), 0.3f);
    EXPECT_EQ(frog->object().LocalScale(), Vec2(1));
}

TEST_F(DollhouseJourney, NoThrowLosesAPiece)
{
    // Collected once, before the throws, so that a piece which had left the house would still be
    // checked at the end.
    const auto pieces = house->GetAllInChildren<Goods>();
    const Rect screen = Rect::Around(Vec2(CameraX(), 0), Vec2(14, 10));
    for (int round = 0; round < 8; ++round) {
        for (const Ref<Goods>& piece : pieces) {
            const Vec2 to(Random::Range(screen.min.x, screen.max.x),
                          Random::Range(screen.min.y, screen.max.y));
            // A drag of a tenth of a second is a throw. Five frames later the next piece is taken,
            // while earlier ones may still be on their way.
            player->Drag(player->PointOn(piece), player->ToScreen(to), 0.1f);
            // Back to the house after each throw, so that the next piece is within the finger's
            // reach.
            Player::PutCamera(house->Position().x);
            Step(5);
        }
    }
    Wait(3);
    Shot("dollhouse_romp");
    for (const Ref<Goods>& piece : pieces) {
        SCOPED_TRACE(piece->Name());
        EXPECT_TRUE(piece->parentVessel && piece->object().IsWithin(house) && piece->canTouch);
        EXPECT_NEAR(piece->object().WorldScale().x, 1, 0.001f);
        EXPECT_TRUE(geometry::Contains(ScenePlayItem::Instance()->miniPlayRange.front(),
                                       piece->object().Position()));
    }
}

TEST_F(DollhouseJourney, AFigureEatsFoodWhichComesBackButRefusesFlowers)
{
    const auto munching = Contains(AnyOf("eatFood1", "eatFood2"));
    const Vec2 mouth = Above("chick", 0.4f);
    // Drops the sounds heard so far, so that the next reading covers the flowers alone.
    Take(Happening::Sound);
    EXPECT_EQ(Put(Piece("posy"), mouth), "lawn");
    EXPECT_THAT(Take(Happening::Sound), Not(munching));

    const Ref<Goods> cake = Piece("cake");
    const Vec2 start = cake->object().Position();
    // Carried without the long wait of Put, because the picture and the sound are wanted while the
    // cake is being eaten. By the end of the later wait it is back where it started.
    CarryTo(cake, mouth);
    Wait(0.15f);
    Shot("dollhouse_eating");
    EXPECT_THAT(Take(Happening::Sound), munching);
    Wait(2.5f);
    EXPECT_EQ(cake->parentVessel->Name(), "table");
    EXPECT_LT(Distance(Vec2(cake->object().Position()), start), 0.01f);
}

TEST_F(DollhouseJourney, AFigureDrinksFromACupThatStaysOutOfTheHouse)
{
    const Ref<Cup> cup = Await("Cup")->Get<Cup>();
    cup->ChangeCupState("milk");
    Take(Happening::Sound);
    // No holder in the house takes the cup, hence the empty name, yet the figure under it still
    // drinks it empty.
    EXPECT_EQ(Put(cup, Above("mouseDad")), "");
    EXPECT_TRUE(cup->isEmpty);
    EXPECT_THAT(Take(Happening::Sound), Contains("drink"));
    // A smaller z is nearer to the viewer.
    EXPECT_LT(cup->object().Position().z, house->Position().z) << "hidden behind the house";
}

TEST_F(DollhouseJourney, ACharacterShrinksToVisitAndKeepsItsSeatAcrossARoomSwitch)
{
    const Ref<Goods> rabbit = Await("tuzi")->Get<Goods>();
    EXPECT_EQ(Put(rabbit, Above("rightChair")), "rightChair");
    EXPECT_EQ(Put(Await("mao")->Get<Goods>(), Above("rightBed")), "rightBed");
    // Noted before the rooms change, so that the return can be compared with the exact seat and
    // not just with the holder's name.
    const Vec2 seated = rabbit->object().Position();
    EXPECT_NEAR(rabbit->object().WorldScale().x, 0.5f, 0.001f);
    // A turned leg is the mark of sitting. It has to be straight again, and the size back from 0.5
    // to 1, once the rabbit is put on the ground below.
    EXPECT_NE(rabbit->Find("LLeg")->LocalRotation(), 0);
    Shot("dollhouse_visitors");

    Enter(SceneNameType::fairyRoom);
    Enter(SceneNameType::backyard);
    Wait(1);
    EXPECT_EQ(rabbit->parentVessel->Name(), "rightChair");
    EXPECT_LT(Distance(Vec2(rabbit->object().Position()), seated), 0.01f);
    EXPECT_NEAR(rabbit->object().WorldScale().x, 0.5f, 0.001f);

    EXPECT_EQ(Put(rabbit, Above("chuteTop")), "ballPit");
    EXPECT_NEAR(rabbit->object().WorldScale().x, 0.5f, 0.001f);
    Shot("dollhouse_chute");
    EXPECT_EQ(Put(rabbit, Vec2(house->Position().x, -4.8f)), "");
    EXPECT_NEAR(rabbit->object().WorldScale().x, 1, 0.001f);
    EXPECT_NEAR(rabbit->Find("LLeg")->LocalRotation(), 0, 0.01f);
}

TEST_F(DollhouseJourney, WhatTheChutesTargetRefusesFallsToTheGround)
{
    // With the pit shut, the chute has nowhere to deliver the chick, which then has to reach the
    // ground instead of hanging at the top.
    house->Find("ballPit")->Get<Vessel>()->SetVesselCanUse(false);
    const Ref<Goods> chick = Piece("chick");
    EXPECT_EQ(Put(chick, Above("chuteTop")), "");
    EXPECT_NEAR(chick->object().Position().y, -2.8f, 0.1f);
}

TEST_F(DollhouseJourney, APieceHeldWhileTheRoomChangesCanStillBeDragged)
{
    const Ref<Goods> cheese = Piece("cheese");
    const Vec2 grip = player->PointOn(cheese);
    player->Down(grip);
    Step(2);
    player->Slide(grip + Vec2(0, -60), 0.1f);
    // The load starts with the finger still down, and the slide of three seconds carries on while
    // the room changes. The finger has to lift before the room is awaited; the cheese must then
    // still be there on the way back.
    DontDestory::Instance().LoadSceneFakeAsync(SceneNameType::fairyRoom, true);
    player->Slide(grip + Vec2(200, -60), 3);
    player->Up();
    WaitForRoom(SceneNameType::fairyRoom);
    Enter(SceneNameType::backyard);
    EXPECT_TRUE(cheese->object().ActiveInTree());
}

} // namespace
} // namespace dewdrop
