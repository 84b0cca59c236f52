/*
 * Loads key-frame models, draws them blended and clones them. LoadGeometry fills the triangles,
 * skin coordinates and key frames; LoadTexture then divides the coordinates by the picture's size,
 * so it has to come second. Draw turns the frame counter into two key frames and a weight, which
 * DrawFrames blends and hands to OpenGL. The same path refreshes the box the hit tests read, so a
 * model out of view runs it too, stopping before the GL calls.
 */
#include "ModelMd2.h"
#include "Log.h"
#include <GL/gl.h>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <sstream>
#include <utility>
#include <vector>

CModelMd2::CModelMd2()
    : frameCount(0), frameVertexCount(0), triangleCount(0), skinCoordCount(0), frameSize(0)
{
    frame = 0;
    ResetBox();
}

CModelMd2::~CModelMd2()
{
    // Named with its class because dispatch during destruction stops here: an override in a
    // derived class would not run.
    CModelMd2::ReleaseMesh();
}

void CModelMd2::ResetBox()
{
    SetBox(MeshBox());
}

// With frameCount and frame both 0, Draw's test 0 < 0 fails, so a released model draws nothing.
void CModelMd2::ReleaseMesh()
{
    CModel::ReleaseMesh();
    triangles.Release();
    skinCoords.Release();
    frames.Release();
    keyFrameBoxes = CKeyFrameBoxes();
    frameCount = frameVertexCount = triangleCount = skinCoordCount = frameSize = 0;
    frame = 0;
    ResetBox();
}

bool CModelMd2::LoadModel(std::string modelFile, std::string textureFile)
{
    return CModel::LoadModel(modelFile, textureFile);
}

// The old mesh is dropped whether or not the new file can be read, so a failed load leaves an
// empty model rather than the previous one.
bool CModelMd2::LoadGeometry(std::string modelFile)
{
    const std::string path = ModelPath(modelFile);
    LogText("loading... " + path);
    std::vector<uint8_t> bytes;
    const FileRead read = ReadWholeFile(path, bytes, MAX_MODEL_FILE_BYTES);
    if (read != FileRead::Ok) {
        // The reason is taken from errno before ReleaseMesh runs, since later calls may change it.
        // The 64 MB in the text repeats MAX_MODEL_FILE_BYTES by hand; change both together.
        LogLine(read == FileRead::TooLarge ? "fail: the file is larger than 64 MB"
                                           : "fail" + FailureReason(OpenFailureReason(errno)));
        ReleaseMesh();
        return false;
    }
    ReleaseMesh();
    Md2ReadResult result = ReadMd2(ByteSpan{bytes.data(), bytes.size()});
    if (!result.mesh) {
        LogLine("fail" + FailureReason(result.reason));
        return false;
    }
    TakeMesh(*result.mesh);
    std::ostringstream stats;
    stats << "..ok Tris:" << triangleCount << " Frames:" << frameCount << ExtentsText(GetBox());
    LogLine(stats.str());
    return true;
}

// Moves the arrays out of `mesh`, which the caller must not use for them afterwards.
void CModelMd2::TakeMesh(Md2Mesh& mesh)
{
    frameSize = mesh.frameSize;
    frameCount = mesh.frameCount;
    frameVertexCount = mesh.frameVertexCount;
    triangleCount = mesh.triangleCount;
    skinCoordCount = mesh.skinCoordCount;
    triangles = std::move(mesh.triangles);
    skinCoords = std::move(mesh.skinCoords);
    frames = std::move(mesh.frames);
    // Has to follow the moves above, as it is built from the members and not from the emptied
    // arrays of `mesh`.
    keyFrameBoxes = CKeyFrameBoxes(frames, static_cast<size_t>(frameVertexCount) * 3, triangles);
    SetBox(mesh.box);
    frame = 0;
    // Half the unscaled height: a box from -16 to 16 gives y = 16, which at scale 1 puts its
    // bottom at y = 0. A height set before loading is overwritten.
    position.y = (maxY - minY) / 2;
}

// Turns texels into fractions of the picture and flips t: in a 256 x 128 skin, texel (64, 32)
// becomes (0.25, 0.75). Each successful call divides the current coordinates, so call it once per
// LoadGeometry.
bool CModelMd2::LoadTexture(std::string textureFile)
{
    const bool loaded = texture.Load(ModelPath(textureFile), 1);
    if (loaded) {
        std::ostringstream line;
        line << "Texture: " << texture.GetWidth() << " x " << texture.GetHeight();
        LogLine(line.str());
        const float w = static_cast<float>(texture.GetWidth());
        const float h = static_cast<float>(texture.GetHeight());
        // Scaled in a separate vector because the array itself may be shared with clones.
        std::vector<float> scaled(skinCoords.begin(), skinCoords.end());
        for (size_t i = 0; i + 1 < scaled.size(); i += 2) {
            scaled[i] = scaled[i] / w;
            scaled[i + 1] = 1 - scaled[i + 1] / h;
        }
        skinCoords = std::move(scaled);
    }
    // Under OpenGL's default texture mode white leaves the skin's own colours unchanged. This
    // happens after a failed load too, so set any tint afterwards.
    color.SetRGBA(1, 1, 1, 1);
    return loaded;
}

