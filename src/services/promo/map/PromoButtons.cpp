/*
 * Connects two kinds of button to their targets, the big map and a store page.
 */
#include "services/promo/map/PromoButtons.h"

#include "platform/ui/Button.h"
#include "services/promo/map/BigMap.h"
#include "services/promo/map/MyGameAdress.h"

namespace dewdrop {

DEW_REGISTER(BigMap_Btn)
DEW_REGISTER(MoreApp_Btn)

void BigMap_Btn::Begin()
{
    Get<Button>()->onClick.Add(this, [this] {
        // Closing the map only deactivates it, so the search covers all objects and finds it again
        // before a second is made.
        const Ref<BigMap> made = FindInScene<BigMap>(Search::All);
        (made ? made : bigMap.Instantiate()->Get<BigMap>())->ShowBigMap();
    });
}

void MoreApp_Btn::Begin()
{
    Get<Button>()->onClick.Add(this, [this] { MyGameAdress::OpenStorePage(itemName); });
}

} // namespace dewdrop
