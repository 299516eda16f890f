/*
 * Decides which outputs of a bake are stale, has them made and keeps the ledger that the next run
 * decides by. The constructor reads the ledger, `Make` compares an output's stamp with it and
 * claims the output, and `Finish`, called after the last `Make`, deletes what went unclaimed and
 * writes the ledger anew. Worker threads share the claims, the count and the failure flag under
 * one mutex.
 */
#include "Bakery.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace dewdrop {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kFnvPrime = 1099511628211ull;

/// Lines of "stamp output". A run appends as it goes and later lines win, so that an interrupted
/// bake neither loses its work nor trusts a half-written file.
constexpr const char* kLedger = ".bake/stamps";
constexpr std::uint64_t kUnfinished = 0;

std::string LedgerLine(const std::string& output, std::uint64_t stamp)
{
    return fmt::format("{:x} {}\n", stamp, output);
}

} // namespace

Stamp& Stamp::Add(std::string_view bytes)
{
    for (const unsigned char byte : bytes)
        value = (value ^ byte) * kFnvPrime;
    // The length closes each piece, so that "ab" then "c" gives another stamp than "a" then "bc".
    value = (value ^ bytes.size()) * kFnvPrime;
    return *this;
}

Stamp& Stamp::Add(std::uint64_t number)
{
    return Add(std::to_string(number));
}

Stamp& Stamp::AddFile(const fs::path& file)
{
    return Add(ReadWholeFile(file));
}

Bakery::Bakery(fs::path assetsFolder, fs::path contentFolder)
    : assets(std::move(assetsFolder)), content(std::move(contentFolder))
{
    fs::create_directories((content / kLedger).parent_path());
    std::ifstream ledger(content / kLedger);
    std::uint64_t stamp = 0;
    std::string output;
    while (ledger >> std::hex >> stamp >> std::ws && std::getline(ledger, output))
        earlier[output] = stamp;
}

std::vector<std::string> Bakery::Sources(std::string_view folder, std::string_view extension) const
{
    std::vector<std::string> sources;
    if (!fs::is_directory(assets / folder))
        return sources;
    for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
        const fs::path& file = entry.path();
        const bool hidden = file.filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden &&
            (extension.empty() || file.extension() == extension))
            sources.push_back(file.lexically_relative(assets).generic_string());
    }
    // A directory is walked in no set order; sorting makes runs agree.
    std::ranges::sort(sources);
    return sources;
}

bool Bakery::Make(const std::string& output, const Stamp& stamp,
                  const std::function<void(const fs::path&)>& write)
{
    const fs::path file = content / output;
    const auto record = [&](std::uint64_t value) {
        claimed[output] = value;
        std::ofstream(content / kLedger, std::ios::app) << LedgerLine(output, value);
    };
    {
        const std::scoped_lock lock(mutex);
        const auto last = earlier.find(output);
        if (last != earlier.end() && last->second == stamp.Value() && fs::exists(file)) {
            claimed[output] = stamp.Value();
            return true;
        }
        // From here until the second record the ledger says unfinished, and it does so before the
        // old file goes. If the run dies or `write` throws, the next run finds no matching stamp
        // and makes the output again.
        record(kUnfinished);
        fs::create_directories(file.parent_path());
        fs::remove(file);
    }
    try {
        // The lock is not held here, so outputs are written side by side. `Fail` takes the lock
        // itself, and the mutex is not recursive.
        write(file);
    } catch (const std::exception& error) {
        Fail(error.what());
        return false;
    }
    const std::scoped_lock lock(mutex);
    record(stamp.Value());
    ++madeCount;
    return true;
}

void Bakery::InParallel(std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            // Caught inside the loop, a throw costs one index and the worker goes on to the next.
            try {
                job(index);
            } catch (const std::exception& error) {
                Fail(error.what());
            }
        }
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // Declared last, the threads are joined first, before the counter and the lambda they use go
    // away.
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(count, cores))
        workers.emplace_back(work);
}

void Bakery::Fail(std::string_view message)
{
    const std::scoped_lock lock(mutex);
    failed = true;
    fmt::print(stderr, "bake: error: {}\n", message);
}

bool Bakery::Finish()
{
    const std::scoped_lock lock(mutex);
    for (const auto& [output, stamp] : earlier) {
        if (!claimed.contains(output))
            fs::remove(content / output);
    }
    // One line for each claim replaces the lines appended during the run; failed outputs stay in
    // as unfinished.
    std::string ledger;
    for (const auto& [output, stamp] : claimed)
        ledger += LedgerLine(output, stamp);
    WriteWholeFile(content / kLedger, ledger);
    if (madeCount > 0)
        fmt::print(stderr, "bake: made {} of {} files\n", madeCount, claimed.size());
    return !failed;
}

std::string ReadWholeFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    // A file that shrank or did not open fails the read, while an empty one passes.
    if (error || !stream.read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    return bytes;
}

void WriteWholeFile(const fs::path& file, std::string_view bytes)
{
    std::ofstream stream(file, std::ios::binary);
    // Flushing before the check brings out errors, such as a full disk, that would otherwise pass
    // unnoticed in the destructor.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

} // namespace dewdrop
