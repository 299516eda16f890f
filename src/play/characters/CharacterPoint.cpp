#include "play/characters/CharacterPoint.h"

#include "foundation/core/MyEvent.h"
#include "play/bodyparts/CharaInterfaces.h"
#include "play/characters/BanShi.h"
#include "play/characters/FitScroll.h"
#include "play/holders/Vessel.h"

namespace dewdrop {

DEW_REGISTER(CharacterPoint)
DEW_REGISTER(CharacterPoint_Default)
DEW_REGISTER(CharacterThroughDoorPoint)

void CharacterPoint_Default::Begin()
{
    MyEvent::Instance().LoadSceneDone.Add(this, &CharacterPoint_Default::CharaInScene);
}

void CharacterPoint_Default::CharaInScene(SceneNameType)
{
    // A character placed while this room is hidden would vanish into it, or land in another.
    const Ref<FitScroll> row = BanShi::Instance().FitScroll();
    const Ref<Object> waiting = row && object().ActiveInTree() ? row->Find(charaName) : nullptr;
    if (!waiting)
        return;
    waiting->Get<IChara>()->PutInScene(object().Position(), parentVessel);
    object().Destroy();
}

} // namespace dewdrop
