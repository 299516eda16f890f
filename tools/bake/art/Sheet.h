#pragma once

#include "Cut.h"
#include "SvgRaster.h"

#include <pugixml.hpp>

#include <set>

namespace dewdrop {

/// An SVG sprite sheet. Whatever is wrong with it is thrown as "file:line:column: what".
class Sheet {
public:
    Sheet(std::string fileName, std::string text);

    std::vector<Cut> CutSprites() const;

private:
    [[noreturn]] void Reject(std::ptrdiff_t offset, std::string_view why) const;
    void CheckReferences();
    bool IsReferredTo(pugi::xml_node node) const;

    Cut CutSprite(pugi::xml_node sprite) const;

    /// A document that draws one sprite around its pivot and shows only `view` of it. The renderer
    /// makes a layer as large as the view for each translucent group, so a whole sheet is slow.
    std::string Isolate(pugi::xml_node sprite, const SvgBox& view) const;

    std::string fileName;
    std::string text;
    pugi::xml_document document;
    std::set<std::string, std::less<>> referredIds;
};

} // namespace dewdrop
