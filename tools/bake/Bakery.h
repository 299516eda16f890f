#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace dewdrop {

/// A digest of all that an output is made from. It takes in contents, never times or absolute
/// paths, so a baked folder stays valid when it is copied to another checkout.
class Stamp {
public:
    Stamp& Add(std::string_view bytes);
    Stamp& Add(std::uint64_t number);
    Stamp& AddFile(const std::filesystem::path& file);
    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 14695981039346656037ull;
};

/// One run of the bake: where things are, what is still up to date and what went wrong. Every
/// method may be called from any thread.
class Bakery {
public:
    Bakery(std::filesystem::path assets, std::filesystem::path content);

    const std::filesystem::path& Assets() const { return assets; }
    const std::filesystem::path& Content() const { return content; }

    /// The files under a folder of the assets, sorted, as paths from the assets folder. An empty
    /// extension admits all.
    std::vector<std::string> Sources(std::string_view folder, std::string_view extension) const;

    /// Claims `output`, a path from the content folder. Unless it was last made with this stamp,
    /// `write` is called with the file to write. What `write` throws is reported as a failure.
    /// True when the output is there afterwards.
    bool Make(const std::string& output, const Stamp& stamp,
              const std::function<void(const std::filesystem::path&)>& write);

    /// Runs `job(0)` to `job(count - 1)` on all cores. What a job throws is reported as a failure.
    void InParallel(std::size_t count, const std::function<void(std::size_t)>& job);

    /// Prints the message, which names file and place. The bake goes on, and fails at its end.
    void Fail(std::string_view message);

    /// Deletes what earlier runs made and this one did not claim. False when anything failed.
    bool Finish();

private:
    std::filesystem::path assets;
    std::filesystem::path content;
    std::mutex mutex;
    std::map<std::string, std::uint64_t> earlier;
    std::map<std::string, std::uint64_t> claimed;
    int madeCount = 0;
    bool failed = false;
};

/// Both throw `std::runtime_error` with the file's name.
std::string ReadWholeFile(const std::filesystem::path& file);
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace dewdrop
