#pragma once

#include "platform/core/OwnedDescriptor.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace dewdrop {

/// Keeps every other copy of the game off a data folder while it is held, so that no copy saves
/// over what another played. The system lets go of it when the process ends, however it ends, so a
/// kill never leaves the folder locked; a program that the game starts never holds it.
class FolderLock {
public:
    static constexpr std::string_view kFile = "lock";

    /// Makes the folder if it is missing, as only its owner may enter. Held by another copy, the
    /// folder is left as it was. On failure nothing is held, and `problem` says why in one line
    /// that names the folder.
    static FolderLock Take(const std::filesystem::path& folder, std::string& problem);

    FolderLock() = default;
    bool IsHeld() const { return static_cast<bool>(file); }

private:
    explicit FolderLock(OwnedDescriptor file) : file(std::move(file)) {}

    OwnedDescriptor file;
};

} // namespace dewdrop
