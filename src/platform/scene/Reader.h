#pragma once

#include "platform/core/Json.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dewdrop {

class Object;

/// Goes along while JSON is read into values, and notes what is wrong and where.
class Reader {
public:
    /// Work that is better done before a resource is first used, such as loading its atlas page.
    struct WarmUp {
        const void* resource;
        std::function<void()> run;
    };

    /// While one of these lives, the reader is inside that member or item.
    class Step {
    public:
        Step(Reader& reader, std::string_view key);
        Step(Reader& reader, std::size_t index);
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step();

    private:
        Reader& reader;
        std::size_t outerLength;
    };

    /// `source` opens the text of every problem; usually it is a file's name.
    explicit Reader(std::string source = {}) : place(std::move(source)) {}

    /// Notes a problem at the present place. Always false.
    bool Fail(std::string_view problem);
    /// The first problems noted. A text may hold millions, and the rest are only counted.
    const std::vector<std::string>& Problems() const { return problems; }
    std::size_t ProblemCount() const { return problems.size() + uncounted; }
    /// Reports each problem as an error and forgets it. True when there was none.
    bool ReportProblems();

    static constexpr std::size_t kMostNoted = 100;

    /// Follows a path in the template being built. Leading nowhere is a problem.
    Ref<Object> FindObject(const Json& path);
    bool FailForComponent(const Json& path, const std::type_info& wanted);

    /// A load in the background runs these one a frame, once for each `resource`.
    void AddWarmUp(const void* resource, std::function<void()> run);

    /// Saved files may hold members that we do not know; our own content may not.
    bool ignoreUnknownMembers = false;

private:
    friend class TreeBuilder;

    std::string place;
    std::vector<std::string> problems;
    std::size_t uncounted = 0;
    Ref<Object> self;
    Ref<Object> fileRoot;
    std::vector<WarmUp>* warmUps = nullptr;
};

/// While a tree is copied: which copy stands for which original.
class CopyMap {
public:
    void Pair(const Entity* original, Entity* copy) { copies[original] = copy; }
    /// Whatever lies outside the copied tree stands for itself.
    Entity* CounterpartOf(Entity* original) const;

private:
    std::unordered_map<const Entity*, Entity*> copies;
};

} // namespace dewdrop
