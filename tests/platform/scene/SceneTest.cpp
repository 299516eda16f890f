/*
 * Checks the life of objects in a scene: the order of their hooks, destruction at once or at the
 * end of a frame, references that outlive their object, parents, events, and the loading of scenes
 * and templates. Trees are built from JSON text, with probes that note each hook in a shared diary
 * as "name.Hook". A test steps the frames itself and compares the whole diary, so a hook that is
 * missing, doubled or out of order shows. Reported errors are taken from a separate list by kind.
 */
#include "platform/scene/BackgroundLoad.h"
#include "support/AppTest.h"
#include "support/Probe.h"

#include <set>

namespace dewdrop {
namespace {

using testing::ElementsAre;
using SceneTest = AppTest;

constexpr auto kPair = R"({"name": "a", "components": {"Probe": {}},
    "children": [{"name": "b", "components": {"Probe": {"enabled": false}}}]})";

// Prepare runs while the tree is built, for the disabled probe on b too, but Begin waits for a
// frame in which the object is active. It runs once in a life: the second showing brings Activate
// and no other Begin.
TEST_F(SceneTest, RoomHiddenAtOnceIsPreparedNowAndBegunOnItsFirstShowing)
{
    const auto room = Build(kPair);
    room->SetActive(false);
    Step(2);
    EXPECT_THAT(Probe::TakeDiary(),
                ElementsAre("a.Prepare", "b.Prepare", "a.Activate", "a.Deactivate"));

    room->SetActive(true);
    Step();
    room->SetActive(false);
    room->SetActive(true);
    Step();
    EXPECT_THAT(Probe::TakeDiary(),
                ElementsAre("a.Activate", "a.Begin", "a.Tick", "a.LateTick", "a.Deactivate",
                            "a.Activate", "a.Tick", "a.LateTick"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndTearsDownOnlyWhatWasPrepared)
{
    const auto object = Build(kPair);
    // This child is never active, so it is never prepared and must not appear in the teardown
    // below. The disabled b was prepared, so it gets Teardown, though no Deactivate.
    Build(R"({"name": "asleep", "active": false, "components": {"Probe": {}}})", object);
    Step();
    Probe::TakeDiary();

    object->Destroy();
    // The reference still holds after Destroy(), and the object has its Tick and LateTick in the
    // coming step before it goes.
    EXPECT_TRUE(object);
    Step();
    EXPECT_FALSE(object);
    EXPECT_THAT(Probe::TakeDiary(),
                ElementsAre("a.Tick", "a.LateTick", "a.Deactivate", "a.Teardown", "b.Teardown"));
}

TEST_F(SceneTest, StaleRefStaysEmptyWhenItsSlotIsUsedAgain)
{
    const auto old = Object::Create("old");
    old->DestroyNow();
    const auto heir = Object::Create("heir");
    EXPECT_FALSE(old);
    // A reference has to tell the old object from a new one in the same place, so the place alone
    // cannot be its identity. Once its object is dead it equals an empty one.
    EXPECT_NE(old, heir);
    EXPECT_EQ(old, Ref<Object>());
}

TEST_F(SceneTest, ObjectMayDestroyItselfInAnyHook)
{
    for (const std::string hook :
         {"Prepare", "Activate", "Begin", "Tick", "Deactivate", "Teardown"}) {
        // Built inactive, so that the callback is in place before Prepare, which the first
        // activation brings.
        const auto object = Build(R"({"name": "a", "active": false, "components": {"Probe": {}}})");
        Probe* probe = object->Get<Probe>().get();
        probe->onNote = [probe, hook](const std::string& now) {
            if (now == hook)
                probe->object().DestroyNow();
        };
        object->SetActive(true);
        Step();
        // With Deactivate and Teardown the object is still alive here, since those hooks run on
        // its way out. Destroying it now sets them off, and the DestroyNow() inside them must not
        // bring a second Teardown.
        if (object)
            object->Destroy();
        Step(2);
        EXPECT_EQ(std::ranges::count(Probe::TakeDiary(), "a.Teardown"), 1) << hook;
    }
}

TEST_F(SceneTest, UsingAnEmptyRefAbandonsOnlyThatHook)
{
    const auto faulty = Object::Create("faulty")->Add<Probe>();
    Object::Create("sound")->Add<Probe>();
    faulty->onNote = [faulty](const std::string& now) {
        // Nothing has set `other`, so this use is reported and ends the hook, while the other
        // object's Begin still runs.
        if (now == "Begin")
            ++faulty->other->count;
    };
    Step();
    EXPECT_THAT(Take(Happening::Error),
                ElementsAre("Probe on \"faulty\": an empty Ref<Probe> was used"));
    EXPECT_THAT(Probe::TakeDiary(), testing::Contains("sound.Begin"));
}

TEST_F(SceneTest, ReparentingKeepsThePictureEvenUnderAMirror)
{
    // The scale of -2 flips the mirror, and its two sizes are equal, so a turned child can keep
    // its shape under it without a slant.
    const auto mirror = Build(R"({"position": [3, 1, 2], "rotation": 30, "scale": [-2, 2]})");
    const auto toy = Build(R"({"position": [1, 2, -1], "rotation": 50, "scale": 0.5})");
    const Vec2 corner = toy->LocalToWorld({1, 2});

    toy->SetParent(mirror);
    EXPECT_NEAR(Distance(toy->LocalToWorld({1, 2}), corner), 0, 1e-4);
    EXPECT_FLOAT_EQ(toy->Position().z, -1);

    mirror->SetLocalPosition(Vec2(4, 1));
    // The mirror went from x 3 to 4, and the toy goes with it from 1 to 2.
    EXPECT_NEAR(toy->Position().x, 2, 1e-4);
    // The toy is already a child of the mirror, so this would close a circle and is refused with
    // one error.
    mirror->SetParent(toy);
    EXPECT_THAT(Take(Happening::Error), testing::SizeIs(1));
}

TEST_F(SceneTest, RaiseCallsTheListAsItStoodButNeverADeadOwner)
{
    const auto a = Object::Create("a")->Add<Probe>(), b = Object::Create("b")->Add<Probe>(),
               c = Object::Create("c")->Add<Probe>();
    Event<const std::string&> event;
    const ListenerId meddler = event.Add(a, [&](const std::string&) {
        event.Remove(b.get(), &Probe::Note);
        event.Add(a.get(), &Probe::Note);
        c->object().DestroyNow();
    });
    event.Add(b.get(), &Probe::Note);
    event.Add(c.get(), &Probe::Note);
    Probe::TakeDiary();

    // The first raise works on the list as it began: b is still called although it was just
    // removed, a waits for the next raise, and c is passed over because its object is dead. The
    // second raise then finds a alone.
    event("first");
    event.Remove(meddler);
    event("second");
    EXPECT_THAT(Probe::TakeDiary(),
                ElementsAre("c.Deactivate", "c.Teardown", "b.first", "a.second"));
}

TEST_F(SceneTest, HeldSceneWaitsAndThenSparesOnlyWhatPersists)
{
    UseContent({{"templates/next.json", R"({"children": [{"name": "garden"}]})"}});
    const auto logo = Object::Create("logo"), music = Object::Create("music", logo);
    music->KeepAcrossScenes();

    const auto load = SceneLoad::Start("NEXT");
    load->allowActivation = false;
    Step(10);
    // A held load already counts as done, while the old scene stays and nothing of the new one
    // exists.
    EXPECT_TRUE(load->IsDone() && logo && !FindObject("garden"));

    load->allowActivation = true;
    Step();
    // The music outlives its parent, the logo, because it was marked to be kept.
    EXPECT_TRUE(!logo && music && FindObject("garden"));
}

TEST_F(SceneTest, MissingTemplateIsReportedAndItsLoadStillEnds)
{
    const auto load = TemplateLoad::Start("no/such");
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Result().Instantiate());
    EXPECT_THAT(Take(Happening::Error), ElementsAre(testing::HasSubstr("no/such")));
}

TEST_F(SceneTest, IncludesAreReadAFrameEachBeforeTheirTemplateAndEachFaultIsReportedOnce)
{
    UseContent({{"templates/room.json", R"({"children": [{"include": "shed"},
                    {"name": "yard", "children": [{"include": "shed"}, {"include": "pond"}]},
                    {"include": "gone"}]})"},
                {"templates/shed.json", R"({"name": "shed"})"},
                {"templates/pond.json", R"({"name": "pond", "children": [{"name": "fish"}]})"}});
    const auto load = TemplateLoad::Start("room");
    int frames = 0;
    for (; !load->IsDone() && frames < 20; ++frames)
        Step();
    // The shed, the pond and what is gone, then the room's file and its tree.
    EXPECT_EQ(frames, 5);
    EXPECT_TRUE(load->Result().Instantiate());
    EXPECT_TRUE(FindObject("fish"));
    const std::vector<std::string> errors = Take(Happening::Error);
    EXPECT_THAT(errors, testing::AllOf(testing::Not(testing::IsEmpty()),
                                       testing::Each(testing::HasSubstr("gone"))));
    // A set drops repeats, so equal sizes mean that no error was reported twice.
    EXPECT_EQ(std::set(errors.begin(), errors.end()).size(), errors.size());
}

} // namespace
} // namespace dewdrop
