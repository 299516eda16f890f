#pragma once

#include "platform/render/Sprite.h"

#include <map>
#include <unordered_map>
#include <unordered_set>

namespace dewdrop {

/// The baked sprites by their paths. It reads a top folder's index when first asked for something
/// in it, and never any texels.
class SpriteLibrary {
public:
    Sprite Find(std::string_view path);
    std::vector<Sprite> AllOf(std::string_view sheet);
    /// The sheet of that path, or those in that folder: sorted, in lower case.
    std::vector<std::string> SheetsIn(std::string_view path);

private:
    void ReadIndexFor(std::string_view path);

    std::unordered_set<std::string> foldersRead;
    std::unordered_map<std::string, Sprite> sprites;
    std::map<std::string, std::vector<Sprite>> sheets;
};

} // namespace dewdrop
