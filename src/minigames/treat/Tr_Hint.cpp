/*
 * Rings the places that still need the current tool, and moves a pointing hand once that tool has
 * lain idle for over a second. LateTick fetches the tool and its goals afresh each time, so no one
 * has to report a change of step. What lasts between frames is idleSeconds, which also serves
 * Point as the clock of the gesture.
 */
#include "minigames/treat/Tr_Hint.h"

#include "minigames/treat/Tr_Tool.h"
#include "platform/render/SpriteRenderer.h"

namespace dewdrop {

namespace {

constexpr float kPatienceSeconds = 1;
constexpr float kGestureSeconds = 2.2f;
// Shares of the gesture: the hand fades in on the tool, glides, and fades out on the goal.
constexpr float kFadeShare = 0.1f;
constexpr float kRestShare = 0.22f;

} // namespace

DEW_REGISTER(Tr_Hint)

void Tr_Hint::LateTick()
{
    const Ref<Tr_Tool> tool = GetInParent<TreatArmLegCtrl>()->GetInChildren<Tr_Tool>();
    const std::vector<Vec2> goals = tool && tool->canTouch ? tool->Goals() : std::vector<Vec2>();
    RingGoals(goals);

    // Without a tool the goals are empty, so the test ends before the tool is read.
    idleSeconds = goals.empty() || tool->touchOn ? 0 : idleSeconds + DeltaTime();
    pointer->SetActive(idleSeconds > kPatienceSeconds);
    if (pointer->ActiveSelf())
        Point(tool->object().Position(), goals.front());
}

void Tr_Hint::RingGoals(const std::vector<Vec2>& goals) const
{
    // Rings beyond the number of goals are hidden; goals beyond the number of rings get none.
    auto goal = goals.begin();
    for (const Ref<Object>& ring : rings->Children()) {
        ring->SetActive(goal != goals.end());
        if (goal != goals.end())
            ring->SetPosition(*goal++);
    }
}

void Tr_Hint::Point(Vec2 from, Vec2 to) const
{
    // After 2.1 idle seconds the share is (2.1 - 1) / 2.2 = 0.5: halfway there, at full alpha. At
    // a share of 0.05 the hand still rests on the tool, at alpha 0.5.
    const float share = std::fmod((idleSeconds - kPatienceSeconds) / kGestureSeconds, 1.0f);
    pointer->SetPosition(glm::mix(from, to, glm::smoothstep(kRestShare, 1 - kRestShare, share)));
    pointer->Get<SpriteRenderer>()->color.a = Clamp01(std::min(share, 1 - share) / kFadeShare);
}

} // namespace dewdrop
