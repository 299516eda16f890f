#pragma once

#include <pugixml.hpp>

#include <string>

namespace dewdrop {

/// An SVG whose elements carry keyed motion. Whatever is wrong with it is thrown with file and
/// line.
class Storyboard {
public:
    Storyboard(std::string fileName, std::string text);

    int Width() const { return document.child("svg").attribute("width").as_int(); }
    int Height() const { return document.child("svg").attribute("height").as_int(); }
    double Seconds() const { return document.child("svg").attribute("data-seconds").as_double(); }

    /// A plain SVG of one moment.
    std::string At(double seconds) const;

private:
    /// Puts `copy` and its descendants into the pose that the keys of `source` give.
    void Pose(pugi::xml_node source, pugi::xml_node copy, double seconds) const;
    double ValueAt(pugi::xml_node node, const char* track, double seconds, double rest) const;
    [[noreturn]] void Reject(std::ptrdiff_t offset, std::string_view why) const;

    std::string fileName;
    std::string text;
    pugi::xml_document document;
};

} // namespace dewdrop
