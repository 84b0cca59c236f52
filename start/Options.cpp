#include "Options.h"
#include <cstring>

namespace {

// One row per option: a flag sets a bool member, an option with a value fills a string member.
struct OptionRow
{
    const char* name;
    const char* valueName;  // nullptr for a flag
    bool Options::*flag;
    std::string Options::*value;
    const char* help;
};

const OptionRow OPTION_TABLE[] = {
    {"data", "DIR", nullptr, &Options::dataDir, "read the game's pictures, models, sounds and levels from DIR"},
    {"config", "FILE", nullptr, &Options::config, "keep the settings in FILE, not ~/.config/rozizod/settings.cfg"},
    {"fullscreen", nullptr, &Options::fullscreen, nullptr, "play full screen instead of in a window"},
    {"nosound", nullptr, &Options::nosound, nullptr, "play without sound (no audio device is opened)"},
    {"record", "FILE", nullptr, &Options::record, "play and record every pass into the demo FILE"},
    {"playdemo", "FILE", nullptr, &Options::playdemo, "replay the demo FILE at the game's pace"},
    {"timedemo", "FILE", nullptr, &Options::timedemo, "replay the demo FILE as fast as it goes and time it"},
    {"help", nullptr, &Options::help, nullptr, "show this help and exit"},
    {"version", nullptr, &Options::version, nullptr, "show the version and exit"},
};

const OptionRow* FindOption(const std::string& name)
{
    for (const OptionRow& row : OPTION_TABLE)
        if (name == row.name) return &row;
    return nullptr;
}

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv)
{
    ParsedOptions result;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.compare(0, 2, "--") != 0 || arg.size() == 2) {
            result.error = "unexpected argument " + Quoted(arg);
            return result;
        }
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const OptionRow* row = FindOption(name);
        if (!row) {
            result.error = "unrecognized option " + Quoted("--" + name);
            return result;
        }
        if (!row->valueName) {
            if (equals != std::string::npos) {
                result.error = "option " + Quoted("--" + name) + " doesn't allow an argument";
                return result;
            }
            result.options.*row->flag = true;
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < argc) {
            value = argv[++i];
        }
        if (value.empty()) {
            result.error = "option " + Quoted("--" + name) + " requires an argument";
            return result;
        }
        result.options.*row->value = value;
    }
    const Options& o = result.options;
    if (!o.record.empty() + !o.playdemo.empty() + !o.timedemo.empty() > 1)
        result.error = "options '--record', '--playdemo' and '--timedemo' exclude each other";
    return result;
}

std::string UsageText()
{
    std::string text = "Usage: rozizod [OPTION]...\nA 3D top-down action game.\n\nOptions:\n";
    for (const OptionRow& row : OPTION_TABLE) {
        std::string left = std::string("  --") + row.name;
        if (row.valueName) left += std::string(" ") + row.valueName;
        if (left.size() < 20) left.resize(20, ' ');
        else left += "  ";
        text += left + row.help + "\n";
    }
    text += "\nFiles: settings in ~/.config/rozizod/settings.cfg; records and the demos that prove them in\n"
            "~/.local/share/rozizod/records.cfg and records/; screenshots (F12) in $XDG_PICTURES_DIR/rozizod/\n"
            "or ~/.local/share/rozizod/screenshots/ (XDG_CONFIG_HOME and XDG_DATA_HOME move them).\n";
    return text;
}

std::string VersionText()
{
    return std::string("rozizod ") + ROZIZOD_VERSION;
}
