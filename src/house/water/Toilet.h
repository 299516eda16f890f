#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace dewdrop {

/// Keeps a toilet's button, on the seat's object or above it, from working while it is sat on.
class ToiletChair final : public Component {
public:
    DEW_COMPONENT(Component)

    void Begin() override;
};

/// A roll that hands out sheets. One that is thrown into a bin counts as back on the roll.
class ToiletPaper : public Component {
public:
    DEW_COMPONENT(Component, toCreate_Obj, startLocalPos, endLocalPos, maxCount, isDownRebuild)

    void Begin() override { CreatePaper(true); }
    virtual void CreatePaper(bool isInit);
    virtual void AddPaper();

    /// The sheet that hangs at the roll.
    Ref<Object> createdPaper;
    /// Carries the number of sheets that are left.
    Event<int> onChangePaperCount;

private:
    void Unroll();

    Template toCreate_Obj;
    Vec3 startLocalPos{0};
    Vec3 endLocalPos{0};
    int maxCount = 10;
    /// Taking a sheet brings out the next.
    bool isDownRebuild = true;
    int createdCount = 0;
};

/// A sheet of toilet paper, which tells its roll when it is taken and when it is thrown away.
class ToiletPaperItem final : public Component {
public:
    DEW_COMPONENT(Component)

    void Prepare() override;
    void Init(Ref<ToiletPaper> roll, bool bringsNext);

private:
    Ref<ToiletPaper> toiltePaper;
    bool isDownRebuild = true;
};

} // namespace dewdrop
