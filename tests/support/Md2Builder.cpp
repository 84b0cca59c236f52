#include "Md2Builder.h"
#include <cstdio>
#include <cstring>

void PutInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

int32_t GetInt32(const std::vector<uint8_t>& bytes, size_t at)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(bytes[at + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

static void Append16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

static void AppendFloat(std::vector<uint8_t>& out, float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

std::vector<uint8_t> BuildMd2(const Md2Spec& spec)
{
    const int vertexCount = spec.frames.empty() ? 0 : static_cast<int>(spec.frames[0].vertices.size());
    const int frameSize = 40 + 4 * vertexCount;
    std::vector<uint8_t> out(MD2_HEADER_SIZE, 0);
    std::memcpy(out.data(), "IDP2", 4);
    PutInt32(out, 4, 8);
    PutInt32(out, 8, spec.skinWidth);
    PutInt32(out, 12, spec.skinHeight);
    PutInt32(out, MD2_FRAME_SIZE, frameSize);
    PutInt32(out, MD2_VERTEX_COUNT, vertexCount);
    PutInt32(out, MD2_SKIN_COORD_COUNT, static_cast<int32_t>(spec.skinCoords.size()));
    PutInt32(out, MD2_TRIANGLE_COUNT, static_cast<int32_t>(spec.triangles.size()));
    PutInt32(out, MD2_FRAME_COUNT, static_cast<int32_t>(spec.frames.size()));
    PutInt32(out, 44, static_cast<int32_t>(MD2_HEADER_SIZE));

    PutInt32(out, MD2_SKIN_COORDS_OFFSET, static_cast<int32_t>(out.size()));
    for (const auto& st : spec.skinCoords) {
        Append16(out, static_cast<uint16_t>(st[0]));
        Append16(out, static_cast<uint16_t>(st[1]));
    }
    PutInt32(out, MD2_TRIANGLES_OFFSET, static_cast<int32_t>(out.size()));
    for (const CMd2Triangle& t : spec.triangles) {
        for (uint16_t v : t.vertexIndex) Append16(out, v);
        for (uint16_t k : t.skinIndex) Append16(out, k);
    }
    PutInt32(out, MD2_FRAMES_OFFSET, static_cast<int32_t>(out.size()));
    for (size_t f = 0; f < spec.frames.size(); ++f) {
        const Md2FrameSpec& frame = spec.frames[f];
        for (float s : frame.scale) AppendFloat(out, s);
        for (float t : frame.translate) AppendFloat(out, t);
        char name[16] = {};
        std::snprintf(name, sizeof name, "frame%d", static_cast<int>(f & 0xffff));
        out.insert(out.end(), name, name + 16);
        for (const auto& v : frame.vertices) {
            out.insert(out.end(), v.begin(), v.end());
            out.push_back(0);  // normal index, unused
        }
    }
    PutInt32(out, 60, static_cast<int32_t>(out.size()));  // no GL commands
    PutInt32(out, 64, static_cast<int32_t>(out.size()));
    return out;
}

Md2Spec SteppedTriangleMd2(int frameCount)
{
    Md2Spec spec;
    spec.skinCoords = {{{0, 0}}, {{256, 0}}, {{0, 128}}};
    spec.triangles = {CMd2Triangle{{0, 1, 2}, {0, 1, 2}}};
    for (int f = 0; f < frameCount; ++f) {
        Md2FrameSpec frame;
        const uint8_t y = static_cast<uint8_t>(f);
        frame.vertices = {{{0, 0, y}}, {{10, 0, y}}, {{0, 10, y}}};
        spec.frames.push_back(frame);
    }
    return spec;
}
