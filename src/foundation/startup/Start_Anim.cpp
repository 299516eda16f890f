/*
 * Takes the app from launch to the main scene in a fixed order: basic set-up, the privacy prompt,
 * the services, then the logo while the main scene loads. StartUp waits for `privacyAgreed`, and
 * the logo's end calls QuenAnimPlayFin, which lets the loaded scene take over.
 */
#include "foundation/startup/Start_Anim.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/Loading.h"
#include "foundation/startup/QuenvaleAnim.h"
#include "foundation/tools/RoutineUtils.h"
#include "services/ads/AdMobInterstitialAds.h"
#include "services/ads/AdMobRewardedAds.h"
#include "services/native/MyVersionChecker.h"
#include "services/native/QuenUser.h"
#include "services/promo/PromoIconManager.h"
#include "services/promo/data/LocalFileManager.h"

namespace dewdrop {

namespace {

void StartServices()
{
    MyFlurry::Instance().InitAnalytics();
    AdMobInterstitialAds::InitAdmobUMP();
    AdMobInterstitialAds::Instance().InitInterstitialAds(1);
    AdMobRewardedAds::Instance().InitRewardAds(1);
    MyVersionChecker::CheckVersion();
    PromoIconManager::Instance().DoInit();
    PromoIconManager::Instance().AnalyticsListener.Add(AppOwner(), &MyFlurry::LogEvent);
}

} // namespace

DEW_REGISTER(Start_Anim)

void Start_Anim::Prepare()
{
    VeluFMKUtils::Init();
    QuenUser::DoInit();
}

void Start_Anim::Begin()
{
    StartRoutine(StartUp());
}

Routine Start_Anim::StartUp()
{
    QuenvaleAnim::Instance()->onAnimFin.Add(this, &Start_Anim::QuenAnimPlayFin);
    MyDataInfo::Add(SavedRecord().openGameTimes);

    QuenUser::ShowPrivacyAtFirst({this, [this] { privacyAgreed = true; }});
    co_await Until([this] { return privacyAgreed; });
    // Analytics and ads start only after the wait above, so nothing here runs before the player
    // has agreed.
    StartServices();

    loadAcync = SceneLoad::Start(std::string(kMainScene));
    // Keeps a scene that loads quickly from cutting the logo short; QuenAnimPlayFin lifts the
    // hold.
    loadAcync->allowActivation = false;
    QuenvaleAnim::Instance()->PlayAnim();

    co_await Until([this] { return loadAcync->IsDone(); });
    RoutineUtils::StartRoutine_z(Loading::Preload());
}

void Start_Anim::QuenAnimPlayFin()
{
    // Null until StartUp has got past the privacy prompt.
    if (loadAcync)
        loadAcync->allowActivation = true;
}

} // namespace dewdrop
