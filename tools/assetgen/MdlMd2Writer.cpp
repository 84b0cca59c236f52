/*
 * Serialises a figure into an MD2 byte image held in memory. EncodeMd2 first computes the offset
 * of each block from the counts, then appends the blocks in that same order: header, skin name,
 * skin coordinates, triangles, frames, drawing commands. The small Put helpers append to one
 * shared buffer, so a block that changes size or place must change in the offsets too.
 */
#include "MdlWriters.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// 17 words of 4 bytes: the magic plus the 16 integers written in EncodeMd2.
constexpr int kHeaderSize = 68;
constexpr int kSkinNameSize = 64;
constexpr int kFrameNameSize = 16;

// Low byte first, so the output is little-endian on whatever machine runs the generator.
void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v & 0xff));
    out.push_back(uint8_t((v >> 8) & 0xff));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

void PutFloat(std::vector<uint8_t>& out, float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    Put32(out, bits);
}

void PutName(std::vector<uint8_t>& out, const std::string& name, size_t size)
{
    // Pads with zeros and keeps the last byte zero, so a 16-byte field holds at most 15 characters
    // and longer names are cut.
    for (size_t i = 0; i < size; i++) out.push_back(i < name.size() && i + 1 < size ? uint8_t(name[i]) : 0);
}

// Engine axes (y up) to the file's z-up axes.
Vec3 ToFile(const Vec3& p) { return {p.x, p.z, p.y}; }

// Positions are stored as bytes within the frame's own bounding box. The frame must hold as many
// positions as the mesh has vertices, or the offsets computed in EncodeMd2 no longer fit.
void PutFrame(std::vector<uint8_t>& out, const KeyFrame& frame)
{
    Vec3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
    for (const Vec3& e : frame.positions) {
        const Vec3 p = ToFile(e);
        lo = Vec3(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
        hi = Vec3(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    }
    const float extent[3] = {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
    float scale[3];
    // An extent of 51 gives a step of 0.2, so an offset of 10.2 is stored as 51. A flat axis gets
    // 1 to avoid dividing by zero.
    for (int a = 0; a < 3; a++) scale[a] = extent[a] > 0 ? extent[a] / 255.0f : 1.0f;
    for (float s : scale) PutFloat(out, s);
    PutFloat(out, lo.x);
    PutFloat(out, lo.y);
    PutFloat(out, lo.z);
    PutName(out, frame.name, kFrameNameSize);
    for (const Vec3& e : frame.positions) {
        const Vec3 p = ToFile(e);
        const float rel[3] = {p.x - lo.x, p.y - lo.y, p.z - lo.z};
        for (int a = 0; a < 3; a++) out.push_back(uint8_t(std::clamp(std::lround(rel[a] / scale[a]), 0L, 255L)));
        out.push_back(0); // light normal index: the engine computes its own normals
    }
}

} // namespace

std::vector<uint8_t> EncodeMd2(const Figure& figure, int skinWidth, int skinHeight, const std::string& skinName)
{
    const Mesh& mesh = figure.mesh;
    const int vertexCount = int(mesh.verts.size());
    const int triangleCount = int(mesh.tris.size());
    const int frameCount = int(figure.frames.size());
    // 12 bytes of scale, 12 of origin and 16 of name, then 4 per vertex.
    const int frameSize = 40 + 4 * vertexCount;
    // Each triangle takes a count and three corners of 3 words, 10 in total; the extra word is the
    // closing zero.
    const int glCommandWords = triangleCount * 10 + 1;

    const int skinsOffset = kHeaderSize;
    const int coordsOffset = skinsOffset + kSkinNameSize;
    const int trianglesOffset = coordsOffset + 4 * vertexCount;
    const int framesOffset = trianglesOffset + 12 * triangleCount;
    const int glOffset = framesOffset + frameSize * frameCount;
    const int endOffset = glOffset + 4 * glCommandWords;

    std::vector<uint8_t> out;
    out.reserve(size_t(endOffset));
    for (char c : std::string("IDP2")) out.push_back(uint8_t(c));
    for (int v : {8, skinWidth, skinHeight, frameSize, 1, vertexCount, vertexCount, triangleCount, glCommandWords,
                  frameCount, skinsOffset, coordsOffset, trianglesOffset, framesOffset, glOffset, endOffset})
        Put32(out, uint32_t(v));
    PutName(out, skinName, kSkinNameSize);
    // One skin coordinate per vertex, so a triangle uses the same indices for both.
    for (const MeshVertex& v : mesh.verts) {
        Put16(out, uint16_t(int16_t(std::lround(v.s))));
        Put16(out, uint16_t(int16_t(std::lround(v.t))));
    }
    // The y/z swap mirrors the mesh, so the file order reverses each triangle to stay
    // counter-clockwise seen from outside.
    for (const auto& t : mesh.tris) {
        // The first pass writes the position indices, the second the skin coordinate indices. They
        // are 16 bits wide, which limits the mesh to 65536 vertices.
        for (int k = 0; k < 2; k++)
            for (int corner : {t[0], t[2], t[1]}) Put16(out, uint16_t(corner));
    }
    for (const KeyFrame& frame : figure.frames) PutFrame(out, frame);
    for (const auto& t : mesh.tris) {
        // A positive count starts a triangle strip, here of a single triangle. Its coordinates are
        // fractions of the skin size, unlike the pixel values in the table above.
        Put32(out, 3);
        for (int corner : {t[0], t[2], t[1]}) {
            PutFloat(out, mesh.verts[corner].s / skinWidth);
            PutFloat(out, mesh.verts[corner].t / skinHeight);
            Put32(out, uint32_t(corner));
        }
    }
    Put32(out, 0);
    return out;
}
