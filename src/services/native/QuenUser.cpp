#include "services/native/QuenUser.h"

namespace dewdrop::QuenUser {

void ShowPrivacyAtFirst(const CallBack<>& callback)
{
    callback();
}

} // namespace dewdrop::QuenUser
