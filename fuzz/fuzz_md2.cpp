// Any bytes given to the MD2 reader; every index of a model it accepts must lie in its tables,
// since drawing follows them without further checks, and every table must be one the file holds.
#include "Md2Reader.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Md2ReadResult result = ReadMd2(ByteSpan{data, size});
    if (!result.mesh) return 0;
    const Md2Mesh& m = *result.mesh;
    if (m.frameCount < 1 || m.frames.size() != size_t(m.frameCount) * m.frameVertexCount * 3 ||
        m.skinCoords.size() != size_t(m.skinCoordCount) * 2 || m.triangles.size() != size_t(m.triangleCount))
        std::abort();
    if (uint64_t(m.frameCount) * uint64_t(m.frameVertexCount) * 4 > size || uint64_t(m.triangleCount) * 12 > size ||
        uint64_t(m.skinCoordCount) * 4 > size)
        std::abort();
    for (const CMd2Triangle& t : m.triangles)
        for (int k = 0; k < 3; ++k)
            if (t.vertexIndex[k] >= m.frameVertexCount || t.skinIndex[k] >= m.skinCoordCount) std::abort();
    return 0;
}
