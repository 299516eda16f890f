/*
 * Reads the text form of the sound recipes. `ParseRecipes` splits each line into words that
 * remember their place, and the first word decides whether the line starts a recipe or adds to the
 * latest one. The values of options stay text until a renderer asks for them by name. Each such
 * request is noted, so that `RejectUnreadOptions` can refuse what nobody asked for.
 */
#include "Recipe.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace dewdrop {
namespace {

std::vector<RecipeWord> SplitWords(const std::string& line, const std::string& place)
{
    std::vector<RecipeWord> words;
    std::istringstream stream(line);
    // Only a "#" that starts a word starts a comment: inside one it is a sharp.
    for (std::string word; stream >> word && word.front() != '#';)
        words.push_back({word, place});
    return words;
}

RecipeLine ParseLine(const std::vector<RecipeWord>& words)
{
    RecipeLine line;
    line.verb = words.front();
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        // Only the first "=" splits: `at=0,1.5` becomes the option `at` with the value "0,1.5".
        // Words without one keep their order.
        if (const auto equals = word->text.find('='); equals != std::string::npos)
            line.SetOption(word->text.substr(0, equals), word->text.substr(equals + 1));
        else
            line.words.push_back(*word);
    }
    return line;
}

Recipe StartRecipe(const std::vector<RecipeWord>& words, const std::vector<Recipe>& earlier)
{
    Recipe recipe;
    recipe.heading = ParseLine(words);
    if (recipe.heading.words.size() != 1)
        words.front().Fail("expected one name");
    recipe.name = recipe.heading.words.front().text;
    for (const Recipe& other : earlier)
        if (other.name == recipe.name)
            words.front().Fail(fmt::format("a second recipe named \"{}\"", recipe.name));
    return recipe;
}

void AddToRecipe(Recipe& recipe, const std::vector<RecipeWord>& words)
{
    // A line that continues another belongs to the latest layer, or to the heading while there is
    // none. So `fx` above the first layer works on the whole mix, and below a layer on that layer
    // alone.
    RecipeLine& above = recipe.layers.empty() ? recipe.heading : recipe.layers.back();
    if (words.front().text == "|") {
        if (recipe.layers.empty())
            words.front().Fail("bars need a \"notes\" line above them");
        // The "|" is kept as a word too, so the score still sees where its bars begin.
        above.words.insert(above.words.end(), words.begin(), words.end());
    } else if (words.front().text == "fx") {
        for (auto word = words.begin() + 1; word != words.end(); ++word)
            above.effects.push_back(word->text);
    } else {
        recipe.layers.push_back(ParseLine(words));
    }
}

} // namespace

void RecipeWord::Fail(const std::string& message) const
{
    throw std::runtime_error(fmt::format("{}: {}: {}", place, text, message));
}

std::vector<std::string> RecipeLine::Texts(const std::string& name) const
{
    // Noted even when the option is absent, as this records what the renderer understands and not
    // what the recipe gives.
    read.insert(name);
    std::vector<std::string> texts;
    std::istringstream stream(Has(name) ? options.at(name) : "");
    for (std::string text; std::getline(stream, text, ',');)
        texts.push_back(text);
    return texts;
}

// A missing or empty option gives the fallback, and with an empty fallback it is an error. One bad
// entry fails the whole list.
std::vector<double> RecipeLine::Numbers(const std::string& name, std::vector<double> fallback) const
{
    std::vector<double> numbers;
    for (const std::string& text : Texts(name)) {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, numbers.emplace_back());
        // Parsing has to stop at the very end of the text, so "3x" is refused and not read as 3;
        // the empty entry in "1,,2" fails as well.
        if (error != std::errc() || stop != end)
            verb.Fail(fmt::format("\"{}\" in {} is not a number", text, name));
    }
    if (numbers.empty() && fallback.empty())
        verb.Fail(fmt::format("needs {}=", name));
    return numbers.empty() ? fallback : numbers;
}

double RecipeLine::Number(const std::string& name, std::optional<double> fallback) const
{
    const auto numbers = fallback ? Numbers(name, {*fallback}) : Numbers(name);
    // A list such as "1,2" is refused here instead of being cut to its first number.
    if (numbers.size() != 1)
        verb.Fail(fmt::format("{} takes one number", name));
    return numbers.front();
}

double RecipeLine::Positive(const std::string& name, std::optional<double> fallback) const
{
    const double number = Number(name, fallback);
    if (number <= 0)
        verb.Fail(fmt::format("{} must be above 0", name));
    return number;
}

// Call this only after all the reading is done: an option that is read later would be refused.
void RecipeLine::RejectUnreadOptions() const
{
    for (const auto& [name, value] : options)
        if (!read.contains(name))
            verb.Fail(fmt::format("has no use for {}=", name));
}

std::vector<Recipe> ParseRecipes(const std::string& text, const std::filesystem::path& file)
{
    std::vector<Recipe> recipes;
    std::istringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // The number goes up before blank lines are skipped, so the places match the file.
        const auto words = SplitWords(line, fmt::format("{}:{}", file.string(), ++number));
        if (words.empty())
            continue;
        if (words.front().text == "sound" || words.front().text == "tune")
            recipes.push_back(StartRecipe(words, recipes));
        else if (recipes.empty())
            words.front().Fail("expected \"sound\" or \"tune\"");
        else
            AddToRecipe(recipes.back(), words);
        // The words are joined by single spaces, without comments, so a change of spacing or of a
        // comment leaves the recipe's text as it was. There is a recipe to add to by now, as a
        // line before the first one has thrown.
        for (const RecipeWord& word : words)
            recipes.back().text += word.text + ' ';
    }
    return recipes;
}

} // namespace dewdrop
