#include "Exhibit.h"

#include "ContactSheet.h"
#include "Stage.h"
#include "platform/render/atlas/SpriteLibrary.h"
#include "playtest/Player.h"

namespace dewdrop {

namespace {

/// Switched off until it is printed, so that it is not pictured on the stage.
Ref<ContactSheet> NewSheet()
{
    const Ref<Object> object = Object::Create("contactSheet");
    object->SetActive(false);
    return object->Add<ContactSheet>();
}

} // namespace

TexturePtr PictureSheets(const Request& request)
{
    const Ref<ContactSheet> sheet = NewSheet();
    for (const std::string& path : request.paths) {
        const std::vector<std::string> names = Service<SpriteLibrary>().SheetsIn(path);
        if (names.empty())
            throw std::runtime_error(fmt::format("there is no sheet or folder \"{}\"", path));
        for (const std::string& name : names) {
            sheet->AddHeading(name);
            for (const Sprite& sprite : Sprite::AllOf(name)) {
                const IVec2 size = glm::round(sprite.PixelSize());
                sheet->Add(sprite, fmt::format("{} {}x{}", sprite.Name(), size.x, size.y), true);
            }
        }
    }
    return sheet->Print(request.background);
}

TexturePtr PictureTemplate(const Request& request, Player& player)
{
    Stage stage(request, player);
    const Ref<ContactSheet> sheet = NewSheet();
    for (const std::string& path : request.paths) {
        if (request.frames) {
            sheet->AddHeading(path);
            stage.Film([&] { stage.Show(path); }, request.seconds.value_or(1), *sheet);
            continue;
        }
        stage.Show(path);
        player.Wait(request.seconds.value_or(0));
        const TexturePtr picture = stage.Snapshot();
        if (request.paths.size() == 1)
            return picture;
        sheet->Add(Sprite::FromTexture(picture), path, false);
    }
    return sheet->Print(request.background);
}

TexturePtr PictureRig(const Request&, Player&)
{
    throw std::runtime_error("rigs cannot be pictured yet");
}

TexturePtr PictureClip(const Request&, Player&)
{
    throw std::runtime_error("clips cannot be pictured yet");
}

} // namespace dewdrop
