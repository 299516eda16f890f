#include "support/AppTest.h"

#include <cstdlib>
#include <fstream>

namespace dewdrop {

namespace fs = std::filesystem;

AppTest::AppTest()
{
    std::string pattern = fs::temp_directory_path() / "dewdrop-test-XXXXXX";
    folder = mkdtemp(pattern.data());
    options.paths.data = folder / "data";
    fs::create_directory(options.paths.data);
    player.emplace(options);
}

AppTest::~AppTest()
{
    Quit();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void AppTest::Quit()
{
    if (!player)
        return;
    Scene::Current().Shutdown();
    EXPECT_THAT(Take(Happening::Error), testing::IsEmpty());
    options.now = player->GetHost().WallClock() + std::chrono::seconds(1);
    player.reset();
}

void AppTest::Restart()
{
    Quit();
    player.emplace(options);
}

void AppTest::UseContent(const std::vector<std::pair<std::string, std::string>>& files)
{
    options.paths.content = folder / "content";
    for (const auto& [path, text] : files) {
        fs::create_directories((options.paths.content / path).parent_path());
        std::ofstream(options.paths.content / path) << text;
    }
    Restart();
}

Ref<Object> AppTest::Build(std::string_view json, Ref<Object> parent)
{
    std::string error;
    const auto parsed = Json::Parse(json, &error);
    EXPECT_EQ(error, "");
    return Template::FromJson(parsed.value_or(Json()), "test").Instantiate(parent);
}

} // namespace dewdrop
