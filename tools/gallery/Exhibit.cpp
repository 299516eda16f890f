/*
 * Makes the pictures that a request asks for: sprite sheets, templates, rigs, fairies, clips or a
 * treatment game. Most build a stage, put something on it, let the player run for a while, and
 * either take one snapshot or film strips of frames onto a contact sheet. The sheet is printed at
 * the end. The functions that read the first path rely on the request having at least one.
 */
#include "Exhibit.h"

#include "ContactSheet.h"
#include "Stage.h"
#include "fairies/eggs/FairyEgg.h"
#include "fairies/pet/FairyCtrl.h"
#include "minigames/treat/TreatArmLegCtrl.h"
#include "platform/app/Content.h"
#include "platform/core/Strings.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/atlas/SpriteLibrary.h"
#include "platform/skeleton/Animator.h"
#include "platform/skeleton/SkeletonAnimation.h"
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

// A rig file comes first and gets a bare skeleton. Otherwise the path is tried as a template,
// whose own skeleton is used. A path that is neither leaves the reference empty and ends in the
// error below.
Ref<SkeletonAnimation> ShowSkeleton(const std::string& path, Stage& stage)
{
    Ref<SkeletonAnimation> skeleton;
    if (Content::Locate(fmt::format("{}/{}", Rig::kFolder, path))) {
        skeleton = Object::Create("skeleton")->Add<SkeletonAnimation>();
        skeleton->SetRig(Rig::Load(path));
    } else if (Template::Exists(path)) {
        skeleton = stage.Show(path)->GetInChildren<SkeletonAnimation>();
    }
    if (!skeleton || !skeleton->GetRig())
        throw std::runtime_error(fmt::format("\"{}\" is no rig, nor a template with one", path));
    return skeleton;
}

} // namespace

