#include "RecordsFile.h"
#include "ImageReaders.h"
#include "Log.h"
#include "PlayerFiles.h"
#include <filesystem>
#include <system_error>

const char* const RECORDS_FILE_NAME = "records.cfg";
const char* const RECORD_DEMOS_FOLDER = "records";

namespace {

const char* const WHAT = "records";

void Say(const std::string& path, const std::string& text)
{
    LogLine(std::string(WHAT) + " " + path + ": " + text);
}

}  // namespace

std::string RecordsPath()
{
    const std::string folder = DataFolder();
    return folder.empty() ? folder : folder + "/" + RECORDS_FILE_NAME;
}

namespace
{
std::string DemoPathOf(const std::string& recordsPath, const std::string& levelName, int difficulty, bool fastest)
{
    const std::string folder = std::filesystem::path(recordsPath).parent_path().string();
    return folder + "/" + RECORD_DEMOS_FOLDER + "/" + levelName + "-" + DIFFICULTY_LEVELS[difficulty].name +
           (fastest ? "-fastest.dem" : "-score.dem");
}
} // namespace

std::string RecordDemoPath(const std::string& recordsPath, int level, int difficulty, bool fastest)
{
    return DemoPathOf(recordsPath, RecordLevelName(level), difficulty, fastest);
}

std::string CustomRecordDemoPath(const std::string& recordsPath, uint64_t hash, int difficulty, bool fastest)
{
    return DemoPathOf(recordsPath, ContentHashText(hash), difficulty, fastest);
}

LoadedRecords LoadRecords(const std::string& path)
{
    LoadedRecords loaded;
    if (path.empty()) {
        LogLine(std::string(WHAT) + ": neither XDG_DATA_HOME nor HOME names a folder; the records are not kept");
        loaded.writable = false;
        return loaded;
    }
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return loaded;
    std::vector<uint8_t> bytes;
    const FileRead read = ReadWholeFile(path, bytes, RECORDS_MAX_BYTES);
    if (read == FileRead::CannotOpen) {
        Say(path, "cannot read the file; the records of this game are not kept, and the file stays as it is");
        loaded.writable = false;
        return loaded;
    }
    RecordsReadResult result;
    if (read == FileRead::TooLarge)
        result.refusal = RecordsTooLargeRefusal();
    else
        result = ReadRecords(bytes.data(), bytes.size());
    if (!result.refusal.empty()) {
        loaded.writable = KeepBadFile(path, WHAT, result.refusal + ", so a fresh table starts");
        return loaded;
    }
    loaded.table = result.table;
    return loaded;
}

bool SaveRecords(const std::string& path, const RecordsTable& table)
{
    const std::string problem = WriteFileAtomically(path, RecordsText(table));
    if (problem.empty()) return true;
    Say(path, "cannot save the records: " + problem + "; the game goes on with them in memory");
    return false;
}

bool SaveRecordDemo(const std::string& path, const std::string& bytes)
{
    const std::string problem = WriteFileAtomically(path, bytes);
    if (problem.empty()) return true;
    LogLine("record demo " + path + ": cannot save it: " + problem + "; the game goes on");
    return false;
}
