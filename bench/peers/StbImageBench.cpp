// stb_image reading the same pictures as BM_ReadPicture, from memory, into RGBA.
#include "ReaderFiles.h"
#include <stb/stb_image.h>

namespace
{
void BM_PeerStbImage(benchmark::State& state, const std::vector<uint8_t>& (*file)())
{
    const std::vector<uint8_t>& bytes = file();
    // A global setting of stb_image: it also holds for later loads.
    stbi_set_flip_vertically_on_load(1);
    for (auto _ : state) {
        int w = 0, h = 0, channels = 0;
        // The last argument asks for four channels whatever the file has; channels receives the
        // file's own count.
        stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
        if (!pixels) state.SkipWithError("stb_image refuses the picture");
        benchmark::DoNotOptimize(pixels);
        // Freed in every iteration, so the release is timed, as it is in BM_ReadPicture.
        stbi_image_free(pixels);
    }
    CountReads(state, bytes);
}
} // namespace

BENCHMARK_CAPTURE(BM_PeerStbImage, bmp, BmpFile)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PeerStbImage, tga, TgaFile)->Unit(benchmark::kMicrosecond);
