// Any bytes given to the records reader: a file above the size cap, with control bytes or a line
// that is not a record is refused and gives an empty table; any other gives a table whose text
// reads back as the same table and is written again unchanged (custom levels' lines included).
#include "Records.h"
#include <cstdlib>
#include <string>

namespace {

void Require(bool promise)
{
    if (!promise) std::abort();
}

bool NonNegative(const RecordEntry& r)
{
    return r.bestScore >= 0 && r.mostKills >= 0 && r.completions >= 0 && r.deaths >= 0;
}

bool NoNegativeCounts(const RecordsTable& table)
{
    for (int level = 1; level <= RECORD_LEVELS; level++)
        for (int d = 0; d < DIFFICULTY_COUNT; d++)
            if (!NonNegative(table.At(level, d))) return false;
    for (const CustomLevelRecords& c : table.custom)
        for (const RecordEntry& r : c.entries)
            if (!NonNegative(r)) return false;
    return table.custom.size() <= MAX_CUSTOM_LEVEL_RECORDS;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const RecordsReadResult result = ReadRecords(data, size);
    if (size > RECORDS_MAX_BYTES) Require(!result.refusal.empty());
    if (!result.refusal.empty()) {
        Require(result.table == RecordsTable());
        return 0;
    }
    Require(NoNegativeCounts(result.table));
    const std::string text = RecordsText(result.table);
    const RecordsReadResult again = ReadRecords(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    Require(again.refusal.empty());
    Require(again.table == result.table);
    Require(RecordsText(again.table) == text);
    return 0;
}
