#pragma once

#include "platform/render/frame/DrawList.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextures.h"

#include <functional>

namespace dewdrop {

/// Sends draw lists to OpenGL ES. An app has one only once it has drawn something.
class GlDevice {
public:
    /// The app's device, with the host's context current. Null where there are no graphics.
    static GlDevice* Acquire();
    /// The same while the host draws its frames; null while they go undrawn.
    static GlDevice* WhileDrawing();
    /// The device if something has drawn, without making one.
    static GlDevice* IfMade();

    GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice();

    /// Starts a frame, in black.
    void Clear();
    void Draw(const DrawList& list);
    /// What `draw` draws goes into the texture's bytes in place of the host's surface, with every
    /// page whole, since the picture is kept.
    void DrawInto(Texture& target, const std::function<void()>& draw);
    /// Reads back what the screen shows now, the size of the target from the bottom left.
    void ReadScreen(Texture& target) const;
    void Preload(Texture& texture) { textures.Preload(texture); }
    /// What the next frames are likely to draw; see `GlTextures`.
    void Foresee(std::span<const TextureUse> soon, float pixelsPerUnit)
    {
        textures.Foresee(soon, pixelsPerUnit);
    }
    /// Keeps these pages, and brings in those that are missing; see `GlTextures`.
    void KeepReady(std::span<const TextureUse> wanted, float pixelsPerUnit)
    {
        textures.KeepReady(wanted, pixelsPerUnit);
    }
    bool IsCoveredReady() const { return textures.IsCoveredReady(); }
    bool IsReady(const Texture& page, int finestLevel = kAtlasLevels - 1) const
    {
        return textures.IsReady(page, finestLevel);
    }
    void Hurry(Texture& page, int finestLevel = kAtlasLevels - 1)
    {
        textures.Hurry(page, finestLevel);
    }
    /// The page never makes way for another, and comes in ahead as if hurried; see `GlTextures`.
    void KeepAlways(Texture& page, int finestLevel = kAtlasLevels - 1)
    {
        textures.KeepAlways(page, finestLevel);
    }
    const PageStats& Stats() const { return textures.Stats(); }
    std::size_t PageStorageBytes() const { return textures.PageStorageBytes(); }

private:
    void Upload(const DrawList& list);
    void FillStencil(const DrawList& list, int maskSet);
    void DrawBatch(const DrawList& list, std::size_t index);

    GlTextures textures;
    GlProgram plain{GlProgram::Kind::Plain};
    GlProgram water{GlProgram::Kind::Water};
    GlProgram mask{GlProgram::Kind::Mask};
    /// The program in use.
    const GlProgram* current = &plain;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::size_t indexedQuads = 0;
    /// The list being drawn, end to end, and where each of its batches starts.
    std::vector<Quad> quads;
    std::vector<std::size_t> firstQuads;
};

} // namespace dewdrop
