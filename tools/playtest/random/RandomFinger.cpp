/*
 * Runs a finger as a small state machine, one step a frame. Press picks a point, puts the finger
 * down and may set up a first tug; Finish then waits out the pause, walks the legs of the drag one
 * after another, and lifts or cancels. The same pause counts the hold while the finger is down and
 * the rest while it is up.
 */
#include "playtest/random/RandomFinger.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "play/items/Goods.h"

namespace dewdrop {

namespace {

constexpr float kPressAgainChance = 0.3f;
constexpr float kLongPressChance = 0.05f;
constexpr float kToHolderChance = 0.8f;
/// Long enough for a carried item to scroll the view through a whole room.
constexpr int kLongestLegFrames = 600;

Rect WholeScreen()
{
    return {Vec2(0), ScreenSize()};
}

} // namespace

void RandomFinger::Advance(const Manner& manner)
{
    if (!isDown && pause <= 0)
        Press(manner);
    else
        Finish(manner);
}

void RandomFinger::Finish(const Manner& manner)
{
    // The count runs down first, so that a raised finger's rest passes too. A pause of 3 takes up
    // three calls, and the fourth goes on.
    if (--pause >= 0 || !isDown)
        return;
    if (!leg && legsLeft-- > 0)
        leg = ChooseLeg();
    if (leg) {
        if (!Walk(*leg)) {
            pause = leg->destination ? dice.Between(2, 30) : dice.Between(0, 2);
            leg.reset();
        }
        return;
    }
    if (dice.Chance(manner.cancelChance))
        player.Cancel(id);
    else
        player.Up(id);
    isDown = false;
    pause = dice.Between(0, manner.rest);
}

void RandomFinger::Lift()
{
    if (std::exchange(isDown, false))
        player.Up(id);
}

void RandomFinger::Press(const Manner& manner)
{
    // A kept target is pressed at its old point, without a new look at where it is.
    if (!dice.Chance(manner.aim))
        target.reset();
    else if (!target || !dice.Chance(kPressAgainChance))
        target = curiosity.ChooseTarget(player);
    at = target ? target->point : dice.In(WholeScreen());
    player.Down(at, id);
    isDown = true;
    pause = dice.Chance(kLongPressChance) ? dice.Between(20, 120) : dice.Between(0, 4);

    leg.reset();
    held = {};
    legsLeft = 0;
    if (!dice.Chance(!target ? 0.35f : target->drags ? 0.65f : 0.05f))
        return;
    // Some things only come loose, or make their item, after a first tug.
    const float reach = WholeScreen().max.y / 5;
    // On a screen 1080 high the reach is 216 pixels, walked at 21.6 to 108 a frame.
    leg = Leg{.point = at + dice.In({{-reach, -reach}, {reach, reach / 3}}),
              .pace = dice.Between(reach / 10, reach / 2),
              .framesLeft = kLongestLegFrames};
    legsLeft = dice.Chance(0.8f) ? 1 : dice.Between(0, 8);
}

RandomFinger::Leg RandomFinger::ChooseLeg()
{
    const Rect screen = WholeScreen();
    // A mouse can be dragged out of the window.
    const Vec2 margin = screen.max / 20.0f;
    Leg next{.point = dice.In({-margin, screen.max + margin}),
             .pace = screen.max.y / dice.Between(8.0f, 70.0f),
             .framesLeft = kLongestLegFrames};
    // Looked up anew for each leg, since the tug before it may have brought an item loose.
    held = HeldItem();
    if (held && dice.Chance(kToHolderChance)) {
        next.destination = curiosity.ChooseDestination(player, *held);
        next.point = dice.In({{-margin.y / 2, -margin.y}, {margin.y / 2, margin.y / 4}});
    }
    return next;
}

bool RandomFinger::Walk(Leg& walked)
{
    Vec2 goal = walked.point;
    bool isInView = true;
    if (walked.destination) {
        if (!held || held->FingerID != id)
            return false;
        // The difference of two screen points turns the offset into pixels and drops the camera's
        // position.
        const Vec2 grip = player.ToScreen(held->offset) - player.ToScreen(Vec2(0));
        const Vec2 wanted = player.PointOn(walked.destination) - grip + walked.point;
        // At a side of the screen the item scrolls the view until its destination comes into it.
        goal = glm::clamp(wanted, Vec2(0), WholeScreen().max);
        // A goal cut off at the side is not the destination, so reaching it does not end the leg.
        // Only x counts: a goal cut off in y is final.
        isInView = goal.x == wanted.x;
    }
    const float distance = Distance(at, goal);
    // Skips a move to the same spot, and with it a division by zero.
    if (distance > 0) {
        at = distance > walked.pace ? Lerp(at, goal, walked.pace / distance) : goal;
        player.Move(at, id);
    }
    return --walked.framesLeft > 0 && !(isInView && at == goal);
}

Ref<Goods> RandomFinger::HeldItem() const
{
    const auto items = FindAllInScene<Goods>();
    const auto found =
        std::ranges::find(items, id, [](const auto& item) { return item->FingerID; });
    return found == items.end() ? nullptr : *found;
}

} // namespace dewdrop
