/*
 * Ties a descriptor to one owner at a time: it can be moved but not copied, so no two objects
 * close the same number.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace dewdrop {

/// A POSIX file descriptor that is closed with its owner. Negative means none.
class OwnedDescriptor {
public:
    explicit OwnedDescriptor(int descriptor = -1) : descriptor(descriptor) {}
    OwnedDescriptor(OwnedDescriptor&& other) noexcept
        : descriptor(std::exchange(other.descriptor, -1))
    {
    }
    OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept
    {
        // The old descriptor passes to the other object and is closed when that one is destroyed;
        // moving onto itself changes nothing.
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    ~OwnedDescriptor()
    {
        if (descriptor >= 0)
            close(descriptor);
    }

    int Get() const { return descriptor; }
    explicit operator bool() const { return descriptor >= 0; }

private:
    int descriptor;
};

} // namespace dewdrop
