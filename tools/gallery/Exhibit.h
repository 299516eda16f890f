#pragma once

#include "platform/render/Texture.h"

#include <optional>
#include <string>
#include <vector>

namespace dewdrop {

class Player;

/// What the command line asks for.
struct Request {
    std::vector<std::string> paths;
    Color background;

    // Templates.
    std::vector<float> camera;
    std::optional<float> span;
    std::vector<std::string> show, hide;
    bool live = false;
    std::optional<float> seconds;

    // Strips of frames.
    std::optional<int> frames;
    std::vector<std::string> slots;
    /// A fairy type whose body and clothes a rig of fairies is dressed in.
    std::string fairy;
    std::string on = ".";
};

/// Each of these throws `std::runtime_error` when what is asked for does not exist.
TexturePtr PictureSheets(const Request& request);
TexturePtr PictureTemplate(const Request& request, Player& player);
TexturePtr PictureRig(const Request& request, Player& player);
/// Every fairy in her own clothes, posed in one animation, beside her egg.
TexturePtr PictureFamily(const Request& request, Player& player);
TexturePtr PictureClip(const Request& request, Player& player);
TexturePtr PictureTreatGame(const Request& request, Player& player);

} // namespace dewdrop
