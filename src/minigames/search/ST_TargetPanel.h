#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class Image;
class ST_StuffItem;

/// Shows the picture to look for, and how many of the level's have been found.
class ST_TargetPanel final : public Component {
public:
    DEW_COMPONENT(Component)

    void InItSearchTar(std::vector<Ref<ST_StuffItem>> targets);
    /// Empty once all have been found.
    Ref<ST_StuffItem> GetNowSearchingStuff() const;
    /// Ticks the target off, and goes on to the next after a moment.
    void FinishedASearch(Ref<ST_StuffItem> found);

    void Prepare() override;

private:
    void ShowTarget();

    std::vector<Ref<ST_StuffItem>> stuffItems;
    Ref<Image> preImage, progress;
    Ref<Object> checkTf;
    std::size_t nowSearchingIndex = 0;
};

} // namespace dewdrop