TexturePtr PictureSheets(const Request& request)
{
    const Ref<ContactSheet> sheet = NewSheet();
    for (const std::string& path : request.paths) {
        // A path may name one sheet or a folder of several; each sheet found gets its own heading.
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

// With frames asked for, each template becomes a strip under its heading. Without them each is
// shown, given time to run, and captured once.
TexturePtr PictureTemplate(const Request& request, Player& player)
{
    Stage stage(request, player);
    const Ref<ContactSheet> sheet = NewSheet();
    for (const std::string& path : request.paths) {
        if (request.frames) {
            sheet->AddHeading(path);
            // Showing the template is passed as the starting action, so that filming decides when
            // it begins.
            stage.Film([&] { stage.Show(path); }, request.seconds.value_or(1), *sheet);
            continue;
        }
        stage.Show(path);
        player.Wait(request.seconds.value_or(0));
        const TexturePtr picture = stage.Snapshot();
        // A single template is returned as captured, without label, margin or the shrinking that
        // the sheet applies to large pictures. This leaves on the first pass, before anything is
        // added to the sheet.
        if (request.paths.size() == 1)
            return picture;
        sheet->Add(Sprite::FromTexture(picture), path, false);
    }
    return sheet->Print(request.background);
}

// The first path names the rig or template, and the others name animations. Dressing comes before
// filming, so every strip shows the same outfit.
TexturePtr PictureRig(const Request& request, Player& player)
{
    Stage stage(request, player);
    const Ref<SkeletonAnimation> skeleton = ShowSkeleton(request.paths.front(), stage);
    // No time for blending, so that the first frames of a strip are not mixed with the animation
    // filmed before it.
    skeleton->defaultMix = 0;
    if (!request.fairy.empty()) {
        const auto type = ParseEnum<FairyType>(request.fairy);
        if (!type)
            throw std::runtime_error(fmt::format("there is no fairy \"{}\"", request.fairy));
        FairyCtrl::ChangeSlot(*type, skeleton);
        FairyCtrl::WearDefaultClothes(*type, skeleton);
    }
    // Applied after the fairy's default clothes, so that a slot chosen by hand wins over them.
    for (const std::string_view choice : request.slots) {
        // A choice is written as slot=attachment. Without the equals sign, the attachment name
        // passed on is empty.
        const auto sides = Split(choice, '=');
        skeleton->SetAttachment(sides.front(), sides.size() > 1 ? sides[1] : "");
    }

    std::vector<std::string> names(request.paths.begin() + 1, request.paths.end());
    // No animation named means all of the rig's, in the rig's order.
    if (names.empty()) {
        for (const Rig::Animation& animation : skeleton->GetRig()->animations)
            names.push_back(animation.name);
    }
    const Ref<ContactSheet> sheet = NewSheet();
    for (const std::string& name : names) {
        if (!skeleton->HasAnimation(name))
            throw std::runtime_error(fmt::format("the rig has no animation \"{}\"", name));
        sheet->AddHeading(name);
        // Unless seconds are given, the strip lasts as long as this animation does, so lengths may
        // differ from strip to strip.
        stage.Film([&] { skeleton->SetAnimation(0, name, true); },
                   request.seconds.value_or(skeleton->DurationOf(name)), *sheet);
    }
    return sheet->Print(request.background);
}

// Builds a grid of cells under one parent, each with a dressed fairy and her egg, then lets time
// run and takes one snapshot of them all. Here the first path is the name of the animation.
TexturePtr PictureFamily(const Request& request, Player& player)
{
    constexpr int kColumns = 5;
    constexpr Vec2 kCell(5.2f, 4.6f);
    constexpr Vec2 kEggOffset(2.1f, 0);
    const std::string& animation = request.paths.front();

    Stage stage(request, player);
    const Ref<Object> family = stage.Clear();
    // Kept inactive while it is built, so that the fairies all start together when it is switched
    // on and are caught at the same moment of the animation.
    family->SetActive(false);
    int index = 0;
    for (const FairyType type : EnumValues<FairyType>()) {
        if (type == FairyType::none)
            continue;
        const int row = index / kColumns;
        const int column = index % kColumns;
        // Rows go downwards. The eighth fairy has index 7, so row 1 and column 2, and stands at
        // (10.4, -4.6).
        const Vec2 place(float(column) * kCell.x, -float(row) * kCell.y);
        // Counted apart from the enum's values, so that the skipped one leaves no gap in the grid.
        ++index;
        const Ref<Object> cell = Object::Create(std::string(EnumName(type)), family);
        cell->SetLocalPosition(place);

        const Ref<SkeletonAnimation> skeleton =
            Object::Create("fairy", cell)->Add<SkeletonAnimation>();
        skeleton->SetRig(Rig::Load("fairy/fairy"));
        skeleton->defaultMix = 0;
        FairyCtrl::ChangeSlot(type, skeleton);
        FairyCtrl::WearDefaultClothes(type, skeleton);
        if (!skeleton->HasAnimation(animation))
            throw std::runtime_error(fmt::format("the rig has no animation \"{}\"", animation));
        skeleton->SetAnimation(0, animation, true);

        const Ref<SpriteRenderer> egg = Object::Create("egg", cell)->Add<SpriteRenderer>();
        egg->object().SetLocalPosition(kEggOffset);
        egg->sprite = FairyEgg::SpriteOf(type);
    }
    family->SetActive(true);
    // One step is taken even when no seconds are asked for, so that the newly activated family is
    // updated before the picture.
    player.Step();
    player.Wait(request.seconds.value_or(0));
    return stage.Snapshot();
}

// Needs exactly two paths: the clip, and the template it plays on. The target is a part of that
// template, chosen by the request.
TexturePtr PictureClip(const Request& request, Player& player)
{
    const ClipPtr clip = Clip::Load(request.paths.front());
    if (!clip || request.paths.size() != 2)
        throw std::runtime_error("name a clip, and then a template to play it on");
    Stage stage(request, player);
    // Shows the template afresh whenever it is run, so filming starts from an unplayed state.
    const auto start = [&] {
        Object& target = Stage::Part(*stage.Show(request.paths.back()), request.on);
        // An animator already on the part is reused, and one is added only where there is none.
        const Ref<Animator> own = target.Get<Animator>();
        const Ref<Animator> animator = own ? own : target.Add<Animator>();
        // A random start would make the strip begin at a different moment each time.
        animator->randomStart = false;
        animator->Play(clip);
    };
    const Ref<ContactSheet> sheet = NewSheet();
    stage.Film(start, request.seconds.value_or(clip->duration), *sheet);
    return sheet->Print(request.background);
}

// The first path is the body part and the last the skin colour. Both must parse before any stage
// is made.
TexturePtr PictureTreatGame(const Request& request, Player& player)
{
    const auto part = ParseEnum<TreatArmLegCtrl::TreatPartType>(request.paths.front());
    const auto skin = ParseEnum<TreatArmLegCtrl::SkinColorType>(request.paths.back());
    if (!part || !skin)
        throw std::runtime_error("name a part, arm or leg, and then a skin colour");
    // Not used by name again, but it has to exist before the game loads and stay until the picture
    // is taken.
    const Stage stage(request, player);
    TreatArmLegCtrl::LoadGame(*part, *skin);
    player.Wait(request.seconds.value_or(1));
    // The game is pictured through the main camera at the size of the screen, not through the
    // stage's snapshot.
    return Camera::Main()->Capture(ScreenSize());
}

} // namespace dewdrop
