/*
 * Builds small MD2 files in memory, feeds them to the reader and checks the decoded mesh or the
 * exact refusal text, then does the same through CModelMd2 with files on disk. The reader tests
 * start from SteppedTriangleMd2, which gives one triangle of three vertices and as many key frames
 * as asked for, and then alter single values or header fields. The load tests need a temporary
 * working directory set before LoadGeometry, because the model opens paths relative to "models/".
 * The clone tests check that key frames are shared storage and that neither model can disturb the
 * other through it.
 */
#include "Md2Builder.h"
#include "Md2Reader.h"
#include "ModelMd2.h"
#include "TestSupport.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The span only points at the vector's bytes, so the vector has to stay alive and unchanged while
// ReadMd2 runs.
Md2ReadResult Read(const std::vector<uint8_t>& bytes)
{
    return ReadMd2(ByteSpan{bytes.data(), bytes.size()});
}

}  // namespace

TEST(Md2Reader, DecodesPackedVerticesWithTheFileZUp)
{
    Md2Contents contents = SteppedTriangleMd2(2);
    // Three different scales and three different bytes make each product unique (10, 40, 90), so a
    // swapped axis or a scale applied to the wrong component shows up in the checks below.
    contents.frames[0].scale[0] = 1; contents.frames[0].scale[1] = 2; contents.frames[0].scale[2] = 3;
    contents.frames[0].vertices[0] = {{10, 20, 30}};
    contents.frames[1].translate[0] = 5; contents.frames[1].translate[1] = -1; contents.frames[1].translate[2] = 0.5f;
    const Md2ReadResult r = Read(BuildMd2(contents));
    ASSERT_TRUE(r.mesh) << r.reason;
    const Md2Mesh& m = *r.mesh;
    // Decoded positions lie frame after frame, three floats per vertex. With three vertices a
    // frame takes 9 floats, so index 9 + 3 is the x of vertex 1 in frame 1.
    EXPECT_EQ(m.frameCount, 2);
    EXPECT_EQ(m.frameVertexCount, 3);
    EXPECT_EQ(m.triangleCount, 1);
    EXPECT_EQ(m.skinCoordCount, 3);
    // A frame is a 40-byte header (scale, translation, name) followed by 4 bytes per vertex: 40 +
    // 3 * 4 = 52.
    EXPECT_EQ(m.frameSize, 52);
    // (10, 20, 30) scaled by (1, 2, 3): the second byte goes to z, the third to y.
    EXPECT_EQ(m.frames[0], 10); EXPECT_EQ(m.frames[1], 90); EXPECT_EQ(m.frames[2], 40);
    // Frame 1, vertex 1: bytes (10, 0, 1) + translation (5, -1, 0.5) -> x 15, y 1.5, z -1.
    EXPECT_EQ(m.frames[9 + 3], 15); EXPECT_EQ(m.frames[9 + 4], 1.5f); EXPECT_EQ(m.frames[9 + 5], -1);
    // The box is key frame 0's.
    EXPECT_EQ(m.box.minX, 0); EXPECT_EQ(m.box.maxX, 10);
    // The y and z limits are those after the axis swap: 30 * 3 = 90 upwards and 20 * 2 = 40 in
    // depth. Frame 1 reaches x 15 and z -1, so a box over all frames would fail here.
    EXPECT_EQ(m.box.minY, 0); EXPECT_EQ(m.box.maxY, 90);
    EXPECT_EQ(m.box.minZ, 0); EXPECT_EQ(m.box.maxZ, 40);
    EXPECT_EQ(m.skinCoords, (std::vector<float>{0, 0, 256, 0, 0, 128}));
    EXPECT_EQ(m.triangles[0].vertexIndex[2], 2);
}

