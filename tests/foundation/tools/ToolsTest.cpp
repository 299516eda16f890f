/*
 * Exercises the shared helpers: scene singletons, the object pool, delayed calls, child lookup,
 * the ordered dictionary and polygon queries. Tests that need a scene run on AppTest and collect
 * reported errors with Take, while the polygon tests are plain calls on fixed points.
 */
#include "foundation/tools/MyExtension.h"
#include "foundation/tools/MyHelper.h"
#include "foundation/tools/ObjectPool.h"
#include "foundation/tools/RoutineUtils.h"
#include "foundation/tools/SerializableDictionary.h"
#include "support/AppTest.h"

namespace dewdrop {

namespace {

using testing::ElementsAre;
using testing::SizeIs;

using ToolsTest = AppTest;

// Prepare asks for the instance during its own set-up, so Instance has to give back the object
// being made and not start on another.
struct Manager final : SceneSingleton<Manager> {
    void Prepare() override { Instance(); }
    void Init() override { ++inits; }
    int inits = 0;
};

TEST_F(ToolsTest, SingletonIsSetUpOnceAndMadeAnewWhenDestroyed)
{
    const Ref<Manager> first = Manager::Instance();
    EXPECT_EQ(Manager::Instance().inits, 1);
    EXPECT_THAT(Player::FindAll("Manager"), SizeIs(1));

    first->object().DestroyNow();
    // Existing looks without creating, so it can show the gap before Instance makes a new object,
    // whose own count starts from zero again.
    EXPECT_FALSE(Manager::Existing());
    EXPECT_EQ(Manager::Instance().inits, 1);
    EXPECT_EQ(RoutineHelper::Instance().Name(), "Singleton of RoutineHelper");
}

TEST_F(ToolsTest, PoolReusesWhatIsHandedBack)
{
    ObjectPool& pool = ObjectPool::Instance();
    const Template puff(Build(R"({"name": "puff", "active": false})"));
    const Ref<Object> first = pool.CreateObject(puff, Vec3(0));
    const Ref<Object> second = pool.CreateObject(puff, Vec3(0));
    EXPECT_NE(first, second);

    // One object is destroyed behind the pool's back and the other is handed back with a delay of
    // one second. After 1.1 seconds only the second may be given out again.
    first->DestroyNow();
    pool.MyDestory(second, 1);
    Wait(1.1f);
    const Ref<Object> shelf = Build(R"({"position": [5, 0]})");
    EXPECT_EQ(pool.CreateObject(puff, Vec3(1, 2, 3), shelf), second);
    // The position passed to the pool is a world position: x 1 under a shelf at x 5 becomes -4
    // locally. The object is also switched on, though its template is inactive.
    EXPECT_EQ(second->LocalPosition(), Vec3(-4, 2, 3));
    EXPECT_TRUE(second->ActiveSelf());
}

TEST_F(ToolsTest, PoolCleanUpSparesWhatIsInUseInAHiddenRoom)
{
    ObjectPool& pool = ObjectPool::Instance();
    const Template puff(Build(R"({"name": "puff"})"));
    // What hangs in this room is not visible, yet its own active flag is still set, and that has
    // to count as being in use.
    const Ref<Object> room = Build(R"({"active": false})");
    const Ref<Object> inUse = pool.CreateObject(puff, Vec3(0), room);
    const Ref<Object> released = pool.CreateObject(puff, Vec3(0));

    Wait(29);
    // Hidden at 29 seconds, still there at 29.9 and gone by 30.2: the clean-up comes at about 30
    // seconds and does not wait for an object to have been idle for long.
    released->SetActive(false);
    Wait(0.9f);
    EXPECT_TRUE(released);
    Wait(0.3f);
    EXPECT_FALSE(released);
    EXPECT_TRUE(inUse);
}

TEST_F(ToolsTest, DelayedCallsOutlastHidingOnlyOnTheHelperAndNeverTheirOwner)
{
    const auto hidden = Object::Create("hidden")->Add<Component>();
    const auto doomed = Object::Create("doomed")->Add<Component>();
    std::vector<std::string> calls;
    // DelayCall runs on the helper and outlives the hiding of its caller, while ThisDelayCall runs
    // on the component itself and stops with it.
    RoutineUtils::DelayCall(hidden, 0.5f, [&] { calls.emplace_back("helper"); });
    RoutineUtils::ThisDelayCall(hidden, 0.5f, [&] { calls.emplace_back("host"); });
    // The condition reads the owner's name, so it must not be polled once the owner is destroyed.
    RoutineUtils::DelayUntilCall(
        doomed, [doomed] { return doomed->Name().empty(); }, [&] { calls.emplace_back("doomed"); });
    // A delay of zero frames makes the call before returning, as the check below sees it without a
    // step.
    RoutineUtils::DelayFrameCall(hidden, 0, [&] { calls.emplace_back("at once"); });
    RoutineUtils::DelayCall(hidden, 0.1f, nullptr);
    EXPECT_THAT(calls, ElementsAre("at once"));

    hidden->SetActive(false);
    doomed->object().DestroyNow();
    Wait(1);
    EXPECT_THAT(calls, ElementsAre("at once", "helper"));
}

TEST_F(ToolsTest, FindPrefersDirectChildrenAndThenEarlierSubtrees)
{
    const Ref<Object> root = Build(R"({"children": [
        {"name": "a", "children": [{"name": "x"}, {"name": "deep", "children": [{"name": "y"}]}]},
        {"name": "b", "children": [{"name": "y"}]}, {"name": "x", "active": false}]})");
    const auto isY = [](const Object& object) { return object.Name() == "y"; };

