/*
 * Connects buttons to the opening of this app's reviews when they begin. HighPraiseBtn finds out
 * what its object can be pressed by, while HaoPingBtn is a collider button itself.
 */
#include "services/ratings/RatingButtons.h"

#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "services/ratings/GetHighPraise.h"

namespace dewdrop {

DEW_REGISTER(HighPraiseBtn)
DEW_REGISTER(HaoPingBtn)

void HighPraiseBtn::Begin()
{
    if (const Ref<Button> button = Get<Button>()) {
        button->onClick.Add(this, &HighPraiseBtnClick);
    } else if (Get<Collider>()) {
        // Takes a MyCollButton that is already there before adding one, so that the object does
        // not end up with two.
        const Ref<MyCollButton> own = Get<MyCollButton>();
        (own ? own : object().Add<MyCollButton>())->OnPressClick.Add(this, &HighPraiseBtnClick);
    }
}

void HighPraiseBtn::HighPraiseBtnClick()
{
    GetHighPraise::OpenHighPraise();
}

void HaoPingBtn::Begin()
{
    Base::Begin();
    OnPressClick.Add(this, &GetHighPraise::OpenHighPraise);
}

} // namespace dewdrop
