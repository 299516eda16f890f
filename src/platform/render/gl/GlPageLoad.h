#pragma once

#include "platform/render/atlas/PageReader.h"
#include "platform/render/gl/GlTextures.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <optional>

namespace dewdrop {

/// How a texture bound now is sampled.
void SetSampling(FilterMode mode);

/// An atlas page on its way into GL storage, read from the page's largest level down; those above
/// `top` are read past. On the worker, what is not atomic is the worker's until `whole`.
struct GlPageLoad {
    /// On the worker, a step unpacks this much.
    static constexpr std::size_t kBytesAStep = std::size_t{4} << 20;

    /// Its name is given on the main thread, so that the main thread never waits to learn it.
    GlStorage storage;
    /// Whether the storage is yet to be made, rather than handed on.
    bool make = false;
    /// The page's level that the storage's largest holds.
    int top = 0;
    IVec2 pageSize{0};
    std::filesystem::path file;
    FilterMode filterMode = FilterMode::Bilinear;
    /// Of storage handed on to the worker: passed once the main thread's draws with it are done.
    GLsync drawn = nullptr;
    std::optional<PageReader> reader;
    std::vector<std::uint8_t> strip;
    int level = 0, row = 0;
    /// Whether a step of it is with the worker.
    std::atomic<bool> busy = false;
    std::atomic<bool> whole = false;
    /// Whether it has been given to the worker.
    bool onWorker = false;

    /// Makes or takes the storage and starts to read, once.
    void Begin();
    /// Reads on until about that many bytes have been unpacked, and sends those of the levels
    /// kept; all for `SIZE_MAX`. Gives the bytes unpacked.
    std::size_t Advance(std::size_t bytes);
    bool IsRead() const { return level == kAtlasLevels; }
    /// One step, on the worker: the storage is made in a step of its own, since that costs
    /// software GL as much as filling it.
    void Step();
};

} // namespace dewdrop
