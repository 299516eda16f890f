/*
 * Puts one fairy on the furniture of both rooms and checks how she plays, for how long, and that
 * she and the piece are left as they were. The fixture builds a record with her in the wanted
 * room, takes away her own plans, and offers ways to drop her on a piece and to time her stay. A
 * table of acts drives one test for most of the checks. The tests after it cover what the table
 * cannot: choosing for herself, the slide's course, long sleep and games picked by chance.
 */
#include "fairies/pet/Fairy.h"
#include "house/furniture/InterFurniture.h"
#include "journeys/Journey.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace dewdrop {
namespace {

using enum SceneNameType;
using testing::Contains;

// One row of the table. An empty sound is not checked, and a row for the backyard has to spell it
// out to reach the room, as the lounger's does.
struct Act {
    std::string piece;
    /// The fairy's, late in the act. Empty where chance decides it, and the length with it.
    std::string animation;
    // From landing on the piece to leaving it. Where the animation is empty this just sets the
    // waits, and the length is not compared.
    float seconds;
    std::string sound = {};
    SceneNameType room = fairyRoom;
};

// GoogleTest prints the parameter through this, and the names of the tests are made from it.
// Pieces therefore need unique names of letters, digits and underscores.
void PrintTo(const Act& act, std::ostream* out)
{
    *out << act.piece;
}

const std::vector<Act> kActs{
    {"basin", "xishou", 2, "washHand"},
    {"bath", "moren", 5, "bath"},
    {"bookcase", "kanshu2", 5},
    {"cakeCounter", "chi3", 2, "eatFood"},
    {"canopyBed", "shui", 20, "sleep"},
    {"doughnutSeat", "zuo", 5},
    {"eyeChart", "zuo", 5},
    {"flowerPot", "moren", 8.5f, "waterPlant"},
    {"moonBed", "shui", 20, "sleep"},
    {"petHouse", "", 3},
    {"piano", "tanqin", 4, "playMusic"},
    {"readingSofa", "kanshu", 5},
    {"rockingChair", "shui", 20, "rockingChair"},
    {"rockingHorse", "moren", 5, "rocking_horse"},
    {"sterilizer", "moren", 4.4f},
    {"teacupSofa", "chi3", 5},
    {"toilet", "moren", 5, "toilet"},
    {"trampoline", "bengchuang", 5, "trampoline"},
    {"treadmill", "pao", 5, "runningMachine"},
    {"waterCooler", "chi3", 2},
    {"divingTower", "fudong", 6.4f, "divingTower", backyard},
    {"lounger", "zuo", 5, "", backyard},
    {"plane", "zuo", 5, "toyPlane", backyard},
    {"slide", "huati", 1.5f, "slideBoard", backyard},
    {"swing", "zuo", 5, "swingTree", backyard},
};

class FurnitureJourney : public Journey {
protected:
    /// With one fairy, who stays where she is left, and so many more in the other room.
    void MoveIn(SceneNameType room, int others = 0, int eggs = 0)
    {
        MyDataInfo record = Records::AllOpen({FairyType::a1});
        record.ownedFairys.front().parSceneType = room;
        for (int i = 0; i < others + eggs; ++i) {
            // Takes types in enum order from index 2. The grown ones come first and the eggs last,
            // so MoveIn(fairyRoom, 8, 1) ends the list with its one egg. They live in the other
            // room, which leaves one fairy to be found in this one.
            record.ownedFairys.push_back({.fairyType = EnumValues<FairyType>()[i + 2],
                                          .parSceneType = OtherThan(room),
                                          .isGrowUp = i < others});
        }
        Play(record);
        if (room != fairyRoom)
            Enter(room);
        fairy = Await("Fairy")->Get<Fairy>();
        // Emptied before she is stopped, or she could choose something new at once.
        fairy->canDoAct.clear();
        fairy->StopPurposeAndNav();
    }

    static SceneNameType OtherThan(SceneNameType room)
    {
        return room == fairyRoom ? backyard : fairyRoom;
    }

    // Other objects may carry the same name, so the first that is furniture counts. Throws when
    // there is none, which names the missing piece in the failure.
    static Ref<InterFurniture> Piece(std::string_view name)
    {
        for (const Ref<Object>& object : Player::FindAll(name)) {
            if (const auto piece = object->Get<InterFurniture>())
                return piece;
        }
        throw std::runtime_error("No furniture is called " + std::string(name));
    }

    // The act has begun once she hangs on the piece's act point. When she has to walk there first,
    // callers pass a longer timeout.
    void AwaitAct(Ref<InterFurniture> piece, float timeoutSeconds = 2)
    {
        Await([&] { return fairy->object().Parent() == piece->actPoint; },
              "the act on " + piece->Name(), timeoutSeconds);
    }

    void DropOn(Ref<InterFurniture> piece)
    {
        CarryTo(fairy, Vec2(piece->actPoint->Position()) + Vec2(0, 0.5f));
        AwaitAct(piece);
    }

