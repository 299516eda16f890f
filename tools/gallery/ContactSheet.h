#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace dewdrop {

/// Labelled pictures in rows.
class ContactSheet final : public Renderer {
public:
    static constexpr int kWidth = 1920;

    /// Shown at one texel a pixel, unless it is too large for that.
    void Add(const Sprite& sprite, std::string label, bool marksPivot);
    /// Starts a new row under a heading.
    void AddHeading(std::string text);
    /// Pictures all that was added.
    TexturePtr Print(Color background);

    void Draw(Painter& painter) override;

private:
    /// In pixels, with the sheet's top left at the origin.
    struct Cell {
        Sprite sprite;
        Rect picture;
        bool marksPivot = false;
        std::string label;
        Rect labelBox;
    };

    void EndRow();

    std::vector<Cell> cells;
    Vec2 pen{0};
    float rowHeight = 0;
};

} // namespace dewdrop
