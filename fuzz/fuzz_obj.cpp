// Any bytes given to the OBJ reader; a mesh it accepts must hold whole triangles.
#include "ObjReader.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ObjMesh mesh = ReadObj(ByteSpan{data, size});
    ObjLoadMessage(mesh);
    const size_t n = static_cast<size_t>(mesh.vertexCount);
    if (mesh.vertexCount % 3 != 0 || mesh.vertices.size() != 3 * n || mesh.normals.size() != 3 * n ||
        mesh.texCoords.size() != 2 * n)
        std::abort();
    return 0;
}
