/*
 * Dresses and animates the fairy held in UI_SeleMiniGame::nowSeleFairyType. That choice is read
 * again at each animation, to match the face, so it must stay the same while the game runs.
 */
#include "minigames/room/PlayingFairy.h"

#include "fairies/pet/FairyCtrl.h"
#include "foundation/tools/MyExtension.h"
#include "minigames/room/UI_SeleMiniGame.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace dewdrop {

DEW_REGISTER(PlayingFairy)

void PlayingFairy::Begin()
{
    FairyCtrl::ChangeSlot(UI_SeleMiniGame::nowSeleFairyType(), skGra);
    FairyCtrl::WearDefaultClothes(UI_SeleMiniGame::nowSeleFairyType(), skGra);
}

void PlayingFairy::ShowOutcome(bool isWin)
{
    // Looped on track 0, so it goes on until another Play replaces it.
    Play(isWin ? "kaixin" : "nanguo", true);
}

void PlayingFairy::Play(std::string_view animation, bool loop)
{
    skGra->SetAnimation(0, animation, loop);
    FairyCtrl::MatchFaceSoon(this, UI_SeleMiniGame::nowSeleFairyType(), skGra, animation);
}

void PlayingFairy::Face(bool left)
{
    // The drawing faces left at a scale of 1, and -1 mirrors it to the right.
    MyExtension::SetLocalScaleX(skGra, left ? 1 : -1);
}

} // namespace dewdrop
