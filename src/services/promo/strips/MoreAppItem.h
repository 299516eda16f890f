#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "services/promo/strips/RetryWait.h"

namespace dewdrop {

class Image;

/// One icon of `MoreApp`. It stays hidden until its picture has come, and keeps asking until then,
/// less often after each failure.
class MoreAppItem final : public Component {
public:
    DEW_COMPONENT(Component)

    static constexpr float ICON_SIZE = 215;

    struct Data {
        std::string iconUrl;
        std::string link;
        int itemIndex = 0; ///< For the analytics event.
        float tilt = 0;
        Sprite badge;
        /// In a scrolling list the icon waits until it comes within `viewportSize` and one cell of
        /// this object's place.
        Ref<Object> viewport;
        float viewportSize = 0;

        bool operator==(const Data&) const = default;
    };

    void LoadData(Data newData);

    void Activate() override;

private:
    Routine LoadIcon();
    bool IsOutOfReach() const;
    void ShowIcon(const Sprite& icon);
    void BtnClickHandle();

    std::optional<Data> itemData;
    bool ifIconLoaded = false;
    RoutineHandle IconRoutine;
    RetryWait retry;
    double retryAt = 0; ///< The game time before which it does not ask again.
};

} // namespace dewdrop
