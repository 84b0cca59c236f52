/*
 * Parses OBJ text held in memory and checks the resulting mesh, its counts and its status, then
 * repeats the main outcomes through CModel with files on disk and the logged text. The reader
 * expands each face into its own corners: three position floats, three normal floats and two
 * texture floats per corner, in file order. A refused file yields no vertices but keeps a status,
 * a line number and whatever box was read so far. The load tests show how those results become log
 * messages and model state.
 */
#include "Model.h"
#include "ObjReader.h"
#include "TestSupport.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>

namespace {

// The span borrows the string's characters, which live until the call returns even when the
// argument is a temporary.
ObjMesh Read(const std::string& text)
{
    return ReadObj(ByteSpan{reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

const std::string kSquareTable = "v 0 0 0\nv 10 0 0\nv 10 10 0\nv 0 10 0\n"
                                 "vt 0 0\nvt 1 0\nvt 1 1\n"
                                 "vn 0 0 2\nvn 0 3 0\n";

// Repeats the same triangle, so the face count grows while the positions stay at three.
std::string ManyFaces(int faces)
{
    std::string text = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
    for (int i = 0; i < faces; ++i) text += "f 1 2 3\n";
    return text;
}

}  // namespace

TEST(ObjReader, FaceFormsTable)
{
    struct Case
    {
        const char* name;
        const char* face;
        bool tex, norm;
        float u1, v1;  // texture coordinate of the second vertex
    } cases[] = {
        {"p/t", "f 1/1 2/2 3/3", true, false, 1, 0},
        {"p/t/n", "f 1/1/1 2/2/1 3/3/1", true, true, 1, 0},
        {"p//n", "f 1//1 2//1 3//1", false, true, 0, 0},
        {"positions only", "f 1 2 3", false, false, 0, 0},
        {"one blank after the last index", "f 1/1/1 2/2/1 3/3/1 ", true, true, 1, 0},
        {"CRLF line end", "f 1/1/1 2/2/1 3/3/1\r", true, true, 1, 0},
        {"no line end at the end of the file", "f 1/3 2/2 3/1", true, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjMesh m = Read(kSquareTable + c.face);
        ASSERT_EQ(m.status, ObjStatus::Ok) << ObjLoadMessage(m);
        ASSERT_EQ(m.vertexCount, 3);
        ASSERT_EQ(m.vertices.size(), 9u);
        // Three floats per corner: index 3 is the x of the second corner, taken from (10, 0, 0),
        // and index 7 the y of the third, taken from (10, 10, 0).
        EXPECT_EQ(m.vertices[3], 10);  // vertex 1 is position 2 in file order
        EXPECT_EQ(m.vertices[7], 10);
        // The second corner's pair sits at 2 and 3. It can be read for faces without a texture
        // field as well, where it holds zeros.
        EXPECT_EQ(m.texCoords[2], c.u1);
        EXPECT_EQ(m.texCoords[3], c.v1);
        // With normals in the file, a face without a normal field keeps a zero normal.
        EXPECT_EQ(m.normals[2], c.norm ? 1.0f : 0.0f) << "vn (0, 0, 2) is stored normalised";
    }
}

TEST(ObjReader, FacesWithoutUsableShapeAreRefusedTable)
{
    // The cases separate three refusals: a fourth corner or an extra blank counts as not
    // triangulated, a wrong number of fields as malformed, and a well-formed face pointing at a
    // missing entry as a bad index. Indices are checked when the face is read: "f 1 2 6" fails
    // with four positions known, although two more follow.
    struct Case
    {
        const char* name;
        const char* face;
        ObjStatus status;
    } cases[] = {
        {"quad in the nine-field form", "f 1/1/1 2/2/1 3/3/1 4/1/1", ObjStatus::NotTriangulated},
        {"quad in the six-field form", "f 1/1 2/2 3/3 4/1", ObjStatus::NotTriangulated},
        {"position-only quad", "f 1 2 3 4", ObjStatus::NotTriangulated},
        {"two blanks after the last index", "f 1/1/1 2/2/1 3/3/1  ", ObjStatus::NotTriangulated},
        {"two blanks between indices", "f 1/1/1  2/2/1 3/3/1", ObjStatus::NotTriangulated},
        {"seven fields", "f 1/1/1 2/2/1 3", ObjStatus::MalformedFace},
        {"five fields", "f 1/1 2/2 3", ObjStatus::MalformedFace},
        {"two fields", "f 1 2", ObjStatus::MalformedFace},
        {"no fields", "f ", ObjStatus::MalformedFace},
        {"position index 0", "f 0 2 3", ObjStatus::BadIndex},
        {"position beyond the entries", "f 1 2 5", ObjStatus::BadIndex},
        {"six-digit index reads as 0", "f 1 2 100003", ObjStatus::BadIndex},
        {"texture beyond the entries", "f 1/1 2/2 3/4", ObjStatus::BadIndex},
        {"texture 0 after a textured first vertex", "f 1/1 2/0 3/3", ObjStatus::BadIndex},
        {"normal beyond the entries", "f 1//1 2//1 3//3", ObjStatus::BadIndex},
        {"position referred to before its line", "f 1 2 6\nv 1 1 1\nv 2 2 2", ObjStatus::BadIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjMesh m = Read(kSquareTable + c.face);
        EXPECT_EQ(m.status, c.status);
        // Nothing of a refused face is kept, so a caller cannot draw a partial mesh.
        EXPECT_EQ(m.vertexCount, 0);
        EXPECT_TRUE(m.vertices.empty());
        // Lines are counted from 1, and the table before the face takes up nine. For the cases
        // with more lines after the face, the number still names the face.
        EXPECT_EQ(m.badLine, 10);
        EXPECT_TRUE(m.boxRead) << "the box holds the positions read before the face";
        EXPECT_EQ(m.box.maxX, 10);
    }
}

TEST(ObjReader, FlatNormalsWhenTheFileHasNoNormals)
{
    // Counter-clockwise seen from +z: the outward normal is +z.
    const ObjMesh ccw = Read("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    ASSERT_EQ(ccw.status, ObjStatus::Ok);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(ccw.normals[3 * k + 2], 1);
        EXPECT_EQ(ccw.normals[3 * k], 0);
    }
    // Swapping the last two corners turns the cross product round: (0, 2, 0) x (2, 0, 0) = (0, 0,
    // -4), which normalises to -1.
    const ObjMesh cw = Read("v 0 0 0\nv 2 0 0\nv 0 2 0\nf 1 3 2\n");
    EXPECT_FLOAT_EQ(cw.normals[2], -1);
    // The edges are parallel, so their cross product has length 0. Dividing by it would give NaN,
    // hence the check for plain zeros.
    const ObjMesh line = Read("v 0 0 0\nv 1 0 0\nv 2 0 0\nf 1 2 3\n");
    EXPECT_EQ(line.normals, std::vector<float>(9, 0.0f)) << "collinear corners get a zero normal";
}

TEST(ObjReader, OnlyKeywordLinesCount)
{
    // The tabbed face comes before any position, so counting it would end in a bad index. "vt1
    // 0.5" and "vn0 0 1" do count: the number may follow these keywords without a blank.
    const ObjMesh m = Read("# comment v 1 2 3\no thing\ng group\ns 1\nusemtl skin\nmtllib a.mtl\n"
                           " v 5 5 5\n\tf 1 2 3\nvp 1 2\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt1 0.5\nvn0 0 1\nf 1 2 3\n");
    ASSERT_EQ(m.status, ObjStatus::Ok);
    EXPECT_EQ(m.positionCount, 3);
    EXPECT_EQ(m.texCoordCount, 1);
    EXPECT_EQ(m.normalCount, 1);
    EXPECT_EQ(m.faceCount, 1);
    EXPECT_EQ(m.box.maxX, 1) << "a line starting with a blank is not a position";
}

TEST(ObjReader, UnscannableNumbersAreCountedAsZero)
{
    // A line that cannot be scanned still takes up a position, so later indices do not shift. "v x
    // y z" becomes (0, 0, 0) and "v 4" becomes (4, 0, 0).
    const ObjMesh m = Read("v 1 2 3\nv x y z\nv 4\nf 1 2 3\n");
    ASSERT_EQ(m.status, ObjStatus::Ok);
    EXPECT_EQ(m.positionCount, 3);
    EXPECT_EQ(m.vertices[3], 0);
    EXPECT_EQ(m.vertices[6], 4);
    EXPECT_EQ(m.vertices[7], 0);
}

TEST(ObjReader, MorePositionsThanFaceSlotsStillLoad)
{
    std::string text;
    // Position number i + 1 has x = i, so the face's index 50 must give 49.
    for (int i = 0; i < 50; ++i) text += "v " + std::to_string(i) + " 0 0\nvt 0 0\nvn 1 0 0\n";
    const ObjMesh m = Read(text + "f 50/1/1 2/2/2 49/3/3\n");
    ASSERT_EQ(m.status, ObjStatus::Ok);
    EXPECT_EQ(m.positionCount, 50);
    EXPECT_EQ(m.vertices[0], 49);
    EXPECT_EQ(m.box.maxX, 49) << "the box spans every position, used or not";
}

TEST(ObjReader, ExporterStyleFilesLoad)
{
    // The shape of files that modelling tools write: header comments, material library, object
    // and smoothing lines, six-decimal numbers, normals shared by index, CRLF line ends.
    const char* files[] = {
        "# exported mesh\nmtllib crate.mtl\no Crate\nv 1.000000 1.000000 -1.000000\nv 1.000000 -1.000000 -1.000000\n"
        "v -1.000000 1.000000 -1.000000\nvt 0.625000 0.500000\nvt 0.875000 0.500000\nvt 0.875000 0.750000\n"
        "vn -0.0000 1.0000 -0.0000\ns 0\nusemtl Material\nf 1/1/1 3/2/1 2/3/1\n",
        "g default\r\nv -0.5 0 0.5\r\nv 0.5 0 0.5\r\nv 0 1 0\r\nvn 0 0 1\r\ng tri\r\nf 1//1 2//1 3//1\r\n",
        "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0 0\nvt 1 0 0\nvt 0 1 0\nf 1/1 2/2 3/3\nf 3/3 2/2 1/1\n",
    };
    // The samples also cover texture lines with a third number, a file without texture
    // coordinates, and the same triangle listed twice in opposite directions.
    for (const char* text : files) {
        const ObjMesh m = Read(text);
        EXPECT_EQ(m.status, ObjStatus::Ok) << ObjLoadMessage(m);
        EXPECT_GE(m.vertexCount, 3);
    }
}

TEST(ObjReader, FaceLimitAndEmptyFiles)
{
    // The limit itself is already too many: OBJ_FACE_LIMIT - 1 faces load with three vertices
    // each, and one more is refused.
    const ObjMesh most = Read(ManyFaces(OBJ_FACE_LIMIT - 1));
    EXPECT_EQ(most.status, ObjStatus::Ok);
    EXPECT_EQ(most.vertexCount, 3 * (OBJ_FACE_LIMIT - 1));
    const ObjMesh tooMany = Read(ManyFaces(OBJ_FACE_LIMIT));
    EXPECT_EQ(tooMany.status, ObjStatus::TooManyFaces);
    // The refusal comes before any position is read, although the positions stand first in the
    // text, so there is no box.
    EXPECT_FALSE(tooMany.boxRead);
    EXPECT_EQ(Read("v 1 2 3\n").status, ObjStatus::NoFaces);
    EXPECT_EQ(Read("").status, ObjStatus::NoFaces);
}

TEST(ObjLoad, LoadGeometryLogsAndSetsTheBox)
{
    TempDir dir;
    dir.Write("models/prop.obj", "v 0 0 -1\nv 4 0 -1\nv 4 10 2\nvt 0 0\nvt 1 0\nvt 1 1\n"
                                 "f 1/1 2/2 3/3\n");
    ScopedWorkingDir cwd(dir.Path());
    CModel m;
    StdoutCapture out;
    ASSERT_TRUE(m.LoadGeometry("prop.obj"));
    // The sizes are the extents of the positions: x 0 to 4, y 0 to 10, z -1 to 2. "Norm: 0" counts
    // the file's own normals, not the flat ones made for the mesh.
    EXPECT_EQ(out.Take(), "loading... models/prop.obj..ok Tris:1 W:4 H:10 D:3\nVert: 3 Tex: 3 Norm: 0\n");
    EXPECT_EQ(m.minY, 0);
    EXPECT_EQ(m.maxY, 10);
    EXPECT_EQ(m.minZ, -1);
    // Half the height of 10.
    EXPECT_EQ(m.position.y, 5);
    EXPECT_EQ(m.vertexCount, 3);
    EXPECT_FLOAT_EQ(m.color.r, 200 / 255.0f);
    // No "vn" lines: flat normal (0, -12, 40) / |(0, -12, 40)| on all three vertices.
    EXPECT_NEAR(m.normals[7], -12 / std::sqrt(1744.0f), 1e-6);
    EXPECT_NEAR(m.normals[8], 40 / std::sqrt(1744.0f), 1e-6);
}

TEST(ObjLoad, FailuresLogOnTheLoadingLineTable)
{
    struct Case
    {
        const char* name;
        const char* text;  // null: no file
        const char* message;
        float maxX;        // the box afterwards
    } cases[] = {
        {"missing file", nullptr,
         "FAIL: models/x.obj can not be opened: no such file (No such file or directory)\n", 7},
        {"not triangulated", "v 3 0 0\nf 1/1/1 1/1/1 1/1/1 1/1/1\n",
         " FAIL: This model is not triangulated. To triangulate, load it into Misfit 3D and save it as an obj file.\n",
         3},
        {"bad index", "v 1 0 0\nv 2 0 0\n\nf 1 2 3\n",
         " FAIL: Line 4 refers to a position, texture coordinate or normal the file does not have\n", 2},
        {"malformed", "v 1 0 0\nf 1/1/1 1/1/1 1\n",
         " FAIL: Line 2 holds a face that is not of the form p, p/t, p/t/n or p//n\n", 1},
        {"no faces", "v 1 0 0\n", " FAIL: The model has no faces\n", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.text) dir.Write("models/x.obj", c.text);
        ScopedWorkingDir cwd(dir.Path());
        // A cube of side 14 around the origin reaches 7, the value expected wherever the load does
        // not touch the box.
        CModel m(0, 0, 0, 14, 14, 14, CColor::Red());
        // Nine floats stand for three vertices, so the checks below show that a failed load
        // empties an existing mesh.
        m.vertices.assign(9, 1);  // an earlier mesh, released by the load
        m.vertexCount = 3;
        StdoutCapture out;
        EXPECT_FALSE(m.LoadModel("x.obj", "skin.bmp"));
        EXPECT_EQ(out.Take(), std::string("loading... models/x.obj") + c.message) << "no texture is tried";
        EXPECT_EQ(m.vertexCount, 0);
        EXPECT_TRUE(m.vertices.empty());
        EXPECT_EQ(m.maxX, c.maxX);
        EXPECT_EQ(m.color.r, 1) << "the colour is left alone";
    }
}

TEST(ObjLoad, VertexLimitMessage)
{
    TempDir dir;
    const std::string text = ManyFaces(OBJ_FACE_LIMIT);
    dir.Write("models/big.obj", std::vector<uint8_t>(text.begin(), text.end()));
    ScopedWorkingDir cwd(dir.Path());
    CModel m(0, 0, 0, 2, 2, 2, CColor::Red());
    StdoutCapture out;
    EXPECT_FALSE(m.LoadGeometry("big.obj"));
    EXPECT_EQ(out.Take(), "loading... models/big.obj FAIL: The model exceeds vertex limit\n");
    EXPECT_EQ(m.maxX, 1) << "refused before any position was read: the box stays";
}
