#pragma once

#include "play/holders/Vessel.h"

namespace dewdrop {

/// A seat for one item. A character sits on it with its legs bent.
class Chair : public Vessel {
public:
    DEW_COMPONENT(Vessel)

    Chair();

    void Begin() override;
    virtual void CharacterSitDown(Ref<Goods> inGoods, bool isSitDown);
};

} // namespace dewdrop
