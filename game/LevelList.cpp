#include "LevelList.h"
#include "LevelFile.h"
#include "LevelVerdict.h"
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

LevelListing ListLevelFiles(const std::vector<std::string>& folders)
{
    LevelListing listing;
    for (const std::string& folder : folders) {
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            const fs::path& path = it->path();
            std::error_code statError;
            if (path.extension() != ".txt" || !it->is_regular_file(statError)) continue;
            const uintmax_t bytes = it->file_size(statError);
            listing.levels.push_back({path.filename().string(), path.string(), statError ? 0 : uint64_t(bytes)});
        }
    }
    // Stable: a name in two folders keeps the folders' order.
    std::stable_sort(listing.levels.begin(), listing.levels.end(),
                     [](const ListedLevel& a, const ListedLevel& b) { return a.name < b.name; });
    if (listing.levels.size() > MAX_LISTED_LEVELS) {
        listing.notListed = listing.levels.size() - MAX_LISTED_LEVELS;
        listing.levels.resize(MAX_LISTED_LEVELS);
    }
    return listing;
}

LevelMark MarkListedLevel(const ListedLevel& level)
{
    LevelMark mark;
    if (level.bytes > MAX_CHECKED_LEVEL_BYTES) {
        mark.reason = "not checked here: larger than " + std::to_string(MAX_CHECKED_LEVEL_BYTES / 1024) +
                      " KB (rozizod --check-level checks it)";
        return mark;
    }
    LevelText text = ReadLevelFileText(level.path, MAX_CHECKED_LEVEL_BYTES);
    mark.hashed = text.hashed;
    mark.hash = text.hash;
    const LevelVerdict verdict = CheckLevelText(level.name, std::move(text));
    if (verdict.status != LEVEL_FINISHABLE) {
        mark.refused = true;
        // Each line starts with the name; the first names the first problem.
        mark.reason = verdict.lines.front().substr(level.name.size() + 2);
    }
    return mark;
}
