#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace dewdrop {

/// While one lives, the thread that made it is held to the permission bits of files and folders,
/// as a player who is not root is, even when the tests run as root.
class HeldToPermissions {
public:
    HeldToPermissions()
    {
        syscall(SYS_capget, &header, saved.data());
        std::array<__user_cap_data_struct, kWords> held = saved;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            held[0].effective &= ~(1u << capability);
        syscall(SYS_capset, &header, held.data());
    }
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;
    ~HeldToPermissions() { syscall(SYS_capset, &header, saved.data()); }

private:
    static constexpr int kWords = _LINUX_CAPABILITY_U32S_3;

    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, kWords> saved{};
};

} // namespace dewdrop
