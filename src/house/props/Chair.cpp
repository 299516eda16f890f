#include "house/props/Chair.h"

#include "play/bodyparts/CharaInterfaces.h"
#include "play/items/Goods.h"

namespace dewdrop {

DEW_REGISTER(Chair)

Chair::Chair()
{
    Mytitle = _MyTitleEnum::chair;
    maxCount = 1;
    pointCount = 1;
    onlyInclude = true;
}

void Chair::Begin()
{
    onChildAdded.Add(this, [this](Ref<Goods> item) { CharacterSitDown(item, true); });
    onChildRemoved.Add(this, [this](Ref<Goods> item) { CharacterSitDown(item, false); });
}

void Chair::CharacterSitDown(Ref<Goods> inGoods, bool isSitDown)
{
    const Ref<IChara> character = inGoods.As<IChara>();
    if (character && isSitDown)
        character->SitDown();
    else if (character)
        character->ResetLimbsRotate();
}

} // namespace dewdrop
