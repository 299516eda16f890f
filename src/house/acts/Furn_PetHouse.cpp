/*
 * Plays one of four games with the pet, drawn before the fairy comes. Begin makes the first draw
 * and Rest the next, and a draw also moves `actPoint` to where that game is played. DoAction just
 * returns the routine that fits the stored choice.
 */
#include "house/acts/Furn_PetHouse.h"

#include "fairies/pet/Fairy.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/tools/MyExtension.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace dewdrop {
namespace {

// Has to match the number of `Game` values, as the draw, from 0 to 3, is cast straight to one.
constexpr int kGameCount = 4;
constexpr float kFrolicSeconds = 5;
/// How long the fairy takes to hold out the treat.
constexpr float kOfferSeconds = 1;

} // namespace

DEW_REGISTER(Furn_PetHouse)

void Furn_PetHouse::Begin()
{
    Base::Begin();
    // Must be read before the first draw, which writes this position back to `actPoint`.
    feedLocalPos = actPoint->LocalPosition();
    RandomActIndex();
}

void Furn_PetHouse::RandomActIndex()
{
    actIndex = static_cast<Game>(Random::Range(0, kGameCount));
    // Undoes the shift that an earlier Cheer or Jump has left.
    actPoint->SetLocalPosition(feedLocalPos);
    if (actIndex == Game::Cheer || actIndex == Game::Jump)
        MyExtension::SetLocalPosX(actPoint, jumpLocalPosX);
}

Routine Furn_PetHouse::DoAction(Ref<Fairy> fairy)
{
    switch (actIndex) {
    case Game::Cheer:
        return Frolic(fairy, "kaixin",
                      AudioManager::RandomSoundType({SoundType::kaixin1, SoundType::kaixin2}));
    case Game::Jump: return Frolic(fairy, "tiao", SoundType::jumpWithPet);
    case Game::Stroke: return Frolic(fairy, "fumo", SoundType::touchPet);
    case Game::Feed: break;
    }
    return feedAnim(fairy);
}

Routine Furn_PetHouse::Frolic(Ref<Fairy> fairy, std::string_view animation, SoundType sound)
{
    PlaySound(sound);
    fairy->PlayAnimation(animation, true);
    petSkAnim->SetAnimation(0, "kaixin", true);
    co_await Seconds(kFrolicSeconds);
}

Routine Furn_PetHouse::feedAnim(Ref<Fairy> fairy)
{
    PlaySound(SoundType::feedPet);
    fairy->PlayAnimation("wei", false);
    fairy->AddAnimation("moren", true);
    co_await Seconds(kOfferSeconds);
    // The pet starts to eat one second into her offer, and from here the animations set the
    // length.
    co_await Played(petSkAnim->SetAnimation(0, "chi", false));
    petSkAnim->SetAnimation(0, "kaixin", true);
    co_await Played(fairy->PlayAnimation("kaixin", false));
}

void Furn_PetHouse::Rest(Ref<Goods> /*outGoods*/)
{
    petSkAnim->SetAnimation(0, kRestAnimation, true);
    RandomActIndex();
}

} // namespace dewdrop
