#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class Button;

/// The parents' contact page.
class VeluForParents final : public Component {
public:
    DEW_COMPONENT(Component, btnHome)

    void Show();

    void Begin() override;

private:
    Ref<Button> btnHome;
};

/// Makes its object's button open a link.
class LinkButton final : public Component {
public:
    DEW_COMPONENT(Component, link)

    void Begin() override;

private:
    std::string link;
};

/// Makes its object's button open the publisher's user centre.
class QuenUCBtn final : public Component {
public:
    DEW_COMPONENT(Component)

    void Begin() override;
};

} // namespace dewdrop
