/*
 * Plays the treatment minigame for arm and leg with real drags, from the first tool to the reward,
 * and checks how it sits over the room behind it. Load starts a game, Receive waits for a tool,
 * Aim puts its working end on a goal, and UseUp repeats that until the tool has no goals left. Aim
 * leaves the finger down, so its caller decides how long the treatment lasts and must lift the
 * finger before the next grip.
 */
#include "journeys/Journey.h"
#include "minigames/treat/Tr_Tool.h"
#include "platform/render/SpriteRenderer.h"

namespace dewdrop {
namespace {

using Part = TreatArmLegCtrl::TreatPartType;
using Skin = TreatArmLegCtrl::SkinColorType;

class TreatGameJourney : public Journey {
protected:
    void Load(Part part, Skin skin)
    {
        TreatArmLegCtrl::LoadGame(part, skin);
        Step(2);
    }

    /// Waits until the hand has brought that tool.
    Ref<Tr_Tool> Receive(std::string_view name)
    {
        const Ref<Tr_Tool> tool = Await(name)->Get<Tr_Tool>();
        // The tool can be found before the hand has finished bringing it, so the pause comes
        // before anyone grips it.
        Wait(0.6f);
        return tool;
    }

    /// Takes the tool and brings its working end to its next goal. The finger stays down.
    void Aim(Ref<Tr_Tool> tool)
    {
        const Vec2 grip = player->PointOn(tool);
        player->Down(grip);
        Wait(0.3f);
        ASSERT_TRUE(tool->touchOn) << tool->Name();
        // Falls back to the tool's own position when it has neither child. If it has both,
        // "hitColl" wins, as it is looked up last.
        Ref<Object> end = tool->object();
        for (const std::string_view name : {"tip", "hitColl"})
            end = tool->Find(name) ? tool->Find(name) : end;
        // The finger holds the tool away from its working end, so it moves by the gap between end
        // and goal instead of going to the goal. With the end at (900, 400), the goal at (700,
        // 500) and the grip at (1000, 300), the finger goes to (800, 400).
        const Vec2 way =
            player->ToScreen(tool->Goals().front()) - player->ToScreen(end->Position());
        // A goal that needs the finger beyond the screen edge could not be reached by a player,
        // which matters most on the narrow screen.
        EXPECT_TRUE(Rect(Vec2(0), Vec2(options.size)).Contains(grip + way)) << tool->Name();
        player->Slide(grip + way, 0.3f);
    }

    // Treats one goal per grip and needs the number of goals to fall each time. A tool that treats
    // nothing fails in Await instead of looping on.
    void UseUp(const std::string& name, const std::string& shotPrefix)
    {
        const Ref<Tr_Tool> tool = Receive(name);
        Shot(shotPrefix + name + "_offered");
        while (const std::size_t left = tool->Goals().size()) {
            Await([&] { return tool->canTouch; }, "the tool");
            // A fatal assertion leaves only the function it stands in, so this wrapper is needed
            // to end UseUp as well.
            ASSERT_NO_FATAL_FAILURE(Aim(tool));
            Wait(name == "gauze" ? 1.5f : 0.5f);
            Shot(shotPrefix + name + "_used");
            Await([&] { return tool->Goals().size() < left; }, "a treated mark");
            player->Up();
            Wait(0.3f);
        }
    }

