#include "ModelMd2.h"
#include "TestSupport.h"
#include <gtest/gtest.h>
#include <filesystem>

// What both model loaders do with files they must not read: a folder in place of the file, and
// a file above the size limit (made sparse, so the test writes nothing).
TEST(ModelFiles, UnreadableAndOversizedFilesAreRefusedTable)
{
    TempDir dir;
    std::filesystem::create_directories(dir.File("models/folder.obj"));
    std::filesystem::create_directories(dir.File("models/folder.md2"));
    for (const char* name : {"models/big.obj", "models/big.md2"}) {
        dir.Write(name, std::string("v 0 0 0\n"));
        std::filesystem::resize_file(dir.File(name), MAX_MODEL_FILE_BYTES + 1);
    }
    ScopedWorkingDir cwd(dir.Path());
    struct Case
    {
        const char* file;
        bool md2;
        const char* log;
    } cases[] = {
        {"folder.obj", false,
         "loading... models/folder.objFAIL: models/folder.obj can not be opened: a folder, not a file (Is a directory)\n"},
        {"big.obj", false, "loading... models/big.obj FAIL: The file is larger than 64 MB\n"},
        {"folder.md2", true, "loading... models/folder.md2fail: a folder, not a file (Is a directory)\n"},
        {"big.md2", true, "loading... models/big.md2fail: the file is larger than 64 MB\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CModel obj;
        CModelMd2 md2;
        CModel& model = c.md2 ? md2 : obj;
        StdoutCapture out;
        EXPECT_FALSE(model.LoadGeometry(c.file));
        EXPECT_EQ(out.Take(), c.log);
        EXPECT_EQ(model.vertexCount, 0);
        EXPECT_EQ(md2.frameCount, 0);
    }
}
