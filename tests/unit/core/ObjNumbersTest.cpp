// The quick reading of OBJ numbers against sscanf's "%f": every file reads to the same bits.
#include "ObjReader.h"
#include "ObjReadersAgree.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// ObjReadersDisagree returns an empty text when both readings match. Otherwise its text appears in
// the failure message, together with the input named by what.
void ExpectSameReading(const std::string& text, const std::string& what)
{
    const ByteSpan bytes{reinterpret_cast<const uint8_t*>(text.data()), text.size()};
    EXPECT_EQ(ObjReadersDisagree(bytes), "") << what;
}

// A face after the numbers, so that the file is read to the end.
const char* const NUMBER_LINES[] = {
    "v 1 2 3",          "v -1.5 +2.25 -0",    "v .5 5. -.125",        "v 0.1 0.2 0.3",
    "v 1e3 1E-3 -2.5e+2", "v inf -INF nan",   "v infinity NaN(12) -nan", "v 0x1p3 -0x.8 0X10",
    "v 1.5-2.5 3",      "v 1,5 2 3",          "v 3abc 1 2",           "v 1 2 3abc",
    "v 12345678901234567890 1 2", "v 0.00000000000000000000001 1 1", "v 9007199254740993 1 1",
    "v 16777217 33554435 0.000000059604644775390625", "v 340282356779733661637539395458142568448 1 1",
    "v 1e-50 1e50 -1e-46", "v\t1\v2\f3\r",      "v 1 . 2",              "v - + 1",
    "v 1.0.0 2 3",      "vt 0.5 0.25",        "vt 1e-1 -.5",          "vn 0 0 2",
    "vn 1 1 nan",       "v 1 2",              "v",                    "v 0.1000000014901161193847656250 1 1",
    "v 7.038531e-26 1 1", "v 2.98023223876953125e-8 1 1", "v 1.00000005960464477539062 1 1",
};
} // namespace

TEST(ObjNumbers, TrickyNumbersReadAsScanfReadsThemTable)
{
    for (const char* line : NUMBER_LINES) {
        // For a "v" line the tricky numbers become position 1, so the face carries them into the
        // mesh. The three plain positions keep the indices valid.
        const std::string text = std::string(line) + "\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
        ExpectSameReading(text, line);
    }
    // The length has to be given: built from the literal alone, the string would end at the
    // embedded zero and lose the face line.
    const std::string zero("v 1 2\0 3 4\nf 1 1 1\n", 20);
    ExpectSameReading(zero, "a zero byte ends the numbers");
}

// Halfway cases: a double exactly between two floats must round as strtof rounds the text.
TEST(ObjNumbers, NumbersHalfwayBetweenFloatsReadAsScanfReadsThem)
{
    std::string text;
    for (int k = 0; k < 2000; k++) {
        const float f = 1 + static_cast<float>(k) * 0.0001f;
        // The sum of two neighbouring floats and its half are exact in a double, so mid is a true
        // tie.
        const double mid = (static_cast<double>(f) + static_cast<double>(std::nextafter(f, 2.0f))) / 2;
        char line[96];
        // Seventeen digits bring back the same double but are not its full decimal value. For k =
        // 0 the text is 1.0000000596046448, just above the tie, so strtof rounds up to 1.00000012,
        // while going through a double lands on the tie and rounds to the even 1.
        std::snprintf(line, sizeof line, "v %.17g %.9g %.12f\n", mid, mid, mid);
        text += line;
    }
    ExpectSameReading(text + "f 1 2 3\n", "halfway numbers");
}

TEST(ObjNumbers, EveryModelAndFuzzSeedReadsAlike)
{
    int files = 0;
    for (const char* folder : {FUZZ_CORPUS_DIR "/obj", FUZZ_CORPUS_DIR "/obj_quick", ASSET_DATA_DIR "/models"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            // The corpus folders are taken whole, whatever the file names, but the models folder
            // also holds other formats.
            if (std::string(folder).find("models") != std::string::npos && entry.path().extension() != ".obj") continue;
            // Binary mode keeps carriage returns and other odd bytes as they are on disk.
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            ExpectSameReading(text, entry.path().filename().string());
            files++;
        }
    }
    // Without a minimum, empty folders would let the test pass with nothing compared.
    EXPECT_GT(files, 10);
}