    /// Gives how long she stayed on.
    float AwaitLeaving()
    {
        int frames = 0;
        // The condition is asked once a frame and counts its own calls. The first call comes
        // before any frame has passed, hence the one taken off below: 301 calls are 300 frames, or
        // 5 seconds. The timeout leaves room for a sleep of two minutes.
        Await([&] { return ++frames && !fairy->parentVessel; }, "the end of the act", 130);
        return static_cast<float>(frames - 1) / 60;
    }

    std::string Animation() const { return std::string(fairy->skAnim->Current()->Name()); }

    /// What of the piece is showing, how it is turned, and what its skeletons play.
    static std::vector<std::string> LookOf(Ref<InterFurniture> piece)
    {
        std::vector<std::string> look;
        piece->object().Walk(Search::Active, [&](Object& part) {
            const auto skeleton = part.Get<SkeletonAnimation>();
            // A part that follows a bone is turned by the skeleton from moment to moment, so its
            // angle is left out of the comparison.
            const float angle = part.Get<BoneFollower>() ? 0 : part.LocalRotation();
            look.push_back(fmt::format("{} {} {}", part.Name(), angle,
                                       skeleton ? skeleton->Current()->Name() : ""));
        });
        // Sorted so that two looks are equal whatever order the parts are visited in.
        std::ranges::sort(look);
        return look;
    }

    static int SoundsFrom(Ref<InterFurniture> piece)
    {
        return static_cast<int>(
            std::ranges::count_if(Player::FindAll("AudioSource"), [&](Ref<Object> object) {
                // A sound belongs to the piece if it plays at exactly the same x.
                return object->Get<AudioSource>()->IsPlaying() &&
                       object->Position().x == piece->object().Position().x;
            }));
    }

    // Checks that an act has left no trace on her: she hangs on no furniture, can be touched,
    // stands upright at full size and is down on the floor.
    void ExpectFairyFree()
    {
        const Object& body = fairy->object();
        EXPECT_FALSE(body.GetInParent<InterFurniture>());
        EXPECT_TRUE(fairy->canTouch);
        EXPECT_FALSE(fairy->mpb);
        EXPECT_NEAR(body.Rotation(), 0, 0.5f);
        EXPECT_NEAR(body.WorldScale().y, 1, 0.05f);
        EXPECT_LT(body.Position().y, -2.7f) << "She is not on the floor";
    }

