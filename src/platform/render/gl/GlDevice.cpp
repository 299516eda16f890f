/*
 * Draws a list's batches through OpenGL ES, from one vertex and one index buffer that the
 * constructor binds. `Draw` uploads all the quads together, then goes through the batches in order
 * and sets stencil, scissor, blending and program before each draw call. It passes over the mask
 * batches, which are drawn into the stencil once a batch needs their set. GL keeps its state from
 * call to call, so each step builds on what the earlier ones left. `DrawInto` points the same
 * drawing at a framebuffer of its own and reads the result back into a texture.
 */
#include "platform/render/gl/GlDevice.h"

#include "platform/app/App.h"
#include "platform/app/Time.h"

#include <GLES3/gl3.h>

#include <bit>
#include <utility>

namespace dewdrop {

namespace {

constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr GLint kMasked = 1;

void Switch(GLenum feature, bool on)
{
    (on ? glEnable : glDisable)(feature);
}

/// GL takes a place in a buffer in the guise of a pointer.
const void* BufferOffset(std::size_t bytes)
{
    return std::bit_cast<const void*>(bytes);
}

void SetPixelBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& pixels)
{
    const IVec2 low = glm::round(pixels.min);
    // Both edges are rounded, not the size, so boxes that share an edge still meet: 10.4 to 20.6
    // becomes 10 to 21, 11 wide. GL rejects a negative size, hence the floor of 0.
    const IVec2 size = glm::max(IVec2(glm::round(pixels.max)) - low, 0);
    set(low.x, low.y, size.x, size.y);
}

void Scissor(const DrawList& list, const std::optional<Rect>& world)
{
    Switch(GL_SCISSOR_TEST, world.has_value());
    if (!world)
        return;
    const Rect& view = list.View();
    const auto toPixels = [&](Vec2 point) {
        // A clip wholly beyond the view shrinks to nothing: in a view from 0 to 10, one from 12 to
        // 15 has both ends at 10, and a box of no width lets no pixel through.
        const Vec2 fromCorner = glm::clamp(point, view.min, view.max) - view.min;
        return list.Viewport().min + fromCorner * list.PixelsPerUnit();
    };
    SetPixelBox(glScissor, {toPixels(world->min), toPixels(world->max)});
}

void ClearTo(Color color)
{
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

GlDevice* GlDevice::Acquire()
{
    // The host's context has to come first, since the device's constructor calls GL.
    return CurrentHost().AcquireGraphics() ? &Service<GlDevice>() : nullptr;
}

GlDevice* GlDevice::IfMade()
{
    return ExistingService<GlDevice>();
}

GlDevice* GlDevice::WhileDrawing()
{
    return CurrentHost().WantsPicture() ? Acquire() : nullptr;
}

GlDevice::GlDevice()
{
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto declare = [](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Types other than float are normalised, so a colour byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              BufferOffset(offset));
    };
    declare(GlProgram::kPoint, 2, GL_FLOAT, offsetof(Vertex, point));
    declare(GlProgram::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    declare(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // The colours are premultiplied, so the source is not multiplied by its alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice()
{
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void GlDevice::Clear()
{
    textures.StartFrame();
    ClearTo(kBlack);
}

void GlDevice::Draw(const DrawList& list)
{
    SetPixelBox(glViewport, list.Viewport());
    if (list.Background().a > 0) {
        // `glClear` takes no notice of the viewport but does obey the scissor, which keeps the
        // background within this view.
        Scissor(list, list.View());
        ClearTo(list.Background());
    }
    Upload(list);
    textures.SetArtPixelsPerPixel(kPixelsPerUnit / list.PixelsPerUnit());
    textures.KeepReady(list.Covered(), list.PixelsPerUnit());

    std::optional<int> maskSet;
    for (std::size_t index = 0; index < list.Batches().size(); ++index) {
        const DrawState& state = list.Batches()[index].state;
        if (state.stencil == StencilUse::Write)
            continue;
        // The test has to be on before `FillStencil` runs, as GL writes no stencil while it is
        // off.
        Switch(GL_STENCIL_TEST, state.stencil != StencilUse::None);
        if (state.stencil != StencilUse::None) {
            // The stencil holds one set at a time. It is filled for the first batch that needs one
            // and again when the set changes: sets 0, 0, 1, 0 take three fills.
            if (std::exchange(maskSet, state.maskSet) != state.maskSet)
                FillStencil(list, state.maskSet);
            glStencilFunc(state.stencil == StencilUse::Inside ? GL_EQUAL : GL_NOTEQUAL, kMasked,
                          ~0u);
        }
        // Scissor, blending and program are set after `FillStencil`, which changes all three.
        Scissor(list, state.clip);
        Switch(GL_BLEND, !state.opaque);
        current = state.water ? &water : &plain;
        current->Use(list.View());
        if (state.water)
            water.SetWater(*state.water, GameTime());
        DrawBatch(list, index);
    }
    // A scissor left on would also cut down the next clear of the whole surface.
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::Upload(const DrawList& list)
{
    quads.clear();
    firstQuads.clear();
    for (const Batch& batch : list.Batches()) {
        // Counted in quads: batches of 3, 2 and 4 start at 0, 3 and 5.
        firstQuads.push_back(quads.size());
        quads.insert(quads.end(), batch.quads.begin(), batch.quads.end());
    }
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(quads))), quads.data(),
                 GL_STREAM_DRAW);
    if (quads.size() <= indexedQuads)
        return;

    // The indices are the same for any list, so they are rebuilt only when a list outgrows them,
    // and then up to a power of two: 5 quads make room for 8. Quad 1 gets 4, 5, 6, 4, 6, 7.
    indexedQuads = std::bit_ceil(quads.size());
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexedQuads; ++quad) {
        for (const GLuint corner : kQuadIndices)
            indices.push_back(quad * std::tuple_size_v<Quad> + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))),
                 indices.data(), GL_STATIC_DRAW);
}

