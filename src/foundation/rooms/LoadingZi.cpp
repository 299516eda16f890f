/*
 * Puts one of the captions, picked at random, on the sprite at activation.
 */
#include "foundation/rooms/LoadingZi.h"

#include "platform/render/SpriteRenderer.h"

namespace dewdrop {

DEW_REGISTER(LoadingZi)

void LoadingZi::Activate()
{
    Get<SpriteRenderer>()->sprite = Random::Pick(hint_en);
}

} // namespace dewdrop
