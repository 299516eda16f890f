#pragma once

#include "foundation/config/ConfigModels.h"
#include "platform/scene/Component.h"

namespace dewdrop {

struct PointerEvent;

/// The coin lock over an egg in the cabin. It shows a price, but a tap gives the egg for nothing.
class FC_LockPanel final : public Component {
public:
    DEW_COMPONENT(Component)

    void InitLock(const FairyCombinConfigModel& row);

private:
    void OnUIHandleClick(const PointerEvent& event);
    void CoinBtnClick();
    /// Needs no lock, as the cabin has closed by the time that a far-off request is met.
    static void ToCreatEgg(FairyType type);

    FairyType fairyType = FairyType::none;
};

} // namespace dewdrop
