#include "platform/render/gl/PagePlan.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace dewdrop {

namespace {

using Urgency = PagePlan::Urgency;
using Shape = PagePlan::Shape;

/// Pages that are never read: the plan goes by their sizes alone.
TexturePtr FakePage(IVec2 size = IVec2(kAtlasPageSize))
{
    static int count = 0;
    return Texture::ForAtlasPage(size, fmt::format("fake.{}.page", count++));
}

std::size_t WholeBytes(const TexturePtr& page)
{
    return Shape::Of(*page, 0).Bytes();
}

/// What becomes of a page that GL holds when another is asked for: it makes way, or it stays and
/// the other comes in beside it, or the other is refused.
enum class Outcome { MakesWay, Stays, Refused };

class PagePlanTest : public testing::Test {
protected:
    PagePlanTest()
    {
        // Marks of frames gone by then read as long ago.
        for (int frame = 0; frame < 10; ++frame)
            plan.NextFrame();
    }

    PagePlan::Marks Now(std::int64_t PagePlan::Marks::* way) const
    {
        PagePlan::Marks marks;
        marks.*way = plan.Frame();
        return marks;
    }

    void Hold(const TexturePtr& page, PagePlan::Marks marks = {})
    {
        held.push_back({page.get(), Shape::Of(*page, 0), marks, false});
    }

    std::optional<PagePlan::Room> Ask(const TexturePtr& page, Urgency urgency) const
    {
        std::size_t inUse = 0;
        for (const PagePlan::Held& each : held)
            inUse += each.storage.Bytes();
        return plan.MakeRoomFor(*page, Shape::Of(*page, 0), urgency, inUse, 0, held);
    }

    Outcome OutcomeFor(const TexturePtr& asked, Urgency urgency, const TexturePtr& other) const
    {
        const std::optional<PagePlan::Room> room = Ask(asked, urgency);
        if (!room)
            return Outcome::Refused;
        const bool madeWay =
            room->handedOnBy == other.get() ||
            std::ranges::find(room->pushedOut, other.get()) != room->pushedOut.end();
        return madeWay ? Outcome::MakesWay : Outcome::Stays;
    }

    std::vector<Texture*> Asked()
    {
        std::vector<Texture*> pages;
        for (const PagePlan::Ask& ask : plan.Asked())
            pages.push_back(ask.page.lock().get());
        return pages;
    }