    // The direct child wins although it is inactive and a/x comes earlier in the tree.
    EXPECT_EQ(MyExtension::FindInChild(root, "x"), root->Find("x"));
    // All of a is searched before b, so the deeper a/deep/y is found ahead of b/y.
    EXPECT_EQ(MyExtension::FindInChild(root, "y"), root->Find("a/deep/y"));
    EXPECT_EQ(MyExtension::FindInChild(root, isY), root->Find("a/deep/y"));
    EXPECT_EQ(MyExtension::FindInChild(root, "deep/y"), root->Find("a/deep/y"));
    // A name that is not found gives nothing. A child that is found without the component gets one
    // added, along with a reported error.
    EXPECT_FALSE(MyExtension::FindInChild<RoutineHelper>(root, "z"));

    EXPECT_TRUE(MyExtension::FindInChild<RoutineHelper>(root, "b"));
    EXPECT_THAT(Take(Happening::Error), ElementsAre("b 没有 RoutineHelper 这个组件，加了个"));
}

TEST_F(ToolsTest, DictionaryKeepsItsOrder)
{
    SerializableDictionary<int, char> letters;
    for (const int key : {3, 1, 2})
        letters.Add(key, 'a');
    // Assigning to a key that exists keeps its place in the order, and a refused Add keeps the old
    // value.
    letters[1] = 'b';
    letters.Remove(3);
    EXPECT_FALSE(letters.Add(2, 'c'));
    EXPECT_THAT(Take(Happening::Error), SizeIs(1));
    EXPECT_THAT(letters.Keys(), ElementsAre(1, 2));
    EXPECT_THAT(letters.Values(), ElementsAre('b', 'a'));
    EXPECT_EQ(letters[2], 'a');

    // The list is what gets stored, and AfterLoad rebuilds the lookup from it: earlier keys are
    // gone, and of two entries for 7 the later one counts.
    letters.list = {{7, 'x'}, {8, 'y'}, {7, 'z'}};
    letters.AfterLoad();
    EXPECT_EQ(letters[7], 'z');
    EXPECT_FALSE(letters.ContainsKey(1));
}

TEST(MyHelperTest, PolygonQueries)
{
    const std::vector<Vec2> house{{0, 0}, {4, 0}, {4, 2}, {2, 4}, {0, 2}};
    EXPECT_TRUE(MyHelper::IsInPolygon({1, 2}, house));
    EXPECT_FALSE(MyHelper::IsInPolygon({-1, 2}, house));
    // A point on the bottom edge counts as outside.
    EXPECT_FALSE(MyHelper::IsInPolygon({1, 0}, house));
    EXPECT_EQ(MyHelper::pintoToPolygonMinDist({-3, 1}, house), Vec2(0, 1));
    EXPECT_EQ(MyHelper::pintoToPolygonMinDist({2, 9}, house), Vec2(2, 4));

    float left = 0, right = 0;
    MyHelper::FindMinMaxX({0, 0}, house, left, right);
    EXPECT_EQ(Vec2(left, right), Vec2(0, 4));
    // A height that misses the polygon leaves left greater than right, which a caller has to read
    // as no span.
    MyHelper::FindMinMaxX({0, 5}, house, left, right);
    EXPECT_GT(left, right);
}

TEST(MyHelperTest, OutlineTellsAboveFromInsideFromBelow)
{
    const std::vector<Vec2> diamond{{0, -2}, {2, 0}, {0, 2}, {-2, 0}};
    const struct {
        float y;
        bool outside, isUp;
        float hitY;
    } cases[] = {{3, true, true, 1}, {0, false, false, -1}, {-3, true, false, -MyHelper::kFar}};
    for (const auto& expected : cases) {
        bool isUp = false;
        Vec2 hit;
        EXPECT_EQ(MyHelper::IsInPolygon({1, expected.y}, diamond, isUp, hit), expected.outside);
        EXPECT_EQ(isUp, expected.isUp);
        EXPECT_EQ(hit.y, expected.hitY);
    }
}

} // namespace

} // namespace dewdrop