void CModelMd2::Draw(CRenderer* renderer)
{
    // Also false for a NaN frame, which must never index the key frames.
    if (!(frame < static_cast<float>(frameCount))) return;
    if (frameCount > 1) {
        DrawInterpolated(renderer);
        return;
    }
    const int f0 = static_cast<int>(frame);
    // A frame of -1 or less would index before the first key frame; -0.5 truncates to 0 and is
    // drawn.
    if (f0 < 0) return;
    DrawFrames(renderer, f0, f0, 0);
    if (!child) return;
    if (offScreen) child->DrawOffScreen();
    else child->Draw(renderer);
}

// The null renderer makes the between-ticks tests false, so the frame counter and box change just
// as in a tick's visible draw.
void CModelMd2::DrawOffScreen()
{
    offScreen = true;
    Draw(nullptr);
    offScreen = false;
}

void CModelMd2::DrawInterpolated(CRenderer* renderer)
{
    // A frame between ticks starts the counter at its range all the same, without keeping it.
    float at = frame < startFrame ? static_cast<float>(startFrame) : frame;
    if (!(renderer && renderer->BetweenTicks())) frame = at;
    // Once the range lies inside the key frames, f1 does as well: it is either at most endFrame or
    // equal to startFrame.
    if (startFrame < 0 || endFrame < 0 || startFrame >= frameCount || endFrame >= frameCount) return;
    if (!(at < static_cast<float>(frameCount))) return;
    const int f0 = static_cast<int>(at);
    const float w = at - f0;
    // Past the last key frame the blend runs back to the first: with a range of 0 to 39, frame
    // 39.25 gives f0 = 39, w = 0.25 and f1 = 0.
    const int f1 = f0 + 1 > endFrame ? startFrame : f0 + 1;
    DrawFrames(renderer, f0, f1, w);
}

namespace {

struct Blended
{
    float p[3];
};

// Linear per coordinate: w = 0 gives `a` exactly, and 8 to 12 at w = 0.25 gives 9.
Blended Blend(const float* a, const float* b, float w)
{
    return Blended{{a[0] + (b[0] - a[0]) * w, a[1] + (b[1] - a[1]) * w, a[2] + (b[2] - a[2]) * w}};
}

// The blended triangles of one draw, three corners each, handed to the GL as arrays: a call per
// attribute of every corner (immediate mode) cost the driver more than the whole rest of a draw.
struct TriangleArrays
{
    std::vector<float> positions, normals, texCoords;

    void Resize(size_t triangleCount)
    {
        // Three corners of three floats, or of two for the skin: 100 triangles need 900, 900 and
        // 600. Shrinking a vector keeps its capacity, so small models cause no new allocations
        // after a large one.
        positions.resize(triangleCount * 9);
        normals.resize(triangleCount * 9);
        texCoords.resize(triangleCount * 6);
    }
};

// One set for every model: drawing happens on one thread, one model at a time.
TriangleArrays& SharedTriangleArrays()
{
    static TriangleArrays arrays;
    return arrays;
}

void Put(float* to, const float* from, size_t count)
{
    std::copy(from, from + count, to);
}

}  // namespace