    PagePlan plan{2 * WholeBytes(FakePage())};
    std::vector<PagePlan::Held> held;
};

TEST_F(PagePlanTest, APageAskedForPushesOutOnlyPagesWantedLessAndWhatIsDrawnNeverMakesWay)
{
    using Marks = PagePlan::Marks;
    constexpr auto kNone = static_cast<std::int64_t Marks::*>(nullptr);
    struct Case {
        Urgency asked;
        std::int64_t Marks::* heldWay;
        Outcome outcome;
    };
    const std::vector<Case> cases{
        {Urgency::Drawn, kNone, Outcome::MakesWay},
        {Urgency::Drawn, &Marks::foreseen, Outcome::MakesWay},
        {Urgency::Drawn, &Marks::kept, Outcome::Stays},
        {Urgency::Drawn, &Marks::drawn, Outcome::Stays},
        {Urgency::Hurried, &Marks::foreseen, Outcome::MakesWay},
        {Urgency::Hurried, &Marks::kept, Outcome::Stays},
        {Urgency::Kept, &Marks::foreseen, Outcome::MakesWay},
        {Urgency::Kept, &Marks::kept, Outcome::Stays},
        {Urgency::Foreseen, kNone, Outcome::MakesWay},
        {Urgency::Foreseen, &Marks::foreseen, Outcome::Refused},
        {Urgency::Foreseen, &Marks::drawn, Outcome::Refused},
    };
    for (const Case& each : cases) {
        held.clear();
        // The budget holds two pages, and one of them is drawn.
        Hold(FakePage(), Now(&Marks::drawn));
        const TexturePtr other = FakePage();
        Hold(other, each.heldWay ? Now(each.heldWay) : Marks{});
        EXPECT_EQ(OutcomeFor(FakePage(), each.asked, other), each.outcome)
            << static_cast<int>(each.asked) << ' ' << static_cast<int>(each.outcome);
    }
    // However far over the budget.
    held.clear();
    const TexturePtr drawn = FakePage();
    Hold(drawn, Now(&PagePlan::Marks::drawn));
    Hold(FakePage(), Now(&PagePlan::Marks::drawn));
    Hold(FakePage(), Now(&PagePlan::Marks::drawn));
    EXPECT_EQ(OutcomeFor(FakePage(), Urgency::Drawn, drawn), Outcome::Stays);
}

TEST_F(PagePlanTest, TheStorageOfAPageThatMakesWayGoesToTheNextPageThatFits)
{
    const TexturePtr idle = FakePage();
    Hold(FakePage(), Now(&PagePlan::Marks::drawn));
    Hold(idle);

    // A little smaller, it fits; much smaller, or with fewer levels, it has storage of its own.
    const std::optional<PagePlan::Room> near =
        Ask(FakePage({kAtlasPageSize, 1900}), Urgency::Drawn);
    ASSERT_TRUE(near);
    EXPECT_EQ(near->handedOnBy, idle.get());
    EXPECT_TRUE(near->pushedOut.empty());
    const std::optional<PagePlan::Room> small = Ask(FakePage({1024, 1024}), Urgency::Drawn);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->handedOnBy, nullptr);
    EXPECT_THAT(small->pushedOut, testing::ElementsAre(idle.get()));
    const TexturePtr coarse = FakePage();
    const std::optional<PagePlan::Room> fewer = plan.MakeRoomFor(
        *coarse, Shape::Of(*coarse, 1), Urgency::Drawn, 2 * WholeBytes(coarse), 0, held);
    ASSERT_TRUE(fewer);
    EXPECT_EQ(fewer->handedOnBy, nullptr);

    // Within the budget, storage that nothing wants is handed on all the same, and what is
    // foreseen keeps its own.
    held.pop_back();
    Hold(idle);
    plan = PagePlan(4 * WholeBytes(idle));
    for (int frame = 0; frame < 10; ++frame)
        plan.NextFrame();
    EXPECT_EQ(Ask(FakePage(), Urgency::Foreseen)->handedOnBy, idle.get());
    held.back().marks = Now(&PagePlan::Marks::foreseen);
    EXPECT_EQ(Ask(FakePage(), Urgency::Drawn)->handedOnBy, nullptr);
}

TEST_F(PagePlanTest, TheLongestUndrawnMakesWayFirstAndWhatIsForeseenAfterTheRest)
{
    // Storage too small for the page asked for, so that each that makes way is pushed out.
    const IVec2 smaller{kAtlasPageSize, 1600};
    const std::array pages{FakePage(smaller), FakePage(smaller), FakePage(smaller),
                           FakePage(smaller)};
    Hold(pages[0], {.drawn = 3});
    Hold(pages[1], {.drawn = 1});
    Hold(pages[2], {.drawn = 7});
    Hold(pages[3], {.drawn = 0, .foreseen = plan.Frame()});
    plan = PagePlan(4 * WholeBytes(pages[0]));
    for (int frame = 0; frame < 10; ++frame)
        plan.NextFrame();

    const std::optional<PagePlan::Room> room = Ask(FakePage(), Urgency::Drawn);
    ASSERT_TRUE(room);
    EXPECT_THAT(room->pushedOut, testing::ElementsAre(pages[1].get(), pages[0].get()));
}

