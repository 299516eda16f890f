/*
 * Runs frames until the tutorial's hand shows what to do, then plays it through the Player: a tap
 * where its particles emit, or a drag if it vanishes first.
 */
#include "playtest/CopyHand.h"

#include "fairies/tutorial/HintHand.h"
#include "platform/particles/ParticleSystem.h"

namespace dewdrop {

HandLesson CopyHand(Player& player, float patienceSeconds, const std::function<bool()>& isOver)
{
    const Rect screen{Vec2(0), player.GetHost().ScreenSize()};
    std::optional<Vec2> first, last;
    for (float waited = 0; waited < patienceSeconds && !isOver(); waited += DeltaTime()) {
        player.Step();
        const Ref<HintHand> hand = FindInScene<HintHand>();
        // Seen before and now gone: the hand has finished its drag, from first to last.
        if (!hand && first) {
            player.Drag(*first, *last);
            return HandLesson::copied;
        }
        if (!hand)
            continue;
        last = player.ToScreen(hand->object().Position());
        first = first.value_or(*last);
        if (!screen.Contains(*last))
            return HandLesson::offScreen;
        if (hand->GetInChildren<ParticleSystem>()->IsEmitting()) {
            player.Tap(*last);
            player.Wait(0.3f);
            return HandLesson::copied;
        }
    }
    return HandLesson::neverShown;
}

} // namespace dewdrop
