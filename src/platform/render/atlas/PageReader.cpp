/*
 * Loads the whole packed file at construction and unpacks it in order over calls to `Read`. The
 * context and `used` carry the place between calls, so pieces come only in file order.
 */
#include "platform/render/atlas/PageReader.h"

#include "platform/app/Log.h"

#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace dewdrop {

PageReader::PageReader(std::filesystem::path pageFile)
    : file(std::move(pageFile)), stream(ZSTD_createDCtx(), &ZSTD_freeDCtx)
{
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    packed = std::move(bytes).str();
}

void PageReader::Read(std::span<std::uint8_t> texels)
{
    ZSTD_inBuffer in{packed.data(), packed.size(), used};
    ZSTD_outBuffer out{texels.data(), texels.size(), 0};
    // Running short counts as damage too, which covers a missing file, as `packed` is then empty.
    if (stream &&
        (ZSTD_isError(ZSTD_decompressStream(stream.get(), &out, &in)) || out.pos < out.size))
        stream = nullptr;
    used = in.pos;
    if (!stream)
        std::ranges::fill(texels, 0);
}

void PageReader::ReportDamage(const std::filesystem::path& file)
{
    ReportError("the atlas page {} is missing or damaged", file.string());
}

} // namespace dewdrop
