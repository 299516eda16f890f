#pragma once

#include "platform/app/App.h"
#include "platform/storage/Storage.h"

#include <unistd.h>

#include <cstdint>
#include <string_view>

namespace dewdrop {

/// Far more than any reader could hold in memory, so that one that tries fails at once.
inline constexpr std::uintmax_t kTerabyte = std::uintmax_t{1} << 40;

/// Writes the bytes to a file of the data folder, and then a hole up to `size`, which costs no
/// disk. True when it did.
inline bool WriteWithTail(std::string_view path, std::string_view bytes,
                          std::uintmax_t size = kTerabyte)
{
    return Storage::Write(path, bytes) &&
           truncate((CurrentHost().Paths().data / path).c_str(), off_t(size)) == 0;
}

} // namespace dewdrop
