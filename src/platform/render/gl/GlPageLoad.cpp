/*
 * Brings an atlas page from its file into a GL texture, strip by strip. Begin readies the texture
 * and opens the reader; Advance goes on from the saved `level` and `row`, so a load can be spread
 * over many calls. Step runs one of the two, then publishes the outcome through the atomics.
 */
#include "platform/render/gl/GlPageLoad.h"

namespace dewdrop {

namespace {

constexpr int kStripRows = 64;

} // namespace

void SetSampling(FilterMode mode)
{
    const GLint plain = mode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    // Blending two levels is a fifth slower on software GL, and hardly shows.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_NEAREST : plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlPageLoad::Begin()
{
    if (reader)
        return;
    // Earlier draws may still read storage that was handed on, so it is not written to until their
    // fence has passed.
    if (drawn) {
        glClientWaitSync(drawn, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(drawn);
        drawn = nullptr;
    }
    glBindTexture(GL_TEXTURE_2D, storage.name);
    SetSampling(filterMode);
    if (make)
        glTexStorage2D(GL_TEXTURE_2D, storage.shape.levels, GL_RGBA8, storage.shape.size.x,
                       storage.shape.size.y);
    reader.emplace(file);
}

std::size_t GlPageLoad::Advance(std::size_t bytes)
{
    Begin();
    glBindTexture(GL_TEXTURE_2D, storage.name);
    strip.resize(AtlasLevelBytes(pageSize.x, kStripRows, 0));
    std::size_t unpacked = 0;
    while (unpacked < bytes && level < kAtlasLevels) {
        const IVec2 size = pageSize >> level;
        const int rows = std::min(kStripRows, size.y - row);
        const std::span texels = std::span(strip).first(AtlasLevelBytes(size.x, rows, 0));
        reader->Read(texels);
        // Levels above `top` are read only to bring the reader past them. With `top` 1, the page's
        // level 1 fills the storage's level 0.
        if (level >= top)
            glTexSubImage2D(GL_TEXTURE_2D, level - top, 0, row, size.x, rows, GL_RGBA,
                            GL_UNSIGNED_BYTE, texels.data());
        unpacked += texels.size();
        row += rows;
        if (row == size.y) {
            ++level;
            row = 0;
        }
    }
    return unpacked;
}

void GlPageLoad::Step()
{
    if (!reader && make)
        Begin();
    else
        Advance(kBytesAStep);
    // What the step did is done before the frame hears of it.
    glFinish();
    // Set before `busy` is cleared, or the main thread could find a finished load neither busy nor
    // whole and give it another step.
    whole = IsRead();
    busy = false;
    busy.notify_all();
}

} // namespace dewdrop
