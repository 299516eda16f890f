// The longest frame at each moment when something is loaded or built. The limit is 50 ms.

#include "TimedGame.h"
#include "foundation/panels/GameUI.h"
#include "foundation/record/SaveReadInfo.h"
#include "house/furniture/Furn_Wardrobe.h"
#include "minigames/room/MiniGameRoom.h"
#include "platform/video/VideoPlayer.h"

namespace dewdrop {
namespace {

/// The limit is 1 s, of which starting the process and opening its window need some.
void LaunchToTheLogosFirstFrame(benchmark::State& state)
{
    for ([[maybe_unused]] auto pass : state) {
        std::optional<TimedGame> game;
        state.SetIterationTime(SecondsOf([&] {
            game.emplace().GetPlayer().Launch();
            game->StepUntil([] {
                const auto logo = FindInScene<VideoPlayer>();
                return logo && logo->color == kWhite;
            });
        }));
    }
}
BENCHMARK(LaunchToTheLogosFirstFrame)->Apply(Once);

void LongestFrameOfARoomSwitch(benchmark::State& state, SceneNameType room)
{
    for ([[maybe_unused]] auto pass : state) {
        TimedGame game;
        game.OpenTitle(Records::Complete(room));
        game.TakeFrames();
        game.Enter(room);
        game.Wait(1);
        state.SetIterationTime(game.TakeLongestFrame());
    }
}
BENCHMARK_CAPTURE(LongestFrameOfARoomSwitch, fairyRoom, SceneNameType::fairyRoom)->Apply(Once);
BENCHMARK_CAPTURE(LongestFrameOfARoomSwitch, backyard, SceneNameType::backyard)->Apply(Once);

/// Times what `happen` does in the full fairy room.
void TimeInTheFairyRoom(
    benchmark::State& state, const std::function<void(TimedGame&)>& happen,
    const std::function<void(MyDataInfo&)>& change = [](MyDataInfo&) {})
{
    for ([[maybe_unused]] auto pass : state) {
        TimedGame game;
        MyDataInfo record = Records::Complete();
        change(record);
        game.OpenTitle(std::move(record));
        game.Enter(SceneNameType::fairyRoom);
        game.Wait(1);
        game.TakeFrames();
        happen(game);
        state.SetIterationTime(game.TakeLongestFrame());
    }
}

void LongestFrameOfOpening(benchmark::State& state, UIPanelEnum panel)
{
    TimeInTheFairyRoom(state, [panel](TimedGame& game) {
        game.Do([panel] { GameUI::Instance().ShowUI(panel, {.fairyType = FairyType::a1}); });
        game.Wait(1.5f);
    });
}
using enum UIPanelEnum;
BENCHMARK_CAPTURE(LongestFrameOfOpening, cabin, UI_FairyCabin)->Apply(Once);
BENCHMARK_CAPTURE(LongestFrameOfOpening, dressUp, UI_DressUpPanel)->Apply(Once);
BENCHMARK_CAPTURE(LongestFrameOfOpening, games, UI_SeleMiniGame)->Apply(Once);
BENCHMARK_CAPTURE(LongestFrameOfOpening, fairyPicker, UI_MiniGameSeleFairyPanel)->Apply(Once);
BENCHMARK_CAPTURE(LongestFrameOfOpening, seedStore, UI_SeedStore)->Apply(Once);

/// A tap on the HUD's food button, which slides the food panel in.
void LongestFrameOfOpeningTheFoodPanel(benchmark::State& state)
{
    TimeInTheFairyRoom(state, [](TimedGame& game) {
        Player& player = game.GetPlayer();
        player.Down(player.PointOn(Player::Find("foodPanelBtn")));
        game.Wait(0.1f);
        player.Up();
        game.Wait(1.5f);
    });
}
BENCHMARK(LongestFrameOfOpeningTheFoodPanel)->Apply(Once);

/// A tap on the wardrobe, whose doors close before the dress-up panel opens. The camera is taken
/// there first, and that is not timed.
void LongestFrameOfAWardrobeVisit(benchmark::State& state)
{
    TimeInTheFairyRoom(state, [](TimedGame& game) {
        const Ref<Furn_Wardrobe> wardrobe = FindInScene<Furn_Wardrobe>();
        if (!wardrobe)
            throw std::runtime_error("the fairy room has no wardrobe");
        game.Do([&] { Player::PutCamera(wardrobe->object().Position().x); });
        game.Wait(1);
        game.TakeFrames();
        Player& player = game.GetPlayer();
        player.Down(player.PointOn(wardrobe));
        game.Wait(0.1f);
        player.Up();
        game.StepUntil([] { return Player::Find("uiDressUpPanel") != nullptr; });
        game.Wait(1.5f);
    });
}
BENCHMARK(LongestFrameOfAWardrobeVisit)->Apply(Once);

void LongestFrameOfAHatching(benchmark::State& state)
{
    const auto hatch = [](TimedGame& game) {
        Player& player = game.GetPlayer();
        const auto tap = [&](const Ref<Object>& target) {
            player.Down(player.PointOn(target));
            game.Wait(0.1f);
            player.Up();
            game.Wait(0.4f);
        };
        for (int taps = 0; taps < 100 && !Player::Find("HatchEggCtrl"); ++taps) {
            // Whoever stands before the egg walks on sooner or later. A tap that lands on one who
            // wishes for a game opens the games' panel, which is closed as a child would.
            if (const Ref<Object> close = Player::Find("closeBtn"))
                tap(close);
            tap(Player::Find("FairyEgg"));
        }
        game.StepUntil([] { return SavedRecord().ownedFairys.back().isGrowUp; });
        game.Wait(5);
    };
    TimeInTheFairyRoom(state, hatch,
                       [](MyDataInfo& record) { record.ownedFairys.back().isGrowUp = false; });
}
BENCHMARK(LongestFrameOfAHatching)->Apply(Once);

void LongestFrameOfStarting(benchmark::State& state, MiniGameRoom::MiniGameType type)
{
    TimeInTheFairyRoom(state, [type](TimedGame& game) {
        game.Do([type] { MiniGameRoom::EnterMiniGame(type); });
        game.Wait(8);
    });
}
using enum MiniGameRoom::MiniGameType;
BENCHMARK_CAPTURE(LongestFrameOfStarting, jump, jumpGame)->Apply(Once);
BENCHMARK_CAPTURE(LongestFrameOfStarting, paint, paintGame)->Apply(Once);
BENCHMARK_CAPTURE(LongestFrameOfStarting, catch, catchThingGame)->Apply(Once);
BENCHMARK_CAPTURE(LongestFrameOfStarting, search, searchThingGame)->Apply(Once);

/// Turning the fullest record into its text: all of a save but the disk. The limit is 5 ms.
void SaveBeforeItsSync(benchmark::State& state)
{
    TimedGame game;
    const MyDataInfo record = Records::Complete();
    for ([[maybe_unused]] auto pass : state)
        benchmark::DoNotOptimize(record.ToJson().Dump());
}
BENCHMARK(SaveBeforeItsSync)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dewdrop
