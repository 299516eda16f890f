#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class Text;

/// A plain display of the saved coins, without the flying coins of `CT_CoinPanel`.
class Ju_CoinPanel final : public Component {
public:
    DEW_COMPONENT(Component)

    void UpdateCoin();
    void CollectACoin();

    void Begin() override;

    Ref<Object> coinEndPoint;
    int getCoinNum = 0;

private:
    Ref<Text> coinText;
};

} // namespace dewdrop
