/*
 * Plays the game from one seed until enough touch events have gone by, and gathers the failures as
 * text. Run launches the app, puts the saved game in place and plays rounds; a round is a string
 * of spells with disturbances between them, then the way back to the title room, where growth is
 * measured. Meanwhile the player calls back after its frames and touches, which is where counting,
 * sampling and the input check happen. A check that throws unwinds to Run and ends the run, while
 * engine errors are only noted.
 */
#include "playtest/random/Soak.h"

#include "foundation/record/SaveReadInfo.h"
#include "platform/render/Screen.h"
#include "playtest/Look.h"
#include "playtest/Records.h"

#include <fmt/format.h>

namespace dewdrop {

namespace {

constexpr IVec2 kScreens[] = {{960, 720}, {1280, 720}, {1680, 720}};
constexpr float kClockJumpSeconds[] = {20, 600, 3600, 86'400, 30 * 86'400, 3650 * 86'400.0f};
/// How long a frame takes for a while: mostly 1/60 s, but also on a slow tablet and in a stall.
constexpr float kFrameSeconds[] = {1 / 60.0f, 1 / 60.0f, 1 / 60.0f, 1 / 30.0f, 1 / 30.0f, 0.5f};

constexpr int kFewestSpells = 10, kMostSpells = 60;
constexpr float kWayHomeSeconds = 180;
constexpr int kSampleEveryFrames = 40;
constexpr int kRehearseEveryFrames = 20;

// Draws once for each owned fairy and not at all for a fresh record, so the dice go on differently
// from one kind to another even with the same seed.
MyDataInfo RecordFor(SoakRecord kind, Dice& dice)
{
    if (kind == SoakRecord::fresh)
        return MyDataInfo::FirstRun();

    MyDataInfo record = kind == SoakRecord::complete ? Records::Complete() : Records::Halfway();
    record.coinNum = kind == SoakRecord::complete ? 5000 : 600;
    for (OwnedFairyDetail& fairy : record.ownedFairys) {
        if (dice.Chance(0.3f))
            fairy.parSceneType = SceneNameType::backyard;
    }
    return record;
}

} // namespace

Soak::Soak(Plan given, Reach& reach) : plan(std::move(given)), reach(reach), dice(plan.seed)
{
    options.paths.data = plan.folder;
}

std::vector<std::string> Soak::Run()
{
    try {
        Launch();
        // Done here and not in Launch, so that a restart does not put the starting record back.
        SaveReadInfo::Instance().CreateJson(RecordFor(plan.record, dice));
        // A run may go past its plan: the limit is only tested between spells and rounds, so the
        // last spell and the way home still add touches.
        while (touchEvents < plan.touchEvents) {
            PlayRound();
            if (plan.reportsRounds) {
                fmt::print(stderr, "{}: {} objects, {} kB\n", Place(), watchdog.objects,
                           watchdog.heapBytes >> 10);
            }
        }
        Quit();
    } catch (const std::runtime_error& breach) {
        Fail(breach.what());
    }
    return failures;
}

void Soak::Launch()
{
    options.seed = dice.Seed();
    options.size = dice.Pick(kScreens);
    player.emplace(options);
    // The child keeps a reference to the player, so it is made anew right after it.
    child.emplace(*player, dice.Seed());
    // A new life must not be compared with the readings of the one before, so every gauge starts
    // empty.
    watchdog = {};
    player->afterFrame = [this] { AfterFrame(); };
    player->onTouch = [this](const HostEvent& touch) {
        ++touchEvents;
        reach.Count(touch);
    };
    SetLogEnabled(false);
    player->Launch();
}

void Soak::Quit()
{
    Scene::Current().Shutdown();
    TakeErrors();
}

void Soak::Restart()
{
    ++reach.counts["restarts"];
    Quit();
    // Has to be read before Launch, which replaces the player and its host.
    options.now = player->GetHost().WallClock();
    Launch();
}

void Soak::PlayRound()
{
    const int spells = dice.Between(kFewestSpells, kMostSpells);
    // Spells count from 1, so 0 means no restart. One drawn for spell 40 does not happen either if
    // the touch events run out at spell 30.
    const int restartAt = dice.Chance(plan.restartChance) ? dice.Between(1, spells) : 0;
    for (int spell = 1; spell <= spells && touchEvents < plan.touchEvents; ++spell) {
        child->PlaySpell();
        Disturb();
        if (spell == restartAt)
            Restart();
    }

    // The order matters: CheckAtRest takes a held item for a breach, so the fingers go up and a
    // second passes first. Growth is read only after the way home, so that its readings all come
    // from the title room.
    child->LiftFingers();
    player->Wait(1);
    Watchdog::CheckAtRest();
    if (!child->GoToTitle(kWayHomeSeconds))
        throw std::runtime_error("the title room cannot be reached");
    ++reach.counts["returns to the title"];
    watchdog.CheckGrowth();
}

void Soak::Disturb()
{
    ScriptedHost& host = player->GetHost();
    host.frameSeconds = dice.Pick(kFrameSeconds);
    if (dice.Chance(0.06f)) {
        ++reach.counts["backgroundings"];
        player->Background();
    }
    if (dice.Chance(0.06f)) {
        ++reach.counts["clock jumps"];
        const float seconds = dice.Pick(kClockJumpSeconds);
        host.MoveClock(std::chrono::duration<double>(dice.Chance(0.5f) ? seconds : -seconds));
    }
}

void Soak::AfterFrame()
{
    ++frames;
    ++reach.frames;
    // Comes before the input check, which may throw, so that an engine error from the same frame
    // is still told.
    TakeErrors();
    watchdog.CheckInput();
    if (frames % kSampleEveryFrames == 0)
        reach.Sample(player->GetHost());
    // A picture takes the place of a rehearsal: with 3000 frames per picture, frames 20 and 40
    // rehearse, and frame 3000 draws.
    if (plan.framesPerPicture > 0 && frames % plan.framesPerPicture == 0) {
        ++reach.counts["pictures drawn"];
        DrawScreen();
        player->GetHost().PresentPicture();
    } else if (frames % kRehearseEveryFrames == 0) {
        RehearseScreen();
    }
}

void Soak::TakeErrors()
{
    for (const std::string& error : player->GetHost().Take(Happening::Error)) {
        if (errors.insert(error).second)
            Fail("engine error: " + error);
    }
}

void Soak::Fail(std::string_view why)
{
    failures.push_back(fmt::format("{}: {}", Place(), why));
    // The failure is already in the list, so the first picture is failure-1.png.
    player->Shot(plan.folder / fmt::format("failure-{}.png", failures.size()));
}

std::string Soak::Place() const
{
    std::string place = fmt::format("seed {}, {} record, frame {}, touch event {}, {} in {}",
                                    plan.seed, EnumName(plan.record), frames, touchEvents,
                                    child->Mood(), EnumName(Look::Room()));
    for (const UIPanelEnum panel : Look::Panels())
        place += fmt::format(" under {}", EnumName(panel));
    return place;
}

} // namespace dewdrop
