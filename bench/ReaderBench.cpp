// The engine's readers over files in memory.
#include "ImageReaders.h"
#include "Md2Reader.h"
#include "ObjReader.h"
#include "ReaderFiles.h"

namespace
{
// Borrows the vector's bytes without copying; the vector must outlive the span, as the static
// files of ReaderFiles do.
ByteSpan Span(const std::vector<uint8_t>& file)
{
    return ByteSpan{file.data(), file.size()};
}

// Takes the file as a function, so registering the benchmark loads nothing; the first call, ahead
// of the timed loop, makes the file. The mesh is local to an iteration, so freeing it is timed
// too.
void BM_ReadObj(benchmark::State& state, const std::vector<uint8_t>& (*file)())
{
    const ByteSpan bytes = Span(file());
    for (auto _ : state) {
        ObjMesh mesh = ReadObj(bytes);
        if (mesh.status != ObjStatus::Ok) state.SkipWithError("the OBJ file is refused");
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    CountReads(state, file());
}

void BM_ReadMd2(benchmark::State& state)
{
    const ByteSpan bytes = Span(Md2File());
    for (auto _ : state) {
        Md2ReadResult read = ReadMd2(bytes);
        if (!read.mesh) state.SkipWithError("the MD2 file is refused");
        // Makes the result count as used, so the compiler cannot drop the read.
        benchmark::DoNotOptimize(read.mesh->frames.data());
    }
    CountReads(state, Md2File());
}

// File and reader are passed separately, so each registration below must pair a picture with the
// reader of its format. Both pictures hold the same pixels.
void BM_ReadPicture(benchmark::State& state, const std::vector<uint8_t>& (*file)(),
                    ImageReadResult (*read)(const ByteSpan&, const ColorKey&))
{
    const ByteSpan bytes = Span(file());
    for (auto _ : state) {
        ImageReadResult result = read(bytes, ColorKey{});
        if (!result.image) state.SkipWithError("the picture is refused");
        benchmark::DoNotOptimize(result.image->pixels.data());
    }
    CountReads(state, file());
}
} // namespace

BENCHMARK_CAPTURE(BM_ReadObj, large, LargeObjFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadObj, small, SmallObjFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadMd2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadPicture, bmp, BmpFile, ReadTextureBMP)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadPicture, tga, TgaFile, ReadTextureTGA)->Unit(benchmark::kMicrosecond);