    // Lets just two frames pass, so the check that follows sees the game right after the tap.
    void TapAt(std::string_view name)
    {
        player->Tap(player->PointOn(Player::Find(name)));
        Step(2);
    }
};

TEST_F(TreatGameJourney, BothLimbsAreTreatedToTheirRewardOnEveryScreen)
{
    struct Case {
        int width;
        Part part;
        Skin skin;
        std::string_view closeBy;
    };
    // Each width plays both limbs, and both ways of closing, "dark" and "closeBtn", occur.
    const Case cases[] = {
        {1440, Part::arm, Skin::black1, "dark"},      {1440, Part::leg, Skin::white1, "closeBtn"},
        {2520, Part::arm, Skin::yellow1, "closeBtn"}, {2520, Part::leg, Skin::black1, "dark"},
        {1920, Part::arm, Skin::white2, "dark"},      {1920, Part::leg, Skin::yellow2, "dark"}};
    const std::map<Part, std::vector<std::string>> tools = {
        {Part::arm, {"tweezers", "swab", "laserGun"}},
        {Part::leg, {"iceBag", "potionWash", "sprayPotion", "gauze"}}};

    for (const Case& c : cases) {
        const std::string prefix = fmt::format("treat_{}_{}_", EnumName(c.part), c.width);
        SCOPED_TRACE(prefix);
        // Set before Restart, so that the game starts up at this width.
        options.size.x = c.width;
        Restart();
        Play(Records::TutorialDone({FairyType::a1}));
        const int coins = SavedRecord().coinNum;
        Load(c.part, c.skin);
        for (const std::string& tool : tools.at(c.part))
            ASSERT_NO_FATAL_FAILURE(UseUp(tool, prefix));

        Await("Tr_WinPanel");
        // The reward is already in the record when the panel appears. With 10 coins before the
        // game it must read 15 here and still 15 after closing.
        EXPECT_EQ(SavedRecord().coinNum, coins + 5);
        TapAt(c.closeBy);
        // The first tap comes too early and must not close the game; the same tap two seconds
        // later must.
        ASSERT_TRUE(TreatArmLegCtrl::instance()) << "closed while the coins were flying";
        Wait(2);
        Shot(prefix + "won");
        TapAt(c.closeBy);
        EXPECT_FALSE(TreatArmLegCtrl::instance());
        EXPECT_EQ(SavedRecord().coinNum, coins + 5);
    }
}

TEST_F(TreatGameJourney, AMarkKeepsItsFadeWhileTheFingerIsLifted)
{
    Play(Records::TutorialDone({FairyType::a1}));
    Load(Part::arm, Skin::white2);
    const Ref<Object> hand = Player::Find("toolHand");
    UseUp("tweezers", "treat_fade_");
    EXPECT_GT(hand->Position().y, -5.4f) << "the hand stays for the tweezers";

    const Ref<Tr_Tool> swab = Receive("swab");
    Aim(swab);
    Wait(0.3f);
    player->Up();
    Step(2);
    const Ref<SpriteRenderer> paint = Player::Find("paint1")->Get<SpriteRenderer>();
    const float reached = paint->color.a;
    // The swab was lifted partway, so the mark must be partly faded, neither untouched nor gone.
    EXPECT_THAT(reached, testing::AllOf(testing::Gt(0.4f), testing::Lt(0.7f)));
    EXPECT_LT(hand->Position().y, -5.4f);

    Wait(2);
    // Compared for exact equality: during two idle seconds the mark may neither recover nor fade
    // further.
    EXPECT_EQ(paint->color.a, reached);
    EXPECT_TRUE(Player::Find("pointer")) << "an idle tool is pointed out";
    Aim(swab);
    Wait(0.2f);
    EXPECT_EQ(paint->color.a, 0);
}

TEST_F(TreatGameJourney, ShowsOnlyThePartAndSkinAskedFor)
{
    Play(Records::TutorialDone({FairyType::a1}));
    for (const Part part : {Part::arm, Part::leg}) {
        for (const Skin skin : EnumValues<Skin>()) {
            // Each load happens with the last game still open; the count of controllers after the
            // loops checks that they have not piled up.
            Load(part, skin);
            const Ref<Object> limb = TreatArmLegCtrl::instance()->object().FindDeep(EnumName(part));
            const Sprite shown = limb->Get<SpriteRenderer>()->sprite;
            // A limb without a sprite counts as "none", which matches only a skin value of that
            // name.
            EXPECT_EQ(shown ? shown.Name() : "none", EnumName(skin));
            EXPECT_FALSE(Player::Find(part == Part::arm ? "treatLegPar" : "treatArmPar"));
            EXPECT_TRUE(Player::Find(part == Part::arm ? "tweezers" : "iceBag"));
        }
    }
    Load(Part::none, Skin::white1);
    EXPECT_EQ(Player::FindAll("TreatArmLegCtrl").size(), 1u);
    EXPECT_FALSE(TreatArmLegCtrl::instance()->GetInChildren<Tr_Tool>());
    EXPECT_FALSE(Player::Find("treatArmPar") || Player::Find("treatLegPar"));
}

TEST_F(TreatGameJourney, TheRoomBehindIsOutOfReachAndComesBackAsItWas)
{
    Play(Records::AllOpen());
    Player::PutCamera(20);
    // Taken while the room is showing, because the tap during the game goes to this bare screen
    // point, whatever lies there.
    const Vec2 hudButton = player->PointOn(Await("miniGameBtn"));
    const auto pan = [this] { player->Drag({1100, 200}, {500, 200}); };

    Load(Part::leg, Skin::white1);
    player->Tap(hudButton);
    pan();
    EXPECT_FALSE(Player::Find("UI_SeleMiniGame"));
    // The game has its own view at 0, and the drag must not move it. The room's 20 has to come
    // back on closing.
    EXPECT_EQ(CameraX(), 0);

    TapAt("closeBtn");
    EXPECT_FALSE(TreatArmLegCtrl::instance());
    EXPECT_EQ(Room(), SceneNameType::fairyRoom);
    EXPECT_EQ(CameraX(), 20);
    pan();
    // Shows that panning works again; the same drag did nothing while the game was open.
    EXPECT_GT(CameraX(), 22);
}

} // namespace
} // namespace dewdrop
