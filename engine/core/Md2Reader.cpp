/*
 * Decodes a little-endian key-frame model held in memory into flat arrays. ReadMd2 drives the
 * work: it reads the header, has CheckHeader prove that the counts and offsets fit the file, and
 * only then lets the decoding loops follow them without further bounds checks. DecodeTriangles can
 * still refuse, since its indices are known only once read, and it runs before the frames are
 * decoded. The checking helpers report failure as a text, an empty one meaning success, and the
 * mesh is handed over only when both have passed.
 */
#include "Md2Reader.h"
#include <cstring>
#include <sstream>

namespace {

// Header fields the reader uses (byte offsets).
const size_t FRAME_SIZE_AT = 16;
const size_t VERTEX_COUNT_AT = 24;
const size_t SKIN_COORD_COUNT_AT = 28;
const size_t TRIANGLE_COUNT_AT = 32;
const size_t FRAME_COUNT_AT = 40;
const size_t SKIN_COORDS_OFFSET_AT = 48;
const size_t TRIANGLES_OFFSET_AT = 52;
const size_t FRAMES_OFFSET_AT = 56;

const int64_t SKIN_COORD_RECORD = 4;
const int64_t TRIANGLE_RECORD = 12;
const int64_t FRAME_HEADER = 40;  // scale, translation, name
const int64_t FRAME_VERTEX_RECORD = 4;

// The top byte is widened to unsigned first, because as an int a value of 128 or more shifted by
// 24 would reach the sign bit.
uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
int16_t I16(const uint8_t* p) { return static_cast<int16_t>(U16(p)); }

// Copies the bit pattern instead of converting the number: bytes 00 00 80 3F give 0x3F800000,
// which is 1.0.
float F32(const uint8_t* p)
{
    const uint32_t bits = U32(p);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// The fields are signed, so a stored value of 2^31 or more turns up negative and fails
// CheckHeader.
struct Header
{
    int32_t frameSize, frameVertexCount, skinCoordCount, triangleCount, frameCount;
    int32_t skinCoordsOffset, trianglesOffset, framesOffset;
};

Header ReadHeader(const uint8_t* d)
{
    return Header{I32(d + FRAME_SIZE_AT),    I32(d + VERTEX_COUNT_AT),       I32(d + SKIN_COORD_COUNT_AT),
                  I32(d + TRIANGLE_COUNT_AT), I32(d + FRAME_COUNT_AT),       I32(d + SKIN_COORDS_OFFSET_AT),
                  I32(d + TRIANGLES_OFFSET_AT), I32(d + FRAMES_OFFSET_AT)};
}

// Whether `length` bytes from `offset` lie inside a file of `size` bytes.
bool Inside(int64_t offset, int64_t length, size_t size)
{
    return offset >= 0 && length >= 0 && offset + length <= static_cast<int64_t>(size);
}

// The reason the header's counts and offsets cannot be followed, or empty when they can.
std::string CheckHeader(const Header& h, size_t size)
{
    if (h.frameCount < 1) return "the file has no key frames";
    if (h.frameVertexCount < 1) return "the key frames have no vertices";
    if (h.triangleCount < 0 || h.skinCoordCount < 0) return "a count is negative";
    const int64_t frameBytes = FRAME_HEADER + FRAME_VERTEX_RECORD * h.frameVertexCount;
    if (h.frameSize < frameBytes) {
        std::ostringstream out;
        out << "the frame size " << h.frameSize << " is too small for " << h.frameVertexCount << " vertices";
        return out.str();
    }
    // The last frame needs only its used bytes, not the full stride: two frames of 3 vertices with
    // a frame size of 60 need 60 + 52 = 112 bytes from the offset. The 64-bit cast keeps the
    // product from overflowing.
    if (!Inside(h.framesOffset, int64_t(h.frameCount - 1) * h.frameSize + frameBytes, size))
        return "the key frames lie outside the file";
    if (!Inside(h.skinCoordsOffset, SKIN_COORD_RECORD * h.skinCoordCount, size))
        return "the skin coordinates lie outside the file";
    if (!Inside(h.trianglesOffset, TRIANGLE_RECORD * h.triangleCount, size))
        return "the triangles lie outside the file";
    return std::string();
}

// The file is z-up and the engine y-up: the second packed byte becomes z, the third y.
void DecodeFrames(const uint8_t* d, const Header& h, Md2Mesh& m)
{
    m.frames.resize(size_t(h.frameCount) * h.frameVertexCount * 3);
    float* out = m.frames.data();
    for (int f = 0; f < h.frameCount; ++f) {
        // Steps by the stored frame size, which may exceed the bytes used, so padding between
        // frames is skipped.
        const uint8_t* frame = d + h.framesOffset + int64_t(f) * h.frameSize;
        const float s0 = F32(frame), s1 = F32(frame + 4), s2 = F32(frame + 8);
        const float t0 = F32(frame + 12), t1 = F32(frame + 16), t2 = F32(frame + 20);
        const uint8_t* v = frame + FRAME_HEADER;
        for (int i = 0; i < h.frameVertexCount; ++i, v += FRAME_VERTEX_RECORD, out += 3) {
            // A byte of 10 with scale 0.5 and translation -2 becomes 3.
            out[0] = v[0] * s0 + t0;
            out[2] = v[1] * s1 + t1;
            out[1] = v[2] * s2 + t2;
            // Has to follow the three writes, since Widen reads the whole point back from the
            // output.
            if (f == 0) m.box.Widen(out);
        }
    }
}

// Reads the triangles; the reason a triangle cannot be followed, or empty.
std::string DecodeTriangles(const uint8_t* d, const Header& h, Md2Mesh& m)
{
    m.triangles.resize(h.triangleCount);
    const uint8_t* p = d + h.trianglesOffset;
    for (int t = 0; t < h.triangleCount; ++t, p += TRIANGLE_RECORD) {
        CMd2Triangle& tri = m.triangles[t];
        for (int k = 0; k < 3; ++k) {
            tri.vertexIndex[k] = U16(p + 2 * k);
            tri.skinIndex[k] = U16(p + 6 + 2 * k);
            // Indices are zero-based, so one equal to the count is refused; with no skin
            // coordinates, any triangle fails here.
            if (tri.vertexIndex[k] >= h.frameVertexCount || tri.skinIndex[k] >= h.skinCoordCount) {
                std::ostringstream out;
                out << "triangle " << t << " refers to a vertex or skin coordinate the file does not have";
                return out.str();
            }
        }
    }
    return std::string();
}

}  // namespace

Md2ReadResult ReadMd2(const ByteSpan& file)
{
    Md2ReadResult result;
    // Must precede ReadHeader, which reads up to byte 59 without checking the size.
    if (file.size < MD2_HEADER_SIZE) {
        result.reason = "the file is shorter than its header";
        return result;
    }
    const Header h = ReadHeader(file.data);
    result.reason = CheckHeader(h, file.size);
    if (!result.reason.empty()) return result;

    Md2Mesh m;
    result.reason = DecodeTriangles(file.data, h, m);
    if (!result.reason.empty()) return result;
    m.frameSize = h.frameSize;
    m.frameCount = h.frameCount;
    m.frameVertexCount = h.frameVertexCount;
    m.triangleCount = h.triangleCount;
    m.skinCoordCount = h.skinCoordCount;
    DecodeFrames(file.data, h, m);
    m.skinCoords.resize(size_t(h.skinCoordCount) * 2);
    const uint8_t* st = file.data + h.skinCoordsOffset;
    for (int i = 0; i < h.skinCoordCount; ++i, st += SKIN_COORD_RECORD) {
        m.skinCoords[2 * i] = I16(st);
        m.skinCoords[2 * i + 1] = I16(st + 2);
    }
    result.mesh = std::move(m);
    return result;
}