TEST_F(PagePlanTest, APageKeptAlwaysNeverMakesWayAndIsAskedForAheadWithItsFinestLevel)
{
    const TexturePtr kept = FakePage();
    // Its sprites alone would have it come in with its smallest level only.
    kept->leastTexelsPerArtPixel = 8;
    EXPECT_EQ(plan.TopFor(*kept), kAtlasLevels - 1);
    plan.KeepAlways(*kept, 0);
    EXPECT_EQ(plan.TopFor(*kept), 0);

    Hold(kept);
    Hold(FakePage());
    Hold(FakePage());
    EXPECT_EQ(OutcomeFor(FakePage(), Urgency::Drawn, kept), Outcome::Stays);

    const TexturePtr foreseen = FakePage();
    plan.Queue(*foreseen, Urgency::Foreseen, false);
    plan.Review(0, [](const Texture&) { return false; });
    EXPECT_THAT(Asked(), testing::ElementsAre(kept.get(), foreseen.get()));
    EXPECT_EQ(plan.Asked().front().urgency, Urgency::Hurried);
}

TEST_F(PagePlanTest, APageKeptAlwaysAtASmallerLevelKeepsItsFinestWhileDrawnAndGivesItUpWhenTight)
{
    const TexturePtr kept = FakePage();
    // Its sprites alone would have it whole: it is kept smaller, for when it is shown.
    kept->leastTexelsPerArtPixel = 1;
    plan.KeepAlways(*kept, 1);
    EXPECT_EQ(plan.TopFor(*kept), 1);

    plan.Note(*kept, 0);
    EXPECT_EQ(plan.TopFor(*kept), 0);
    plan.NextFrame();
    EXPECT_EQ(plan.TopFor(*kept), 0) << "drawn with it in the frame before";
    plan.NextFrame();
    EXPECT_EQ(plan.TopFor(*kept), 1);
    EXPECT_TRUE(plan.IsSettled(*kept, 0)) << "while the budget has room";
    plan.Review(2 * WholeBytes(kept), [](const Texture&) { return true; });
    EXPECT_FALSE(plan.IsSettled(*kept, 0));
    EXPECT_TRUE(plan.IsSettled(*kept, 1));
}

TEST_F(PagePlanTest, PagesAskedForQueueTheMostUrgentFirst)
{
    const std::array pages{FakePage(), FakePage(), FakePage(), FakePage()};
    plan.Queue(*pages[0], Urgency::Foreseen, false);
    plan.Queue(*pages[1], Urgency::Kept, false);
    plan.Queue(*pages[2], Urgency::Foreseen, false);
    // One that is in as it should be is not asked for; one asked for again with more urgency
    // goes ahead, and with less stays where it was.
    plan.Queue(*pages[3], Urgency::Drawn, true);
    plan.Queue(*pages[2], Urgency::Hurried, false);
    plan.Queue(*pages[1], Urgency::Foreseen, false);
    EXPECT_THAT(Asked(), testing::ElementsAre(pages[2].get(), pages[1].get(), pages[0].get()));
}

TEST_F(PagePlanTest, APageKeepsTheLevelsThatItWasDrawnWithForAWhileAndMoreOnlyUntilTheBudgetIsTight)
{
    const TexturePtr page = FakePage();
    page->leastTexelsPerArtPixel = 8;
    plan.Note(*page, 0);
    EXPECT_EQ(plan.TopFor(*page), 0);
    EXPECT_FALSE(plan.IsSettled(*page, std::nullopt));
    EXPECT_FALSE(plan.IsSettled(*page, 1));
    EXPECT_TRUE(plan.IsSettled(*page, 0));

    // Five seconds on, it is taken to be drawn as its sprites are.
    for (int frame = 0; frame < 301; ++frame)
        plan.NextFrame();
    EXPECT_EQ(plan.TopFor(*page), kAtlasLevels - 1);
    EXPECT_TRUE(plan.IsSettled(*page, 0));
    plan.Review(2 * WholeBytes(page), [](const Texture&) { return true; });
    EXPECT_FALSE(plan.IsSettled(*page, 0));
    EXPECT_TRUE(plan.IsSettled(*page, kAtlasLevels - 1));
}

} // namespace

} // namespace dewdrop