// Each triangle gets its face normal, and its corners go in the order 0, 2, 1, which turns the
// file's winding into OpenGL's.
void CModelMd2::DrawBlended(const float* a, const float* b, float w) const
{
    // The step back by one corner at the end also relies on there being at least one triangle.
    if (triangles.empty()) return;
    TriangleArrays& out = SharedTriangleArrays();
    out.Resize(triangles.size());
    float* position = out.positions.data();
    float* normal = out.normals.data();
    float* texCoord = out.texCoords.data();
    for (const CMd2Triangle& t : triangles) {
        const uint16_t* i = t.vertexIndex;
        const uint16_t* k = t.skinIndex;
        const Blended p0 = Blend(a + 3 * i[0], b + 3 * i[0], w);
        const Blended p1 = Blend(a + 3 * i[1], b + 3 * i[1], w);
        const Blended p2 = Blend(a + 3 * i[2], b + 3 * i[2], w);
        // The cross product u x v faces the viewer for corners taken 0, 2, 1: p0 = (0,0,0), p1 =
        // (0,1,0), p2 = (1,0,0) give n = (0,0,1). Swapping u and v would turn the lighting inside
        // out.
        CVector u(p0.p[0] - p2.p[0], p0.p[1] - p2.p[1], p0.p[2] - p2.p[2]);
        CVector v(p0.p[0] - p1.p[0], p0.p[1] - p1.p[1], p0.p[2] - p1.p[2]);
        CVector n(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
        Normalize(n);
        const float faceNormal[3] = {n.x, n.y, n.z};
        for (const Blended* corner : {&p0, &p2, &p1}) {
            Put(position, corner->p, 3);
            Put(normal, faceNormal, 3);
            position += 3;
            normal += 3;
        }
        // Must keep the corner order of the loop above, or the skin lands on the wrong corners.
        for (uint16_t skin : {k[0], k[2], k[1]}) {
            Put(texCoord, &skinCoords[2 * skin], 2);
            texCoord += 2;
        }
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, out.positions.data());
    glNormalPointer(GL_FLOAT, 0, out.normals.data());
    glTexCoordPointer(2, GL_FLOAT, 0, out.texCoords.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size() * 3));
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    // Immediate mode left the last corner's normal and skin coordinate current; later draws that
    // set neither still find them.
    glNormal3fv(normal - 3);
    glTexCoord2fv(texCoord - 2);
}

void CModelMd2::DrawFrames(CRenderer* renderer, int f0, int f1, float w)
{
    // Floats per key frame: with 100 vertices the stride is 300 and key frame 2 starts at float
    // 600.
    const size_t stride = static_cast<size_t>(frameVertexCount) * 3;
    // Counts changed by hand must not make the draw read past the key frames.
    if (frameVertexCount < 1 || frames.size() < (static_cast<size_t>(std::max(f0, f1)) + 1) * stride) return;
    const float* a = frames.data() + f0 * stride;
    const float* b = frames.data() + f1 * stride;
    // Without triangles the box would stay empty: keep the loaded one for the hit tests.
    if (offScreen) {
        if (triangleCount > 0) SetBox(FramesBox(f0, f1));
        return;
    }
    glColor3f(color.r, color.g, color.b);
    glBindTexture(GL_TEXTURE_2D, texture.GetId());
    // Without a skin the model shows as a wireframe; the last line of the method restores filling.
    if (texture.GetId() == 0) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glLineWidth(1);
    }
    PushTransform(scale);
    DrawBlended(a, b, w);
    glPopMatrix();
    glBindTexture(GL_TEXTURE_2D, 0);
    const bool betweenTicks = renderer && renderer->BetweenTicks();
    // Only a tick's draw may change the box, otherwise hit tests would depend on how many frames
    // are drawn. The weight plays no part: the box spans both key frames.
    if (triangleCount > 0 && !betweenTicks) SetBox(FramesBox(f0, f1));
    if (renderer && renderer->ShowBoxes()) {
        glLineWidth(2);
        DrawHitBox(renderer);
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

// The caller has checked that both key frames lie inside the frames.
MeshBox CModelMd2::FramesBox(int f0, int f1) const
{
    const size_t stride = static_cast<size_t>(frameVertexCount) * 3;
    MeshBox box;
    // Join works from the stored key-frame boxes; when it declines, the triangles are walked
    // instead.
    if (keyFrameBoxes.Join(frames, stride, triangles, f0, f1, box)) return box;
    return CKeyFrameBoxes::Walk(triangles, frames.data() + f0 * stride, frames.data() + f1 * stride);
}

// The caller owns the returned model. Mesh data is shared, but animation state is not.
CModel* CModelMd2::Clone()
{
    CModelMd2* clone = new CModelMd2;
    CopyBoxTo(clone);
    clone->SetColor(color);
    clone->filled = filled;
    clone->frame = 0;
    // Drawn at frame 0, this range blends key frame 0 into itself, so the clone needs its own
    // SetAnimation to move.
    clone->startFrame = clone->endFrame = 0;
    clone->frameCount = frameCount;
    CloneChildInto(clone);
    if (clone->child) clone->SyncChild();
    if (frameVertexCount > 0) {
        clone->frameVertexCount = frameVertexCount;
        clone->triangleCount = triangleCount;
        clone->skinCoordCount = skinCoordCount;
        clone->triangles = triangles;
        clone->frames = frames;
        clone->keyFrameBoxes = keyFrameBoxes;
        // Already scaled if the source's skin was loaded, matching the texture CopyBoxTo shared,
        // so the clone needs no LoadTexture.
        clone->skinCoords = skinCoords;
    }
    return clone;
}
