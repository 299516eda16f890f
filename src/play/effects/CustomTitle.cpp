/*
 * Listens to the `Vessel` beside it and passes on only goods whose tag text equals its own, as
 * true on entry and false on removal.
 */
#include "play/effects/CustomTitle.h"

#include "play/holders/Vessel.h"
#include "play/items/Goods.h"

namespace dewdrop {

DEW_REGISTER(CustomTitle)
DEW_REGISTER(CustomTitleTarget)

void CustomTitleTarget::Begin()
{
    const auto report = [this](bool isIn) {
        return [this, isIn](Ref<Goods> item) {
            const Ref<CustomTitle> tag = item ? item->Get<CustomTitle>() : nullptr;
            if (tag && tag->thisTitle == thisTitle)
                isTitleIn(isIn);
        };
    };
    // A `Vessel` is required on the same object.
    const Ref<Vessel> holder = Get<Vessel>();
    holder->onChildAdded.Add(this, report(true));
    holder->onChildRemoved.Add(this, report(false));
}

} // namespace dewdrop
