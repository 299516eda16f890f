#include "services/PromoServer.h"

#include "platform/core/Json.h"

namespace dewdrop {

PromoServer::PromoServer(int appCount)
{
    std::vector<std::string> pictures;
    for (const char* name : {"bakery", "pirates", "train", "picnic"})
        pictures.push_back(Sprite::Find("promo/icons", name).ToTexture()->EncodePng());

    Json apps = Json::Array{};
    Json info;
    for (int app = 0; app < appCount; ++app) {
        Serve(IconPath(app), pictures[app % pictures.size()]);
        apps.Push(Json::Members{
            {"icon", IconPath(app)}, {"link", Link(app)}, {"name", fmt::format("App{}", app)}});
        info.Push(fmt::format("{0}#-#com.example.app{0}#App{0}", app));
    }
    Json loading =
        *Json::Parse(R"({"velu": {"slot": [0, 2, 3], "high": ["0"], "random": ["2", "3"]},
                                    "quen": {"slot": [1], "high": ["1"]}})");
    loading.Set("base_url", Url("/icons/"));
    loading.Set("info", info);
    const Json answer = Json::Members{
        {"baseUrl", Url()}, {"apps", apps}, {"more", "/badge.png"}, {"loading", loading}};
    Serve(kPromoPath, answer.Dump());
    Serve(kStripsPath, answer.Dump());
    Serve("/badge.png", Sprite::Load("ui/icons/alert").ToTexture()->EncodePng());
}

} // namespace dewdrop