/// The mask program writes clear pixels, which blending leaves unseen.
void GlDevice::FillStencil(const DrawList& list, int maskSet)
{
    // The clear obeys the scissor too, so a clip left from the batch before would keep old marks
    // outside it.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, kMasked, ~0u);
    // Each pixel that a mask draws gets the value `kMasked`, however many masks overlap there, so
    // a set is the union of its masks.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    mask.Use(list.View());
    current = &mask;
    for (std::size_t index = 0; index < list.Batches().size(); ++index) {
        const DrawState& state = list.Batches()[index].state;
        if (state.stencil == StencilUse::Write && state.maskSet == maskSet)
            DrawBatch(list, index);
    }
    // From here on batches test the stencil and leave it unchanged, so later ones can use the same
    // set.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GlDevice::DrawBatch(const DrawList& list, std::size_t index)
{
    const Batch& batch = list.Batches()[index];
    Texture* texture = batch.state.texture;
    const bool isPage = texture && texture->IsAtlasPage();
    // Texels a unit over pixels a unit gives texels a pixel: 200 over 100 is 2. Only atlas pages
    // choose a level by it. The scale goes to `current`, so the program has to be in use already.
    current->SetUvScale(textures.Bind(
        texture,
        isPage ? GlTextures::LevelShowing(batch.Use().texelsPerUnit / list.PixelsPerUnit()) : 0));
    // The offset is in bytes: a batch that starts at quad 3 skips 3 times 6 indices of 4 bytes,
    // which is 72. This holds only for the list that was last uploaded.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads.size() * kQuadIndices.size()),
                   GL_UNSIGNED_INT, BufferOffset(firstQuads[index] * sizeof(kQuadIndices)));
}

void GlDevice::DrawInto(Texture& target, const std::function<void()>& draw)
{
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLenum format, GLenum attachment) {
        GLuint buffer = 0;
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, target.Width(), target.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        return buffer;
    };
    // The second buffer is there for its stencil, without which masks would have no effect in the
    // picture.
    const std::array buffers{attach(GL_RGBA8, GL_COLOR_ATTACHMENT0),
                             attach(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT)};

    ClearTo(kBlack);
    textures.SetKeeping(true);
    draw();
    textures.SetKeeping(false);
    // This has to come while the framebuffer is still bound. GL gives the bottom row first.
    glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 target.Bytes().data());
    target.Apply();

    // Deleting the bound framebuffer makes GL bind 0 again, so later drawing goes to the default
    // one.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(buffers.size(), buffers.data());
}

void GlDevice::ReadScreen(Texture& target) const
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 target.Bytes().data());
}

} // namespace dewdrop
