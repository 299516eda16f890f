#pragma once

#include "platform/scene/Component.h"
#include "play/holders/MyTitleEnum.h"

namespace dewdrop {

class CharaVessel;
class Goods;
class Vessel;

/// Body parts by their kind.
using CharaVesselMap = OrderedMap<_MyTitleEnum, std::vector<Ref<CharaVessel>>>;

/// A full-size character, as holders and start points drive it.
class IChara {
public:
    virtual ~IChara() = default;

    virtual void SitDown() = 0;
    virtual void ResetLimbsRotate() = 0;
    /// Takes it off the shelf and drops it at a world point, or into `parentVessel`.
    virtual void PutInScene(Vec3 targetPosW, Ref<Vessel> parentVessel) = 0;
    /// Puts it back on the character shelf.
    virtual void PutInBanShi() = 0;
    /// The room that it needs from side to side.
    virtual float LayoutWidth() const = 0;
};

/// Something with a place in the scene.
class ITf {
public:
    virtual ~ITf() = default;

    virtual Object& This_Tran() const = 0;
};

/// An owner of body parts.
class ICharaVesselPar : public ITf {
public:
    virtual const CharaVesselMap& ChildCharaVesselDic() = 0;
};

/// A mouth, which can also be given a drink from a cup.
class ICharaMouseVessel {
public:
    virtual ~ICharaMouseVessel() = default;

    virtual void EatFood(Ref<Goods> eatFood) = 0;
};

/// A holder that changes the look or pose of a character, and so has to hear of room switches.
class ICharaVessel_LoadScene {
public:
    virtual ~ICharaVessel_LoadScene() = default;

    /// The character is about to wait on the shelf while its room is hidden.
    virtual void BackBan(Ref<Goods> chara) = 0;
    /// It has been put back.
    virtual void BackScene(Ref<Goods> chara) = 0;
};

} // namespace dewdrop
