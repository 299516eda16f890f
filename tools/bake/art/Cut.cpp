/*
 * Keeps a list of sprites as one string of bytes and reads it back, and wraps zstd for the callers
 * that pack texels. Each record is a text header followed by raw bytes, whose count the header
 * gives.
 */
#include "Cut.h"

#include <zstd.h>

#include <sstream>
#include <stdexcept>

namespace dewdrop {

namespace {
constexpr int kQuickCompression = 1;
}

std::string WriteCuts(const std::vector<Cut>& cuts)
{
    std::ostringstream stream;
    for (const Cut& cut : cuts)
        stream << cut.id << cut.shape << ' ' << cut.texels.size() << '\n' << cut.texels;
    return stream.str();
}

std::vector<Cut> ReadCuts(const std::string& bytes)
{
    std::istringstream stream(bytes);
    std::vector<Cut> cuts;
    Cut cut;
    for (std::size_t size = 0; stream >> cut.id >> cut.shape >> size; cuts.push_back(cut)) {
        cut.texels.resize(size);
        // `ignore` skips just the newline after the size; the texels are raw and may themselves
        // begin with a byte that looks like white space.
        stream.ignore().read(cut.texels.data(), std::ssize(cut.texels));
    }
    return cuts;
}

std::string Compress(std::string_view bytes)
{
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t size =
        ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), kQuickCompression);
    if (ZSTD_isError(size))
        throw std::runtime_error(ZSTD_getErrorName(size));
    return packed.substr(0, size);
}

std::string Decompress(std::string_view bytes, std::size_t size)
{
    std::string plain(size, '\0');
    // An error code from zstd is never a plausible size, so this one comparison catches both
    // damaged data and data of another length.
    if (ZSTD_decompress(plain.data(), size, bytes.data(), bytes.size()) != size)
        throw std::runtime_error("the bake's cache is damaged: delete the content folder");
    return plain;
}

} // namespace dewdrop
