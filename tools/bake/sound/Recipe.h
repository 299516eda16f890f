#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dewdrop {

/// A word of a recipe file, which knows where it stands.
struct RecipeWord {
    std::string text;
    std::string place;

    /// Throws the message with the word's file and line.
    [[noreturn]] void Fail(const std::string& message) const;
};

/// One line of a recipe, with its continuation lines: `verb word word name=value`.
class RecipeLine {
public:
    RecipeWord verb;
    std::vector<RecipeWord> words;
    /// The SoX effects of the `fx` lines below it.
    std::vector<std::string> effects;

    void SetOption(const std::string& name, const std::string& value) { options[name] = value; }

    bool Has(const std::string& name) const { return options.contains(name); }
    /// An option's comma-separated values; none when it is not given.
    std::vector<std::string> Texts(const std::string& name) const;
    /// Without a fallback the option is required.
    std::vector<double> Numbers(const std::string& name, std::vector<double> fallback = {}) const;
    double Number(const std::string& name, std::optional<double> fallback = {}) const;
    double Positive(const std::string& name, std::optional<double> fallback = {}) const;

    /// Fails on an option that nothing has read, which is a misspelt one.
    void RejectUnreadOptions() const;

private:
    std::map<std::string, std::string> options;
    mutable std::set<std::string> read;
};

/// How one clip is made: its `sound` or `tune` line and its layers.
struct Recipe {
    std::string name;
    RecipeLine heading;
    std::vector<RecipeLine> layers;
    /// Every word of it, by which a change is noticed.
    std::string text;
};

/// Throws with file and line.
std::vector<Recipe> ParseRecipes(const std::string& text, const std::filesystem::path& file);

} // namespace dewdrop
