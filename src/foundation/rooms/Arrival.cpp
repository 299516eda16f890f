/*
 * Waits for CloseLoading with a listener that removes itself before calling back; the shared id
 * tells the lambda which listener it is.
 */
#include "foundation/rooms/Arrival.h"

#include "foundation/core/MyEvent.h"

#include <memory>

namespace dewdrop {

void OnNextArrival(std::function<void()> then)
{
    const auto listener = std::make_shared<ListenerId>();
    *listener = MyEvent::Instance().CloseLoading.Add(
        AppOwner(), [listener, then = std::move(then)](SceneNameType) {
            MyEvent::Instance().CloseLoading.Remove(*listener);
            then();
        });
}

} // namespace dewdrop
