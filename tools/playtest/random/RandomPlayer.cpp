/*
 * Plays the game in spells, each one kind of behaviour picked by PlaySpell. Explore, Romp and
 * Watch go through Touch, which moves every finger and then steps the game by a frame, over and
 * over. Fingers may stay down from one spell to the next; Travel and FollowHand therefore finish
 * all gestures first, while Leave lifts just the finger that it needs. GoToTitle and Mash stand
 * apart from the spells.
 */
#include "playtest/random/RandomPlayer.h"

#include "fairies/tutorial/NoobGuideProgress.h"
#include "platform/render/Camera.h"
#include "playtest/CopyHand.h"
#include "playtest/Look.h"

namespace dewdrop {

namespace {

constexpr RandomFinger::Manner kCalm{.aim = 0.95f, .rest = 30, .cancelChance = 0.02f};
constexpr RandomFinger::Manner kEager{.aim = 0.85f, .rest = 12, .cancelChance = 0.08f};
constexpr RandomFinger::Manner kWild{.aim = 0.2f, .rest = 6, .cancelChance = 0.1f};

constexpr float kFollowHandChance = 0.5f;
constexpr float kHandPatienceSeconds = 8;
/// About half the length of the backyard.
constexpr int kMostPans = 12;
/// A pan that moves the view by less than this has met the end of the room.
constexpr float kShortestPan = 2;
/// The part of the screen in which a pan seldom meets a thing or the HUD.
constexpr Rect kPanBand{{0.15f, 0.15f}, {0.85f, 0.35f}};

float CameraX()
{
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->object().Position().x : 0;
}

} // namespace

RandomPlayer::RandomPlayer(Player& player, std::uint64_t seed) : player(player), dice(seed)
{
    // All fingers share the dice and the curiosity, so one seed drives them all, and what one
    // finger has tried grows duller for the others.
    for (int id = 0; id < kFingers; ++id)
        fingers.emplace_back(id, player, dice, curiosity);
}

void RandomPlayer::PlaySpell()
{
    struct Spell {
        std::string_view mood;
        float weight;
        void (*play)(RandomPlayer&);
    };
    // The weights add up to 31, so exploring comes up in about 10 of 31 draws and leaving in 1.
    static constexpr Spell kSpells[] = {
        {"exploring", 10, [](RandomPlayer& self) { self.Explore(); }},
        {"romping", 10, [](RandomPlayer& self) { self.Romp(); }},
        {"mashing", 2, [](RandomPlayer& self) { self.Touch(kFingers, kWild, 3); }},
        {"travelling", 7, [](RandomPlayer& self) { self.Travel(); }},
        {"watching", 1, [](RandomPlayer& self) { self.Watch(); }},
        {"leaving", 1, [](RandomPlayer& self) { self.Leave(); }}};

    const SceneNameType room = Look::Room();
    const bool isAtHome = room == SceneNameType::fairyRoom || room == SceneNameType::backyard;
    // The dice are rolled last, so nothing is drawn from them here in other rooms or after the
    // tutorial.
    if (isAtHome && !NoobGuideProgress::IsFinished() && dice.Chance(kFollowHandChance)) {
        mood = "following the hand";
        return FollowHand();
    }
    const Spell& spell = *dice.PickByWeight(kSpells);
    mood = spell.mood;
    spell.play(*this);
}

void RandomPlayer::Mash(float seconds, const std::function<bool()>& isOver)
{
    Touch(kFingers, kWild, seconds, isOver);
    LiftFingers();
}

void RandomPlayer::LiftFingers()
{
    for (RandomFinger& finger : fingers)
        finger.Lift();
    player.Step(3);
}

bool RandomPlayer::GoToTitle(float patienceSeconds)
{
    mood = "going to the title room";
    LiftFingers();
    const double deadline = GameTime() + patienceSeconds;
    // The time is checked between rounds only, so the last one may run past the deadline.
    while (!Look::IsAtTitle() && GameTime() < deadline) {
        if (const auto exit = curiosity.ChooseExit(player)) {
            player.Tap(exit->point);
            player.Wait(0.5f);
        } else {
            // An egg has to be hatched first, say, or a question answered.
            Touch(1, kCalm, 1, Look::IsAtTitle);
            LiftFingers();
        }
    }
    return Look::IsAtTitle();
}

void RandomPlayer::Touch(int fingerCount, const RandomFinger::Manner& manner, float seconds,
                         const std::function<bool()>& isOver)
{
    // Asks isOver before each frame, so a condition that already holds sends no touch at all.
    for (const double end = GameTime() + seconds; GameTime() < end && !isOver(); player.Step()) {
        for (int id = 0; id < kFingers; ++id) {
            // Fingers past the count only end what they began, so a count of 0 winds everything
            // down.
            if (id < fingerCount)
                fingers[id].Advance(manner);
            else
                fingers[id].Finish(manner);
        }
    }
}

void RandomPlayer::FinishGestures()
{
    // A drag of many legs can outlast the 15 seconds; LiftFingers then raises what is still down.
    Touch(0, kCalm, 15, [this] { return std::ranges::none_of(fingers, &RandomFinger::IsDown); });
    LiftFingers();
}

void RandomPlayer::Explore()
{
    Touch(1, kCalm, dice.Between(3.0f, 12.0f));
}

void RandomPlayer::Romp()
{
    const int fingerCount = dice.Between(2, kFingers);
    Touch(fingerCount, kEager, dice.Between(2.0f, 8.0f));
}

void RandomPlayer::Travel()
{
    FinishGestures();
    const Vec2 screen = player.GetHost().ScreenSize();
    if (dice.Chance(0.3f))
        player.Wheel(screen / 2.0f, dice.Between(-5.0f, 5.0f));
    for (int pans = dice.Chance(0.5f) ? dice.Between(2, kMostPans) : 1; pans > 0; --pans) {
        const float start = CameraX();
        const float y = dice.Between(kPanBand.min.y, kPanBand.max.y) * screen.y;
        const Vec2 left{kPanBand.min.x * screen.x, y}, right{kPanBand.max.x * screen.x, y};
        // With a positive heading the finger goes left, on a screen 1920 wide from x = 1632 to
        // 288.
        player.Drag(heading > 0 ? right : left, heading > 0 ? left : right, 0.4f);
        if (std::abs(CameraX() - start) < kShortestPan) {
            // The heading outlives this call, so the next trip sets off the other way.
            heading = -heading;
            return;
        }
    }
}

void RandomPlayer::Watch()
{
    Touch(0, kCalm, dice.Between(2.0f, 12.0f));
}

void RandomPlayer::Leave()
{
    // With a finger of its own, so that the others are caught in the midst of whatever they do.
    RandomFinger& spare = fingers.back();
    // The tap below uses the id of this same finger, so it must be up first.
    spare.Lift();
    if (const auto exit = curiosity.ChooseExit(player))
        player.Tap(exit->point, kFingers - 1);
}

void RandomPlayer::FollowHand()
{
    FinishGestures();
    for (int lessons = dice.Between(1, 6); lessons > 0; --lessons) {
        if (CopyHand(player, kHandPatienceSeconds, Look::IsAtTitle) != HandLesson::copied)
            return;
    }
}

} // namespace dewdrop
