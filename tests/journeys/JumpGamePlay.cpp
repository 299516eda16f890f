/*
 * Finds the way up the tower from the positions of the stairs in view and taps towards the next
 * one. Hop measures the size of a jump afresh, picks a stair with StairsAbove and WayOn, and waits
 * until the jump is over. ClimbToTheTop repeats it and takes the revive after a fall, and
 * WinFromHome adds the way into the game and out again.
 */
#include "journeys/JumpGamePlay.h"

#include "platform/render/Camera.h"

namespace dewdrop::JumpGamePlay {

namespace {

constexpr float kHopSeconds = 0.65f;
// Revives count towards this too, so a climb that gets nowhere ends with false instead of running
// on.
constexpr int kMostHops = 400;

/// The stairs on screen that are one jump away, given the size of a jump.
std::vector<Vec2> StairsAbove(Vec2 from, Vec2 jump)
{
    std::vector<Vec2> found;
    for (const Ref<Object>& stair : Player::FindAll("Ju_Stair")) {
        // The sideways distance loses its sign, so one comparison serves both sides. For a jump of
        // (2, 3) a stair at (-2.4, 3.1) from the fairy is 0.41 off and within the limit of 1,
        // while one straight above at (0, 3) is 2 off and left out.
        const Vec2 at = stair->Position();
        const Vec2 step{std::abs(at.x - from.x), at.y - from.y};
        if (Distance(step, jump) < jump.x / 2 && Camera::Main()->WorldRect().Contains(at))
            found.push_back(at);
    }
    return found;
}

/// How many jumps can be seen to lead on from there.
int WayOn(Vec2 from, Vec2 jump)
{
    int longest = 0;
    // The recursion ends because matching stairs lie ever higher, given a jump that rises by more
    // than half its width, and those out of view do not count.
    for (const Vec2 stair : StairsAbove(from, jump))
        longest = std::max(longest, 1 + WayOn(stair, jump));
    return longest;
}

bool TapWhenSeen(Player& player, std::string_view word)
{
    if (!player.WaitUntil([word] { return static_cast<bool>(Player::Find(word)); }))
        return false;
    player.Wait(0.5f);
    player.Tap(player.PointOn(Player::Find(word)));
    return true;
}

} // namespace

void Hop(Player& player, bool intoGap)
{
    // The lowest stair is always one jump from the starting stone.
    const Vec2 jump = glm::abs(Player::Find("Ju_Stair")->Position() -
                               Player::Find("scrollBg")->Find("start")->Position());
    const Vec2 fairy = Player::Find("Ju_Player")->Position();
    const std::vector<Vec2> stairs = StairsAbove(fairy, jump);
    // At a fork the stair with the longest visible way on wins, which avoids dead ends. With no
    // stair in reach she aims up and to the right.
    Vec2 aim = stairs.empty() ? fairy + jump : std::ranges::max(stairs, {}, [jump](Vec2 stair) {
        return WayOn(stair, jump);
    });
    // Mirrors the aim about the fairy: from x = 1 an aim of 3 becomes -1.
    if (intoGap)
        aim.x = 2 * fairy.x - aim.x;
    player.Tap(player.ToScreen({Lerp(fairy.x, aim.x, 0.5f), aim.y}));
    player.Wait(kHopSeconds);
}

bool ClimbToTheTop(Player& player)
{
    for (int hop = 0; hop < kMostHops; ++hop) {
        if (Player::Find("winPanel"))
            return true;
        if (Player::Find("failPanel")) {
            TapWhenSeen(player, "doubleBtn");
            player.Wait(kHopSeconds);
        } else {
            Hop(player);
        }
    }
    return false;
}

bool WinFromHome(Player& player)
{
    for (const std::string_view word : {"miniGameBtn", "jumpCard", "confirmBtn"}) {
        if (!TapWhenSeen(player, word))
            return false;
    }
    if (!player.WaitUntil([] { return static_cast<bool>(Player::Find("Ju_Stair")); }))
        return false;
    player.Wait(1);
    // Taken before the climb so that the last wait can see this very game go: the reference tests
    // false once the object is gone.
    const Ref<Object> game = Player::Find("JumpGameCtrl");
    return ClimbToTheTop(player) && TapWhenSeen(player, "acceptText") &&
           player.WaitUntil([game] { return !game; });
}

} // namespace dewdrop::JumpGamePlay
