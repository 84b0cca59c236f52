// tinyobjloader reading the same OBJ files as BM_ReadObj, from memory.
#include "ReaderFiles.h"
#include <tiny_obj_loader.h>

namespace
{
void BM_PeerTinyObj(benchmark::State& state, const std::vector<uint8_t>& (*file)())
{
    // The parser takes a string, so the bytes are copied once, outside the timed loop.
    const std::string text(file().begin(), file().end());
    tinyobj::ObjReaderConfig config;
    // Faces stay as the file has them; the large file holds only triangles anyway.
    config.triangulate = false;
    for (auto _ : state) {
        // A new reader each time, so no iteration builds on the last.
        tinyobj::ObjReader reader;
        if (!reader.ParseFromString(text, "", config)) state.SkipWithError("tinyobjloader refuses the file");
        benchmark::DoNotOptimize(reader.GetAttrib().vertices.data());
    }
    CountReads(state, file());
}
} // namespace

BENCHMARK_CAPTURE(BM_PeerTinyObj, large, LargeObjFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeerTinyObj, small, SmallObjFile)->Unit(benchmark::kMicrosecond);
