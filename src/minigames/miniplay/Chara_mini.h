#pragma once

#include "minigames/miniplay/MiniPiece.h"
#include "play/bodyparts/CharaMouthVessel.h"

namespace dewdrop {

/// A figure of a miniature play set. Its body parts are its direct children; nothing poses it.
class Chara_mini final : public MiniPiece<Goods>, public ICharaVesselPar {
public:
    DEW_COMPONENT(MiniPiece<Goods>)

    Chara_mini();

    const CharaVesselMap& ChildCharaVesselDic() override;
    Object& This_Tran() const override { return object(); }

private:
    CharaVesselMap _childCharaVesselDic;
};

/// A miniature's mouth. Figures stand close together, so it takes only what really covers it.
class CharaMiniMouthVessel final : public CharaMouthVessel {
public:
    DEW_COMPONENT(CharaMouthVessel)

    bool CanInVessel(Ref<Goods> item) override;
};

} // namespace dewdrop
