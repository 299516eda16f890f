#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dewdrop {

struct GesturePoint {
    Vec2 position{0};
    int strokeId = 0;
};

/// A drawing as a cloud of points, in which its size, its place, and the order and direction of its
/// strokes no longer count.
class Gesture {
public:
    /// Enough that it hardly matters where along an outline a stroke began.
    static constexpr int kCloudPoints = 96;
    /// The longer side of every cloud. Distances grow with it, so it sets how strict a score is: at
    /// this size a small child's tracing scores above 0.8 and a similar shape below.
    static constexpr float kCloudSize = 0.135f;

    /// The largest gesture file that is read. Each shape that comes with the game is under 1 KiB,
    /// and one traced by hand in a thousand points is some 40 KiB.
    static constexpr std::size_t kMostFileBytes = std::size_t{64} * 1024;

    /// The points may be in any unit.
    explicit Gesture(std::span<const GesturePoint> points, std::string name = {});

    /// Reads `<Gesture Name=""><Stroke><Point X="" Y=""/>...`. Nothing when the text is not such a
    /// document, or holds no point.
    static std::optional<Gesture> FromXml(std::string_view text);

    const std::string& Name() const { return name; }
    /// `kCloudPoints` points, evenly spaced along the strokes and centred on the origin.
    const std::vector<Vec2>& Cloud() const { return cloud; }

private:
    std::string name;
    std::vector<Vec2> cloud;
};

/// The strokes of a gesture file as they are written; none when it is broken.
std::vector<GesturePoint> ReadGesturePoints(std::string_view xml);

} // namespace dewdrop
