/*
 * Supplies the reader benchmarks with whole files in memory. Each accessor keeps its file in a
 * function-local static: the first call generates, loads or converts it, and later calls return
 * the same vector, so spans over it stay valid while benchmarks run. The TGA depends on the BMP
 * and on the engine's own BMP reader; a runtime file that cannot be read, or a BMP that reader
 * refuses, ends in an exception.
 */
#include "ReaderFiles.h"
#include "BenchRuntime.h"
#include "ImageReaders.h"
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

std::string MakeLargeObj(int triangles)
{
    const int columns = 100;
    // Two triangles fill a cell and 100 cells a row, rounded up: 33000 triangles need 16500 cells,
    // so 165 rows and 166 x 101 = 16766 points.
    const int rows = (triangles / 2 + columns - 1) / columns;
    std::string text = "# a waved grid\n";
    char line[128];
    // Both loops include their upper bound because a grid has one more point than cells each way.
    // Every point writes one v, vt and vn, so a single index serves all three in the faces.
    for (int r = 0; r <= rows; r++) {
        for (int c = 0; c <= columns; c++) {
            const double x = c * 2.5 - 125, z = r * -1.75 + 20;
            const double y = 3 * std::sin(c * 0.3) * std::cos(r * 0.2);
            std::snprintf(line, sizeof line, "v %.6f %.6f %.6f\n", x, y, z);
            text += line;
            std::snprintf(line, sizeof line, "vt %.6f %.6f\n", c / double(columns), r / double(rows));
            text += line;
            std::snprintf(line, sizeof line, "vn %.6f %.6f %.6f\n", -std::cos(c * 0.3) * 0.3, 1.0, std::sin(r * 0.2) * 0.3);
            text += line;
        }
    }
    int made = 0;
    for (int r = 0; r < rows && made < triangles; r++) {
        for (int c = 0; c < columns && made < triangles; c++) {
            // OBJ indices start at 1 and a row holds 101 points: the first cell has a=1, b=2,
            // d=102, e=103 and gives the triangles 1 2 102 and 2 103 102.
            const int a = r * (columns + 1) + c + 1, b = a + 1, d = a + columns + 1, e = d + 1;
            for (const std::array<int, 3>& t : {std::array<int, 3>{a, b, d}, std::array<int, 3>{b, e, d}}) {
                // Stops between a cell's two triangles when the count is reached; made is then
                // past the limit, which ends both outer loops.
                if (made++ == triangles) break;
                std::snprintf(line, sizeof line, "f %d/%d/%d %d/%d/%d %d/%d/%d\n", t[0], t[0], t[0], t[1], t[1],
                              t[1], t[2], t[2], t[2]);
                text += line;
            }
        }
    }
    return text;
}

const std::vector<uint8_t>& LargeObjFile()
{
    static const std::vector<uint8_t> file = [] {
        const std::string text = MakeLargeObj(LARGE_OBJ_TRIANGLES);
        return std::vector<uint8_t>(text.begin(), text.end());
    }();
    return file;
}

const std::vector<uint8_t>& SmallObjFile()
{
    static const std::vector<uint8_t> file = RuntimeFile("models/shotgun.obj");
    return file;
}

const std::vector<uint8_t>& Md2File()
{
    static const std::vector<uint8_t> file = RuntimeFile("models/Imp.md2");
    return file;
}

const std::vector<uint8_t>& BmpFile()
{
    static const std::vector<uint8_t> file = RuntimeFile("images/startScreen.bmp");
    return file;
}

// An uncompressed 32-bit TGA, bottom row first, of the BMP's pixels.
const std::vector<uint8_t>& TgaFile()
{
    static const std::vector<uint8_t> file = [] {
        const ImageReadResult read = ReadTextureBMP(ByteSpan{BmpFile().data(), BmpFile().size()}, ColorKey{});
        if (!read.image) throw std::runtime_error("the BMP does not read");
        const RgbaImage& image = *read.image;
        std::vector<uint8_t> tga(18, 0);
        // Type 2 is uncompressed true colour; the header bytes left at zero mean no ID text and no
        // colour map.
        tga[2] = 2;
        // Sizes are stored low byte first: 900 becomes 132 and 3.
        tga[12] = image.width & 0xff;
        tga[13] = image.width >> 8;
        tga[14] = image.height & 0xff;
        tga[15] = image.height >> 8;
        tga[16] = 32;
        // Eight alpha bits, with the top-origin bit left clear.
        tga[17] = 8;
        // TGA stores blue, green, red, alpha, so red and blue change places.
        for (size_t i = 0; i < image.pixels.size(); i += 4)
            tga.insert(tga.end(), {image.pixels[i + 2], image.pixels[i + 1], image.pixels[i], image.pixels[i + 3]});
        return tga;
    }();
    return file;
}

// Call it after the timed loop, when the iteration count is final.
void CountReads(benchmark::State& state, const std::vector<uint8_t>& file)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
