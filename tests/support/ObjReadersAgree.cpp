#include "ObjReadersAgree.h"
#include <cstring>
#include <vector>

namespace
{
bool SameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

bool SameBits(const MeshBox& a, const MeshBox& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

ObjMesh ReadWith(const ByteSpan& file, bool quick)
{
    const bool saved = objQuickNumbers;
    objQuickNumbers = quick;
    ObjMesh mesh = ReadObj(file);
    objQuickNumbers = saved;
    return mesh;
}
} // namespace

std::string ObjReadersDisagree(const ByteSpan& file)
{
    const ObjMesh quick = ReadWith(file, true);
    const ObjMesh plain = ReadWith(file, false);
    if (quick.status != plain.status || quick.badLine != plain.badLine) return "status";
    if (quick.vertexCount != plain.vertexCount || quick.positionCount != plain.positionCount ||
        quick.texCoordCount != plain.texCoordCount || quick.normalCount != plain.normalCount ||
        quick.faceCount != plain.faceCount || quick.boxRead != plain.boxRead)
        return "counts";
    if (!SameBits(quick.box, plain.box)) return "box";
    if (!SameBits(quick.vertices, plain.vertices)) return "vertices";
    if (!SameBits(quick.normals, plain.normals)) return "normals";
    if (!SameBits(quick.texCoords, plain.texCoords)) return "texture coordinates";
    if (ObjLoadMessage(quick) != ObjLoadMessage(plain)) return "message";
    return "";
}
