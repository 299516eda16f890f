#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct ZSTD_DCtx_s;

namespace dewdrop {

/// Unpacks an atlas page from its start, a piece at a time, so that a whole one is never in memory
/// twice.
class PageReader {
public:
    explicit PageReader(std::filesystem::path file);

    /// Fills `texels` with what comes next. A damaged page is reported once, and reads as clear.
    void Read(std::span<std::uint8_t> texels);

private:
    std::filesystem::path file;
    std::string packed;
    std::size_t used = 0;
    /// Null once the page has proved damaged.
    std::shared_ptr<ZSTD_DCtx_s> stream;
};

} // namespace dewdrop
