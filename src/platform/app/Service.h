#pragma once

#include <cstddef>
#include <memory>

namespace dewdrop {

namespace detail {
std::size_t NewServiceSlot();
void* FindService(std::size_t slot);
void* KeepService(std::size_t slot, std::shared_ptr<void> service);

template <class T>
std::size_t SlotOf()
{
    static const std::size_t slot = NewServiceSlot();
    return slot;
}
} // namespace detail

/// The running app's one `T`, made on first use and destroyed with the app, after every object.
/// Whatever would be a static variable lives in one of these, so that apps leave no trace.
template <class T>
T& Service()
{
    const std::size_t slot = detail::SlotOf<T>();
    void* service = detail::FindService(slot);
    return *static_cast<T*>(service ? service : detail::KeepService(slot, std::make_shared<T>()));
}

/// The running app's `T` if it has been made, without making it.
template <class T>
T* ExistingService()
{
    return static_cast<T*>(detail::FindService(detail::SlotOf<T>()));
}

} // namespace dewdrop
