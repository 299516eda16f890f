#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct ZSTD_DCtx_s;

namespace dewdrop {

/// Unpacks an atlas page from its start, a piece at a time, so that a whole one is never in memory
/// twice. It touches nothing of the app's, so it may be used on any thread.
class PageReader {
public:
    explicit PageReader(std::filesystem::path file);

    /// Fills `texels` with what comes next. A damaged page reads as clear.
    void Read(std::span<std::uint8_t> texels);
    bool IsDamaged() const { return !stream; }
    /// Says so, on the main thread.
    static void ReportDamage(const std::filesystem::path& file);

private:
    std::filesystem::path file;
    std::string packed;
    std::size_t used = 0;
    /// Null once the page has proved damaged.
    std::shared_ptr<ZSTD_DCtx_s> stream;
};

} // namespace dewdrop
