/*
 * Plays the mini-game room by taps on named objects, first as shared helpers and then as tests of
 * the cards, the fairy picker and the way home. A test puts a record in place with Play or
 * Relaunch, opens a game through the cards, the picker or both, and reads the chosen fairy from
 * UI_SeleMiniGame::nowSeleFairyType. The helpers find things by name in the running app, so they
 * need their panel or room to be in view already. LeaveAndExpectPeace closes a visit by tapping
 * the way out and handing over to ExpectPeace, which compares sound, coins and panels with what a
 * working home should have.
 */
#include "journeys/MiniGameJourney.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/panels/GameUI.h"
#include "house/rooms/CombinRoomBase.h"
#include "minigames/room/SF_CardItem.h"
#include "minigames/room/UI_SeleMiniGame.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"

#include <random>

namespace dewdrop {

void MiniGameJourney::Open(std::string_view card)
{
    TapAndSettle("miniGameBtn");
    TapAndSettle(card);
    // The picker is confirmed only if the card brought it up, so the same call serves when a card
    // leads straight into the game.
    if (Player::Find("UI_MiniGameSeleFairyPanel"))
        Tap("confirmBtn");
    WaitForRoom(SceneNameType::miniGame);
}

void MiniGameJourney::Relaunch(IVec2 shape, MyDataInfo record)
{
    // The size goes in before the restart, because it is the new run that has to start with it.
    options.size = shape;
    Restart();
    Play(std::move(record));
}

bool MiniGameJourney::OnScreen(ObjectOf object) const
{
    // One pixel of slack on each side: on a 1920 by 1080 screen, corners from -1 to 1921 across
    // and from -1 to 1081 down still count as inside.
    const Rect screen{Vec2(-1), Vec2(CurrentHost().ScreenSize()) + Vec2(1)};
    // An object without a rectangle is judged by its point alone, as a rectangle of no size.
    const Rect seen = player->RectOf(object).value_or(Rect::Around(player->PointOn(object), {}));
    return screen.Contains(seen.min) && screen.Contains(seen.max);
}

void MiniGameJourney::ExpectOnScreen(std::initializer_list<std::string_view> words)
{
    const int width = CurrentHost().ScreenSize().x;
    for (const std::string_view word : words) {
        // A missing object is reported without stopping, so the remaining words are still checked
        // at this width.
        if (const Ref<Object> object = Player::Find(word))
            EXPECT_TRUE(OnScreen(object)) << word << " is cut off at width " << width;
        else
            ADD_FAILURE() << word << " is not shown at width " << width;
    }
}

void MiniGameJourney::TapDarkEdge()
{
    // The sign's own place is clamped to what the camera may reach, so the view goes as far
    // towards it as the room allows. The step lets a frame pass before the tap.
    const float signX = Await("jumpBtn")->Position().x;
    Player::PutCamera(CombinRoomBase::Current()->ClampCameraX(signX));
    Step();
    TapAndSettle("jumpBtn");
}

void MiniGameJourney::LeaveAndExpectPeace()
{
    Tap("backBtn");
    ExpectPeace();
}

void MiniGameJourney::ExpectPeace()
{
    // Read before the wait, so that coins paid out on the way home may raise the number but
    // nothing may lower it.
    const int coins = SavedRecord().coinNum;
    WaitForRoom(SceneNameType::fairyRoom);
    EXPECT_FALSE(FindInScene<IMiniGame>(Search::All));
    EXPECT_EQ(LoopsPlaying(), 0);
    EXPECT_EQ(AudioManager::Instance().musicAudioSource->Volume(), 1);
    EXPECT_GE(SavedRecord().coinNum, coins);
    // Opening and closing the cards once more shows that the home still answers taps.
    TapAndSettle("miniGameBtn");
    TapAndSettle("closeBtn");
}

void MiniGameJourney::AwaitPanel(std::string_view panel, float timeoutSeconds)
{
    Await(panel, timeoutSeconds);
    // Await is done once the panel is found; the extra 0.4 seconds cover its popping in.
    Wait(0.4f);
}

std::string MiniGameJourney::TextAt(std::string_view path)
{
    // Only the first slash divides: "winPanel/panel/coinText" finds "winPanel" on screen and then
    // "panel/coinText" below it. The path needs a slash, and both parts must exist, since neither
    // result is tested for null.
    const std::size_t slash = path.find('/');
    return Player::Find(path.substr(0, slash))->Find(path.substr(slash + 1))->Get<Text>()->text;
}

int MiniGameJourney::LoopsPlaying()
{
    using enum SoundType;
    int count = 0;
    for (const SoundType loop : {jumpGameBg, catchThingBg, searchThingBg, cdBg}) {
        for (const Ref<AudioSource>& source : FindAllInScene<AudioSource>()) {
            // Clips are matched by name. A source that is not playing adds 0, and its clip is not
            // even asked for.
            count += source->IsPlaying() &&
                     source->Clip().name == AudioManager::Instance().GetAudioClip(loop).name;
        }
    }
    return count;
}

namespace {

using enum FairyType;

TEST_F(MiniGameJourney, CardsOpenWithTheirEggs)
{
    Play(Records::TutorialDone({a1}));
    // With the fairies that are not grown up removed, the locked cards can be seen first; an egg
    // is added further down.
    std::erase_if(SavedRecord().ownedFairys, [](const auto& owned) { return !owned.isGrowUp; });
    TapAndSettle("miniGameBtn");
    Shot("cards-locked");
    EXPECT_TRUE(Player::Find("paintCard")->Find("lock")->ActiveSelf());
    // Empties the list of sounds, so that the next Take holds only those of the two taps on locked
    // cards.
    Take(Happening::Sound);
    TapAndSettle("paintCard");
    Tap(Player::Find("catchCard")->Find("enterBtn"));
    EXPECT_THAT(Take(Happening::Sound), testing::ElementsAre("wrongNum", "wrongNum"))
        << "a locked card says no";
    TapAndSettle("closeBtn");
    EXPECT_EQ(MiniGameRoom::tarMiniGameType(), MiniGameRoom::MiniGameType::none);
    EXPECT_TRUE(GameUI::Instance().uiIns_List.empty());

    // Only the type is given, so isGrowUp keeps its default. That is enough to open catchCard, yet
    // the picker still shows one card.
    SavedRecord().ownedFairys.push_back({.fairyType = a3});
    TapAndSettle("miniGameBtn");
    TapAndSettle("catchCard");
    EXPECT_EQ(Player::FindAll("SF_CardItem").size(), 1u) << "an egg cannot play";
    Shot("picker-one");
    ExpectOnScreen({"SF_CardItem", "confirmBtn", "closeBtn"});
    TapAndSettle("closeBtn");
    EXPECT_TRUE(Player::Find("UI_SeleMiniGame"));
    EXPECT_EQ(UI_SeleMiniGame::nowSeleFairyType(), none);
}

TEST_F(MiniGameJourney, CardsAndPickerFitEveryScreen)
{
    for (const IVec2 shape : kScreenShapes) {
        Relaunch(shape, Records::TutorialDone({a1, a2, a3, b1, c1}));
        TapAndSettle("miniGameBtn");
        Shot(fmt::format("cards_{}", shape.x));
        ExpectOnScreen({"jumpCard", "paintCard", "catchCard", "searchCard", "closeBtn"});
        TapAndSettle("catchCard");
        // The check comes before each tap, so it sees the first four fairies framed. The fourth
        // tap frames the fifth, c1, which is the one expected in the game.
        for (int i = 0; i < 4; ++i) {
            ExpectOnScreen({"sele", "confirmBtn", "lBtn", "rBtn", "closeBtn"});
            TapAndSettle("rBtn");
        }
        Shot(fmt::format("picker_{}", shape.x));
        TapAndSettle("confirmBtn");
        WaitForRoom(SceneNameType::miniGame);
        EXPECT_EQ(UI_SeleMiniGame::nowSeleFairyType(), c1);
    }
}

TEST_F(MiniGameJourney, PickerFramesTheFairyWhoPlaysHoweverFastTheArrowsAreTapped)
{
    Play(Records::TutorialDone({a1, a2, a3, b1, c1}));
    TapAndSettle("miniGameBtn");
    Shot("cards");
    TapAndSettle("jumpCard");
    // Gives the fairy whose card lies within 0.01 of the frame, or none while the cards are
    // between two places.
    const auto framed = [] {
        for (const Ref<SF_CardItem>& card : FindAllInScene<SF_CardItem>()) {
            if (Distance(card->object().Position(), Player::Find("sele")->Position()) < 0.01f)
                return card->fairyType;
        }
        return none;
    };
    // Each move goes on from the last: left from a1 stays at a1, four to the right reach c1, one
    // more stays there, four to the left return to a1, and three to the right end at b1. The row
    // does not wrap round.
    const std::tuple<const char*, int, FairyType> moves[] = {
        {"lBtn", 1, a1}, {"rBtn", 4, c1}, {"rBtn", 1, c1}, {"lBtn", 4, a1}, {"rBtn", 3, b1}};
    for (const auto& [arrow, taps, expected] : moves) {
        for (int i = 0; i < taps; ++i)
            Tap(arrow);
        Wait(0.5f);
        EXPECT_EQ(framed(), expected) << arrow << " " << taps;
    }
    Shot("picker");
    const auto card = [](FairyType type) {
        for (const Ref<SF_CardItem>& card : FindAllInScene<SF_CardItem>()) {
            if (card->fairyType == type)
                return Ref<Object>(&card->object());
        }
        return Ref<Object>();
    };
    // The second b1 taps the fairy already in the frame, which must stay there.
    for (const FairyType tapped : {c1, b1, b1}) {
        Tap(card(tapped));
        Wait(0.5f);
        EXPECT_EQ(framed(), tapped) << "a fairy tapped is framed";
    }

    TapAndSettle("confirmBtn");
    Tap("closeBtn");
    EXPECT_TRUE(Player::Find("sele")) << "nothing answers while she cheers";
    WaitForRoom(SceneNameType::miniGame);
    EXPECT_EQ(UI_SeleMiniGame::nowSeleFairyType(), b1);
    EXPECT_FALSE(Player::Find("getCoinRecBtn"));
    LeaveAndExpectPeace();
    EXPECT_TRUE(Player::Find("getCoinRecBtn"));
}

TEST_F(MiniGameJourney, TapsAnywhereNeverStrandAGame)
{
    Play(Records::AllOpen({a1, a3}));
    // A fixed seed, so that a failing run can be repeated with the same taps. The dice roll on
    // from card to card, which gives each game its own sequence.
    std::mt19937 dice(7);
    for (const std::string_view card : {"jumpCard", "catchCard", "searchCard"}) {
        SCOPED_TRACE(card);
        Open(card);
        const Rect back = *player->RectOf(Player::Find("backBtn"));
        for (int tap = 0; tap < 400; ++tap) {
            const Vec2 at(std::uniform_real_distribution<float>(0, 1920)(dice),
                          std::uniform_real_distribution<float>(0, 1080)(dice));
            // A tap on the back button would leave the game early, so such places are passed over.
            if (!back.Contains(at))
                player->Tap(at);
            Wait(std::uniform_real_distribution<float>(0, 0.4f)(dice));
        }
        Shot(fmt::format("random_{}", card));
        EXPECT_TRUE(FindInScene<IMiniGame>());
        EXPECT_LE(LoopsPlaying(), 2);
        LeaveAndExpectPeace();
    }
}

// The sign at the dark edge leads to the picker without the cards. With no fairy to choose, the
// arrows must do no harm and no confirm button may show.
TEST_F(MiniGameJourney, PickerWithoutFairiesCanOnlyBeClosed)
{
    Play(Records::TutorialDone({}));
    TapDarkEdge();
    TapAndSettle("lBtn");
    TapAndSettle("rBtn");
    EXPECT_FALSE(Player::Find("confirmBtn"));
    TapAndSettle("closeBtn");
    EXPECT_TRUE(GameUI::Instance().uiIns_List.empty());
    // Closing the picker reached from the cards leaves none; reached from the sign, the type reads
    // a1 although the record has no fairies.
    EXPECT_EQ(UI_SeleMiniGame::nowSeleFairyType(), a1);
}

} // namespace
} // namespace dewdrop
