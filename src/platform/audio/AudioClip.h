#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dewdrop {

/// A baked sound. Its samples stay in their file until an output plays them.
struct AudioClip {
    /// `path` is a resource path such as "time/en_sd_now". A missing or damaged clip is reported
    /// and comes back empty.
    static AudioClip Load(std::string_view path);

    explicit operator bool() const { return !file.empty(); }

    std::string name; ///< The last part of its resource path.
    std::filesystem::path file;
    float length = 0; ///< Seconds.
};

} // namespace dewdrop
