// Any bytes given to the settings reader: a file above the size cap or with control bytes is
// refused and gives the defaults; any other is read line by line, with every value in range, every
// action bound to a named key of its own, and at most one problem a line. The text written back
// keeps every line that names no known setting as it was and in its place, and reading that text
// gives the same settings and writes it again unchanged.
#include "KeyNames.h"
#include "Settings.h"
#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

void Require(bool promise)
{
    if (!promise) std::abort();
}

bool HasControlBytes(const uint8_t* data, size_t size)
{
    for (size_t i = 0; i < size; i++)
        if ((data[i] < 0x20 && data[i] != '\t' && data[i] != '\n' && data[i] != '\r') || data[i] == 0x7f) return true;
    return false;
}

bool SameValues(const Settings& a, const Settings& b)
{
    return a.difficulty == b.difficulty && a.options == b.options && a.keyBindings == b.keyBindings;
}

bool EachActionHasANamedKeyOfItsOwn(const KeyBindings& keys)
{
    for (const SDLKey key : keys)
        if (KeyName(key).empty() || std::count(keys.begin(), keys.end(), key) != 1) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SettingsReadResult result = ReadSettings(data, size);
    const Settings& s = result.settings;
    Require(s.difficulty >= 0 && s.difficulty < DIFFICULTY_COUNT);
    Require(s.options.musicVolume >= 0 && s.options.musicVolume <= FULL_VOLUME);
    Require(s.options.effectsVolume >= 0 && s.options.effectsVolume <= FULL_VOLUME);
    Require(s.options.windowScale >= 1 && s.options.windowScale <= MAX_WINDOW_SCALE);
    Require(s.options.frameRate == FRAME_RATE_MAX ||
            (s.options.frameRate >= FRAME_RATE_LOWEST && s.options.frameRate <= FRAME_RATE_HIGHEST));
    Require(EachActionHasANamedKeyOfItsOwn(s.keyBindings));
    const bool refused = size > SETTINGS_MAX_BYTES || HasControlBytes(data, size);
    Require(refused == !result.refusal.empty());
    if (refused) {
        Require(SameValues(s, Settings()) && s.lines.empty() && result.problems.empty());
        return 0;
    }
    Require(result.problems.size() <= s.lines.size());

    const std::string text = SettingsText(s);
    const SettingsReadResult again = ReadSettings(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (!again.refusal.empty()) {
        Require(text.size() > SETTINGS_MAX_BYTES);
        return 0;
    }
    Require(SameValues(again.settings, s));
    Require(SettingsText(again.settings) == text);
    // Every line that names no known setting is still there, in its order.
    const std::vector<std::string>& written = again.settings.lines;
    size_t next = 0;
    for (const std::string& line : s.lines) {
        if (NamesAKnownSetting(line)) continue;
        while (next < written.size() && written[next] != line) next++;
        Require(next < written.size());
        next++;
    }
    return 0;
}