    Ref<Fairy> fairy;
};

class EveryAct : public FurnitureJourney, public testing::WithParamInterface<Act> {};

TEST_P(EveryAct, SurvivesARoomSwitchAndThenPlaysToItsEnd)
{
    const Act& act = GetParam();
    MoveIn(act.room);
    const Ref<InterFurniture> piece = Piece(act.piece);
    // Taken before anyone has touched the piece, and compared both after the interrupted act and
    // after the complete one.
    const auto atRest = LookOf(piece);

    DropOn(piece);
    // Leaves the room in the middle of the act: for the piano, 1.2 of its 4 seconds.
    Wait(act.seconds * 0.3f);
    Enter(OtherThan(act.room));
    Enter(act.room);
    EXPECT_EQ(LookOf(piece), atRest);
    ExpectFairyFree();

    // Whatever was left running of the first act would now cut the second one short.
    Take(Happening::Sound);
    DropOn(piece);
    const float midAct = act.seconds * 0.65f;
    Wait(midAct);
    Shot("act_" + act.piece);
    const std::string animation = Animation();
    // The wait before the picture belongs to the stay. For the piano that is 2.6 seconds plus
    // about 1.4 until she leaves.
    const float length = midAct + AwaitLeaving();
    if (!act.animation.empty()) {
        EXPECT_EQ(animation, act.animation);
        EXPECT_NEAR(length, act.seconds, 0.2f);
    }

    // Lets closing sounds and movements end before silence and rest are checked.
    Wait(4);
    if (!act.sound.empty())
        EXPECT_THAT(Take(Happening::Sound), Contains(act.sound));
    EXPECT_EQ(SoundsFrom(piece), 0);
    EXPECT_EQ(LookOf(piece), atRest);
    ExpectFairyFree();

    // Sends her three units aside and then back on foot, to show that the piece also takes a fairy
    // who walks up after all this.
    fairy->StartNav(Vec3(piece->enterPoint->Position().x - 3, -4.7f, 0), {});
    Wait(4);
    fairy->StartNav(piece);
    AwaitAct(piece, 8);
}

INSTANTIATE_TEST_SUITE_P(FurnitureJourney, EveryAct, testing::ValuesIn(kActs),
                         testing::PrintToStringParamName());

TEST_F(FurnitureJourney, AFairyLeftAloneFindsSomethingToPlayOn)
{
    MoveIn(fairyRoom);
    // Gives back the purposes that MoveIn took away. Chance decides when she picks a piece, hence
    // the long timeout.
    fairy->canDoAct = EnumValues<FairyPurposeType>();
    fairy->GetNextAct();
    Await([&] { return fairy->parentVessel != nullptr; }, "her to choose a piece", 600);
}

TEST_F(FurnitureJourney, AFairyWhoWalksToTheSlideClimbsItFirst)
{
    MoveIn(backyard);
    const Ref<InterFurniture> slide = Piece("slide");
    Player::PutCamera(slide->object().Position().x);
    fairy->StartNav(slide);
    AwaitAct(slide, 40);
    Wait(1);
    Shot("slide_climb");
    EXPECT_EQ(Animation(), "zou");
    // With the second already waited she stays 3.5 seconds, against 1.5 when she is dropped on the
    // slide, so the climb adds about two.
    EXPECT_NEAR(AwaitLeaving(), 2.5f, 0.1f);
    EXPECT_FALSE(slide->canUseVessel) << "The next fairy waits until this one is clear";
    Wait(1);
    EXPECT_TRUE(slide->canUseVessel);
}

TEST_F(FurnitureJourney, TakingAFairyOffTheSlideEndsHerCourse)
{
    MoveIn(backyard);
    const Ref<InterFurniture> slide = Piece("slide");
    CarryTo(fairy, slide->enterPoint->Position());
    AwaitAct(slide);
    Wait(0.2f);
    fairy->OutVessel(true);
    // The slide moves its act point along the course. Noted as she is taken off, it must not have
    // moved by the end, and the old course must not pull her from the lounger either.
    const Vec3 stoppedAt = slide->actPoint->LocalPosition();
    Wait(0.9f);

    const Ref<InterFurniture> lounger = Piece("lounger");
    DropOn(lounger);
    Wait(3);
    EXPECT_TRUE(lounger->Holds(fairy));
    EXPECT_EQ(Animation(), "zuo");
    EXPECT_EQ(slide->actPoint->LocalPosition(), stoppedAt);
}

TEST_F(FurnitureJourney, ARoomSwitchOnTheWayOutOfACourseLeavesThePieceOpen)
{
    MoveIn(backyard);
    for (const std::string_view name : {"slide", "divingTower"}) {
        SCOPED_TRACE(name);
        const Ref<InterFurniture> piece = Piece(name);
        DropOn(piece);
        AwaitLeaving();
        // She has left the holder but not yet the exit, and this is the moment at which the room
        // is switched. A piece still shut on the return would take no one again.
        ASSERT_FALSE(piece->canUseVessel) << "She is still on her way to the exit";
        Enter(fairyRoom);
        Enter(backyard);
        EXPECT_TRUE(piece->canUseVessel);
        ExpectFairyFree();
        DropOn(piece);
        fairy->OutVessel(true);
        Wait(2);
    }
}

TEST_F(FurnitureJourney, SleepIsLongFromTheTenthHatchedFairyOn)
{
    // Eight grown fairies and her make nine, and the egg does not count, so sleep takes 20
    // seconds. Once the egg is marked as grown there are ten, and it takes two minutes.
    MoveIn(fairyRoom, 8, 1);
    const auto text = [&] { return Await("cdText")->Get<WorldText>()->text; };
    const auto bar = [&] { return Await("progress")->Get<SpriteRenderer>()->size.x; };

    DropOn(Piece("moonBed"));
    EXPECT_EQ(text(), "00: 00: 20");
    EXPECT_EQ(bar(), 0);
    Wait(10.2f);
    const float halfBar = bar();
    AwaitLeaving();
    EXPECT_EQ(text(), "00: 00: 00");
    // Exactly double, although the half was read at 10.2 of 20 seconds: the bar moves in whole
    // seconds. A smooth one would have stood at 51 percent.
    EXPECT_FLOAT_EQ(bar(), 2 * halfBar);
    Wait(1);

    SavedRecord().ownedFairys.back().isGrowUp = true;
    DropOn(Piece("canopyBed"));
    EXPECT_EQ(text(), "00:02:00");
}

TEST_F(FurnitureJourney, ThePetKnowsFourGames)
{
    MoveIn(fairyRoom);
    const Ref<InterFurniture> kennel = Piece("petHouse");
    std::map<std::string, float> standsAt;
    // Chance picks the game, so she visits until four different ones have been seen, 40 times at
    // most.
    for (int visit = 0; visit < 40 && standsAt.size() < 4; ++visit) {
        DropOn(kennel);
        const std::string game = Animation();
        standsAt[game] = kennel->actPoint->LocalPosition().x;
        Wait(1.2f);
        Shot("pet_" + game);
        // Three games last 5 seconds and "wei" 3.7, with the wait for the picture counted in.
        EXPECT_NEAR(1.2f + AwaitLeaving(), game == "wei" ? 3.7f : 5, 0.1f) << game;
        Wait(1);
    }
    ASSERT_EQ(standsAt.size(), 4U);
    // The four games use two places: "kaixin" and "tiao" share the left one, "fumo" and "wei" the
    // right.
    EXPECT_EQ(standsAt["kaixin"], standsAt["tiao"]);
    EXPECT_EQ(standsAt["fumo"], standsAt["wei"]);
    EXPECT_LT(standsAt["tiao"], standsAt["wei"]);
}

} // namespace
} // namespace dewdrop
