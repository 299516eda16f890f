/*
 * Turns drawn strokes into a cloud of a fixed number of points whose place and size no longer
 * depend on where and how large they were drawn. Points come from the caller or from XML; the
 * constructor spaces them evenly along the ink with Resample, then centres and scales them with
 * Normalise.
 */
#include "platform/gesture/Gesture.h"

#include <pugixml.hpp>

#include <limits>

namespace dewdrop {
namespace {

/// Keeps lengths finite, whatever a file says.
constexpr float kLargestCoordinate = 1e9f;

/// The way between two strokes is not ink, and has no length.
float InkBetween(const GesturePoint& from, const GesturePoint& to)
{
    return from.strokeId == to.strokeId ? Distance(from.position, to.position) : 0;
}

std::vector<Vec2> Resample(std::span<const GesturePoint> points)
{
    float length = 0;
    // The first pass measures the ink, because the spacing must be known before a point can be
    // placed.
    for (std::size_t i = 1; i < points.size(); ++i)
        length += InkBetween(points[i - 1], points[i]);
    const float spacing = length / (Gesture::kCloudPoints - 1);

    std::vector<Vec2> cloud;
    float walked = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float ink = InkBetween(points[i - 1], points[i]);
        while (ink > 0 && cloud.size() < Gesture::kCloudPoints) {
            // Point number k belongs k spacings along the ink, and walked is the ink before this
            // segment. With a spacing of 2 and segments of 3 and 5, points fall at 0 and 2 on the
            // first, and the next at 4 - 3 = 1 on the second.
            const float along = spacing * static_cast<float>(cloud.size()) - walked;
            if (along > ink)
                break;
            cloud.push_back(Lerp(points[i - 1].position, points[i].position, along / ink));
        }
        walked += ink;
    }
    // Rounding may leave the end of the ink out, and a dot has no length to walk.
    const Vec2 end = points.empty()  ? Vec2(0)
                     : cloud.empty() ? points.front().position
                                     : points.back().position;
    // The cloud has its full size even without points, which Normalise relies on when it takes the
    // first one.
    cloud.resize(Gesture::kCloudPoints, end);
    return cloud;
}

void Normalise(std::vector<Vec2>& cloud)
{
    // Starts at a point of the cloud, since a default rectangle would draw the origin into the
    // bounds.
    Rect bounds{cloud.front(), cloud.front()};
    Vec2 sum{0};
    for (const Vec2 point : cloud) {
        bounds = bounds.Including(point);
        sum += point;
    }
    const Vec2 centroid = sum / static_cast<float>(cloud.size());
    const float side = std::max(bounds.Size().x, bounds.Size().y);
    // One factor for both directions keeps the proportions: a cloud of 200 by 50 becomes
    // kCloudSize wide and a quarter of that high. A dot has no side to divide by and goes to the
    // origin.
    for (Vec2& point : cloud)
        point = side > 0 ? (point - centroid) / side * Gesture::kCloudSize : Vec2(0);
}

std::optional<float> ReadCoordinate(pugi::xml_attribute attribute)
{
    // A missing attribute gives NaN, which fails the comparison below just as an infinite value
    // does.
    const float value = attribute.as_float(std::numeric_limits<float>::quiet_NaN());
    return std::abs(value) <= kLargestCoordinate ? std::optional(value) : std::nullopt;
}

std::vector<GesturePoint> PointsOf(pugi::xml_node gesture)
{
    std::vector<GesturePoint> points;
    int strokeId = 0;
    for (const pugi::xml_node stroke : gesture.children("Stroke")) {
        for (const pugi::xml_node point : stroke.children("Point")) {
            const auto x = ReadCoordinate(point.attribute("X"));
            const auto y = ReadCoordinate(point.attribute("Y"));
            // One bad point discards the whole gesture, not just its stroke.
            if (!x || !y)
                return {};
            points.push_back({{*x, *y}, strokeId});
        }
        ++strokeId;
    }
    return points;
}

/// An empty node when the text is broken.
pugi::xml_node Parse(pugi::xml_document& document, std::string_view xml)
{
    // The node points into the document, so the caller owns the document and must keep it while
    // using the node. An empty node has no children, so PointsOf finds no points in it.
    return document.load_buffer(xml.data(), xml.size()) ? document.child("Gesture")
                                                        : pugi::xml_node();
}

} // namespace

Gesture::Gesture(std::span<const GesturePoint> points, std::string name)
    : name(std::move(name)), cloud(Resample(points))
{
    Normalise(cloud);
}

std::optional<Gesture> Gesture::FromXml(std::string_view text)
{
    pugi::xml_document document;
    const pugi::xml_node root = Parse(document, text);
    const std::vector<GesturePoint> points = PointsOf(root);
    if (points.empty())
        return std::nullopt;
    return Gesture(points, root.attribute("Name").value());
}

std::vector<GesturePoint> ReadGesturePoints(std::string_view xml)
{
    pugi::xml_document document;
    return PointsOf(Parse(document, xml));
}

} // namespace dewdrop
