/*
 * Subscribes `DontDestory::PlayClickSound` to the click event of the button that `Get` finds.
 */
#include "foundation/panels/ClickSound.h"

#include "foundation/rooms/DontDestory.h"
#include "platform/ui/Button.h"

namespace dewdrop {

DEW_REGISTER(ClickSound)

void ClickSound::Prepare()
{
    Get<Button>()->onClick.Add(this, &DontDestory::PlayClickSound);
}

} // namespace dewdrop
