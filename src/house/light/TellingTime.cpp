/*
 * Speaks the current time as a chain of short clips, one for each word. A tap reads the clock,
 * WordsFor turns the time into clip names, and Say plays them in turn, with isFinished turning
 * away taps until the last has ended.
 */
#include "house/light/TellingTime.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/time/DateTime.h"
#include "platform/audio/AudioClip.h"

namespace dewdrop {

namespace {

constexpr int kNoon = 12;
constexpr int kLargestSingleWord = 20;

void AddNumber(std::vector<std::string>& words, int number)
{
    // Numbers up to 20 and round tens are one word; others are split, so 59 becomes "50" and "9",
    // while 20 and 30 stay whole.
    const int units = number > kLargestSingleWord ? number % 10 : 0;
    words.push_back(std::to_string(number - units));
    if (units != 0)
        words.push_back(std::to_string(units));
}

} // namespace

DEW_REGISTER(TellingTime)

std::vector<std::string> TellingTime::WordsFor(int hour, int minute)
{
    std::vector<std::string> words{"now"};
    AddNumber(words, hour > kNoon ? hour - kNoon : hour);
    AddNumber(words, minute);
    words.emplace_back(hour < kNoon ? "am" : "pm");
    return words;
}

void TellingTime::Begin()
{
    Base::Begin();
    OnPressClick.Add(this, &TellingTime::TellTime);
}

void TellingTime::TellTime()
{
    if (!isFinished)
        return;
    const TimeSpan now = DateTime::Now().TimeOfDay();
    StartRoutine(Say(WordsFor(now.Hours(), now.Minutes())));
}

// The words are taken by value because the routine outlives the call: TellTime passes a temporary,
// and a reference to it would dangle after the first wait.
Routine TellingTime::Say(std::vector<std::string> words)
{
    isFinished = false;
    for (const std::string& word : words) {
        const AudioClip clip = AudioClip::Load("time/en_sd_" + word);
        AudioManager::Instance().PlaySound(clip, true, false);
        // Waiting for the clip's own length keeps the words from talking over each other.
        co_await Seconds(clip.length);
    }
    isFinished = true;
}

} // namespace dewdrop
