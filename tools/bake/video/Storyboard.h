#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <string>

namespace dewdrop {

/// An SVG whose elements carry keyed motion. Whatever is wrong with it is thrown with file and
/// line.
class Storyboard {
public:
    /// `<use href="folder/sheet/id">` draws a sprite of a sheet under `artFolder`.
    Storyboard(const std::filesystem::path& file, const std::filesystem::path& artFolder);

    int Width() const { return document.child("svg").attribute("width").as_int(); }
    int Height() const { return document.child("svg").attribute("height").as_int(); }
    double Seconds() const { return document.child("svg").attribute("data-seconds").as_double(); }

    /// All that the frames are made from, the sheets included.
    std::string Source() const;
    /// A plain SVG of one moment.
    std::string At(double seconds) const;

private:
    void ImportSprites(const std::filesystem::path& artFolder);
    /// Puts `copy` and its descendants into the pose that the keys of `source` give.
    void Pose(pugi::xml_node source, pugi::xml_node copy, double seconds) const;
    double ValueAt(pugi::xml_node node, const char* track, double seconds, double rest) const;
    [[noreturn]] void Reject(std::ptrdiff_t offset, std::string_view why) const;

    std::string fileName;
    std::string text;
    pugi::xml_document document;
};

} // namespace dewdrop
