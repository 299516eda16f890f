#include "minigames/painting/RegionFill.h"

#include <cstring>

namespace dewdrop {
namespace {

using Byte = std::uint8_t;

/// One value with a margin on both sides. Testing it takes no branch, so that the compiler can test
/// many pixels at once.
struct Band {
    Band(int value, int tolerance)
        : low(static_cast<Byte>(std::max(value - tolerance, 0))),
          extent(static_cast<Byte>(std::min(value + tolerance, UINT8_MAX) - low))
    {
    }
    bool Holds(Byte value) const { return static_cast<Byte>(value - low) <= extent; }

    Byte low, extent;
};

/// The pixels of a picture that a region may still spread to. A row is judged when it is first met.
class OpenPixels {
public:
    OpenPixels(const PixelBuffer& picture, ColorRange colors)
        : picture(picture), colors(colors), rows(picture.Height())
    {
    }

    /// The first open x from `x` on; `end` when there is none before it.
    int FindOpen(int y, int x, int end) { return Find(y, x, end, kOpen); }

    /// Closes the whole run of open pixels around `x`.
    PixelSpan TakeRun(int y, int x)
    {
        Byte* row = Row(y);
        PixelSpan run{y, x, Find(y, x, picture.Width(), kClosed)};
        while (run.left > 0 && row[run.left - 1] == kOpen)
            --run.left;
        std::memset(row + run.left, kClosed, run.Length());
        return run;
    }

private:
    static constexpr Byte kClosed = 0, kOpen = 1;

    int Find(int y, int x, int end, Byte state)
    {
        const Byte* row = Row(y);
        const void* found = x < end ? std::memchr(row + x, state, end - x) : nullptr;
        return found ? static_cast<int>(static_cast<const Byte*>(found) - row) : end;
    }

    Byte* Row(int y)
    {
        if (rows[y].empty())
            rows[y] = Judge(picture.Row(y), picture.Width(), colors);
        return rows[y].data();
    }

    static std::vector<Byte> Judge(const Color32* pixels, int count, ColorRange colors);

    const PixelBuffer& picture;
    ColorRange colors;
    std::vector<std::vector<Byte>> rows;
};

std::vector<Byte> OpenPixels::Judge(const Color32* pixels, int count, ColorRange colors)
{
    const auto test = [&](Byte Color32::* channel) {
        const Band first(colors.first.*channel, colors.tolerance);
        const Band second(colors.second.*channel, colors.tolerance);
        return [first, second](Byte value) -> int {
            return int{first.Holds(value)} | int{second.Holds(value)};
        };
    };
    const auto red = test(&Color32::r), green = test(&Color32::g), blue = test(&Color32::b),
               alpha = test(&Color32::a);

    std::vector<Byte> row(count);
    Byte* const states = row.data();
    for (int x = 0; x < count; ++x) {
        const Color32& pixel = pixels[x];
        states[x] =
            static_cast<Byte>(red(pixel.r) & green(pixel.g) & blue(pixel.b) & alpha(pixel.a));
    }
    return row;
}

} // namespace

Region::Region(IVec2 size) : width(size.x), flags(Offset(size.y)) {}

Region::Region(const PixelBuffer& picture, IVec2 start, ColorRange colors) : Region(picture.Size())
{
    OpenPixels open(picture, colors);
    spans.push_back(open.TakeRun(start.y, start.x));
    // The list is its own queue: it grows while it is walked.
    for (std::size_t next = 0; next < spans.size(); ++next) {
        const PixelSpan span = spans[next];
        for (const int y : {span.y - 1, span.y + 1}) {
            if (y < 0 || y >= picture.Height())
                continue;
            for (int x = open.FindOpen(y, span.left, span.right); x < span.right;
                 x = open.FindOpen(y, spans.back().right, span.right))
                spans.push_back(open.TakeRun(y, x));
        }
    }
    if (spans.size() == 1 && spans.front().Length() == 1)
        spans.clear();
    for (const PixelSpan& span : spans)
        std::memset(&flags[Offset(span.y) + span.left], 1, span.Length());
}

bool FillRule::IsOutline(Color32 start) const
{
    switch (outline) {
    case Outline::Black: return start.a != 0 && start == Color32{.a = start.a};
    case Outline::Transparent: return start.a == 0;
    case Outline::NotTransparent: return start.a != 0;
    case Outline::None: break;
    }
    return false;
}

} // namespace dewdrop