TEST(Md2Reader, HostileFilesAreRefusedTable)
{
    const std::vector<uint8_t> good = BuildMd2(SteppedTriangleMd2(3));
    // Offsets are set relative to the real file size so that a block only just fails to fit. Three
    // frames need 3 * 52 = 156 bytes but get 100, the single 12-byte triangle gets 11, and the
    // skin coordinates get none.
    const int32_t size = static_cast<int32_t>(good.size());
    // Each case overwrites one header field of a good file and expects one exact reason, so the
    // table also fixes which check answers first. A vertex count of 2 still fits a 52-byte frame
    // (40 + 8 = 48), so it gets past the frame size check and is caught by the triangle's index 2.
    // The 0x7fffffff values would overflow if sizes were multiplied in 32 bits.
    struct Case
    {
        const char* name;
        size_t field;
        int32_t value;
        const char* reason;
    } cases[] = {
        {"no frames", MD2_FRAME_COUNT, 0, "the file has no key frames"},
        {"negative frames", MD2_FRAME_COUNT, -3, "the file has no key frames"},
        {"huge frame count", MD2_FRAME_COUNT, 0x7fffffff, "the key frames lie outside the file"},
        {"no vertices", MD2_VERTEX_COUNT, 0, "the key frames have no vertices"},
        {"huge vertex count", MD2_VERTEX_COUNT, 0x7fffffff, "the frame size 52 is too small for 2147483647 vertices"},
        {"frame size too small", MD2_FRAME_SIZE, 51, "the frame size 51 is too small for 3 vertices"},
        {"negative frame size", MD2_FRAME_SIZE, -52, "the frame size -52 is too small for 3 vertices"},
        {"huge frame size", MD2_FRAME_SIZE, 0x7fffffff, "the key frames lie outside the file"},
        {"frames past the end", MD2_FRAMES_OFFSET, size - 100, "the key frames lie outside the file"},
        {"negative frame offset", MD2_FRAMES_OFFSET, -4, "the key frames lie outside the file"},
        {"negative triangle count", MD2_TRIANGLE_COUNT, -1, "a count is negative"},
        {"huge triangle count", MD2_TRIANGLE_COUNT, 0x7fffffff, "the triangles lie outside the file"},
        {"triangles past the end", MD2_TRIANGLES_OFFSET, size - 11, "the triangles lie outside the file"},
        {"huge skin coordinate count", MD2_SKIN_COORD_COUNT, 0x7fffffff, "the skin coordinates lie outside the file"},
        {"skin coordinates past the end", MD2_SKIN_COORDS_OFFSET, size, "the skin coordinates lie outside the file"},
        {"skin index beyond the table", MD2_SKIN_COORD_COUNT, 2,
         "triangle 0 refers to a vertex or skin coordinate the file does not have"},
        {"vertex index beyond the frame", MD2_VERTEX_COUNT, 2, "triangle 0 refers to a vertex or skin coordinate the file does not have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case patches a fresh copy, otherwise the damage of earlier cases would pile up and
        // an earlier reason would hide the expected one.
        std::vector<uint8_t> bytes = good;
        PutInt32(bytes, c.field, c.value);
        const Md2ReadResult r = Read(bytes);
        EXPECT_FALSE(r.mesh);
        EXPECT_EQ(r.reason, c.reason);
    }
}

TEST(Md2Reader, ShortFilesAndUncheckedFields)
{
    const std::vector<uint8_t> good = BuildMd2(SteppedTriangleMd2(1));
    // The span covers fewer bytes than the vector holds, so the reader has to go by the span's
    // size. The last size is one byte short of a full header.
    for (size_t size : {size_t(0), size_t(4), MD2_HEADER_SIZE - 1}) {
        const Md2ReadResult r = ReadMd2(ByteSpan{good.data(), size});
        EXPECT_FALSE(r.mesh);
        EXPECT_EQ(r.reason, "the file is shorter than its header");
    }
    const std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
    EXPECT_FALSE(Read(truncated).mesh) << "the last frame is one byte short";

    // Identification, version, skins and GL commands are not checked.
    std::vector<uint8_t> odd = good;
    // Raw byte offsets into the header: 0 identification, 4 version, 20 number of skins, 36 number
    // of GL commands, 60 offset of the GL commands. The values are absurd on purpose, since a
    // reader that used one of them would refuse the file.
    PutInt32(odd, 0, 0x12345678);
    PutInt32(odd, 4, -1);
    PutInt32(odd, 20, 0x7fffffff);
    PutInt32(odd, 36, -5);
    PutInt32(odd, 60, 0x7fffffff);
    EXPECT_TRUE(Read(odd).mesh);

    // No triangles and no skin coordinates: a valid, if invisible, model.
    Md2Contents bare = SteppedTriangleMd2(2);
    // Both lists are emptied together: a triangle left without skin coordinates would refer to an
    // entry the file does not have and be refused.
    bare.triangles.clear();
    bare.skinCoords.clear();
    EXPECT_TRUE(Read(BuildMd2(bare)).mesh);
}

TEST(Md2Load, LoadLogsOneLineAndSetsTheModel)
{
    TempDir dir;
    Md2Contents contents = SteppedTriangleMd2(4);
    // Bytes (100, 0, 50) become x 100, y 50, z 0, which gives the W:100 and H:50 in the log. The
    // depth of 10 comes from another vertex of frame 0.
    contents.frames[0].vertices[1] = {{100, 0, 50}};
    dir.Write("models/imp.md2", BuildMd2(contents));
    ScopedWorkingDir cwd(dir.Path());
    CModelMd2 m;
    StdoutCapture out;
    ASSERT_TRUE(m.LoadGeometry("imp.md2"));
    EXPECT_EQ(out.Take(), "loading... models/imp.md2..ok Tris:1 Frames:4 W:100 H:50 D:10\n");
    EXPECT_EQ(m.frameCount, 4);
    EXPECT_EQ(m.frame, 0);
    // Half the height of 50.
    EXPECT_EQ(m.position.y, 25);
    EXPECT_EQ(m.vertexCount, 0) << "an MD2 model keeps the base mesh empty";
}

TEST(Md2Load, FailuresLeaveAnEmptyModelTable)
{
    std::vector<uint8_t> hostile = BuildMd2(SteppedTriangleMd2(2));
    PutInt32(hostile, MD2_FRAME_COUNT, 1000);
    struct Case
    {
        const char* name;
        const std::vector<uint8_t>* bytes;  // null: no file
        const char* message;
    } cases[] = {
        {"missing file", nullptr, "loading... models/imp.md2fail: no such file (No such file or directory)\n"},
        {"hostile file", &hostile, "loading... models/imp.md2fail: the key frames lie outside the file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // A good model is loaded first, so the checks after the failed load show that old key
        // frames, triangles, frame number and box are cleared and not merely never filled.
        dir.Write("models/good.md2", BuildMd2(SteppedTriangleMd2(3)));
        if (c.bytes) dir.Write("models/imp.md2", *c.bytes);
        ScopedWorkingDir cwd(dir.Path());
        CModelMd2 m;
        {
            // The inner block ends this capture before the next one starts, so the first load's
            // line does not appear in the text compared below.
            StdoutCapture quiet;
            ASSERT_TRUE(m.LoadGeometry("good.md2"));
        }
        m.frame = 2;
        StdoutCapture out;
        EXPECT_FALSE(m.LoadModel("imp.md2", "imp.bmp"));
        EXPECT_EQ(out.Take(), c.message) << "decided before \"..ok\"; no texture tried";
        EXPECT_EQ(m.frameCount, 0);
        EXPECT_TRUE(m.frames.empty());
        EXPECT_TRUE(m.triangles.empty());
        EXPECT_EQ(m.frame, 0);
        // The limits are inverted, minimum at 100000 and maximum at -100000, which is a box that
        // holds no point.
        EXPECT_EQ(m.minX, 100000);
        EXPECT_EQ(m.maxY, -100000);
    }
}

TEST(Md2Clone, SharesTheKeyFramesAndTheSkin)
{
    TempDir dir;
    dir.Write("models/imp.md2", BuildMd2(SteppedTriangleMd2(3)));
    ScopedWorkingDir cwd(dir.Path());
    CModelMd2 source;
    StdoutCapture quiet;
    ASSERT_TRUE(source.LoadGeometry("imp.md2"));
    source.SetPosition(50, 60, 70);
    source.SetRotation(90);
    source.SetAnimation(1, 2, 10, true);
    source.SetColor(CColor::Red(), CColor::Yellow());
    source.SetScale(3);
    // A made-up id, set by hand because no texture is loaded here; it lets the clone's id be told
    // from an unset one.
    source.texture.id = 9;
    // The attached model lives on the stack, so the clone must get a child of its own instead of
    // pointing at this one.
    CModelMd2 weapon;
    source.AttachModel(&weapon);

    // The caller owns the returned model and deletes it through the CModel pointer. Placement and
    // animation start afresh in it, while colour and scale carry over.
    CModel* base = source.Clone();
    CModelMd2* clone = dynamic_cast<CModelMd2*>(base);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->position.x, 0);
    EXPECT_EQ(clone->rotation.y, 0);
    EXPECT_EQ(clone->frame, 0);
    EXPECT_EQ(clone->startFrame, 0);
    EXPECT_EQ(clone->endFrame, 0);
    EXPECT_EQ(clone->frameRate, 0);
    EXPECT_FALSE(clone->outlined);
    EXPECT_EQ(clone->color.r, 1);
    EXPECT_EQ(clone->scale, 3);
    EXPECT_EQ(clone->frameCount, 3);
    EXPECT_EQ(clone->frames, source.frames);
    // Equal addresses prove sharing; the comparison of contents above would pass for a copy too.
    EXPECT_EQ(clone->frames.data(), source.frames.data()) << "key frames are shared, not copied";
    EXPECT_EQ(clone->triangles.data(), source.triangles.data());
    EXPECT_EQ(clone->skinCoords.data(), source.skinCoords.data());
    EXPECT_EQ(clone->frameSize, 0) << "used while reading only";
    EXPECT_EQ(clone->texture.GetId(), 9u);
    EXPECT_TRUE(clone->texture.shared);
    ASSERT_NE(clone->child, nullptr);
    EXPECT_NE(clone->child, &weapon);
    EXPECT_NE(dynamic_cast<CModelMd2*>(clone->child), nullptr);
    EXPECT_EQ(clone->child->frame, 0) << "the new child takes the clone's state";
    delete base;
    source.texture.id = 0;  // no context here: nothing to delete
}

// Sharing must not show: a model that loads another file changes only itself.
TEST(Md2Clone, ReloadingTheSourceLeavesItsClonesAsTheyWere)
{
    TempDir dir;
    dir.Write("models/three.md2", BuildMd2(SteppedTriangleMd2(3)));
    dir.Write("models/five.md2", BuildMd2(SteppedTriangleMd2(5)));
    ScopedWorkingDir cwd(dir.Path());
    StdoutCapture quiet;
    CModelMd2 source;
    ASSERT_TRUE(source.LoadGeometry("three.md2"));
    std::unique_ptr<CModel> copy(source.Clone());
    const auto& clone = static_cast<const CModelMd2&>(*copy);
    // Real copies are taken before the reload. The clone shares its storage with the source, so
    // comparing it with the source afterwards would prove nothing.
    const std::vector<float> frames(clone.frames.begin(), clone.frames.end());
    const std::vector<float> skin(clone.skinCoords.begin(), clone.skinCoords.end());

    ASSERT_TRUE(source.LoadGeometry("five.md2"));
    EXPECT_EQ(source.frameCount, 5);
    EXPECT_EQ(clone.frameCount, 3);
    EXPECT_EQ(std::vector<float>(clone.frames.begin(), clone.frames.end()), frames);
    EXPECT_EQ(std::vector<float>(clone.skinCoords.begin(), clone.skinCoords.end()), skin);
    EXPECT_EQ(clone.triangles.size(), 1u);
    // Releasing the source's mesh must drop only its own hold on the five-frame data and leave the
    // clone's three frames readable.
    source.ReleaseMesh();
    EXPECT_EQ(std::vector<float>(clone.frames.begin(), clone.frames.end()), frames);
}
