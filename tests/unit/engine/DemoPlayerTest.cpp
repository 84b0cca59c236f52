// The demo player on its own, over a demo the recorder kept in memory: the files read in a pass come
// back in the same pass and order, whatever the disk holds (an older demo reads the disk); a watched run shows the passes from its
// start on, the ones before and the paused ones playing unseen, and an unwatched demo shows them all.
#include "DemoPlayer.h"
#include "DemoRecorder.h"
#include "Game.h"
#include <gtest/gtest.h>

namespace
{
DemoHeader Header()
{
    DemoHeader header;
    header.gameVersion = "test";
    header.width = 900;
    header.height = 700;
    return header;
}

Demo ReadKept(const CDemoRecorder& recorder, uint32_t watchFrom)
{
    const std::string kept = recorder.KeptDemo(watchFrom);
    const std::vector<uint8_t> bytes(kept.begin(), kept.end());
    DemoReadResult read = ReadDemo(ByteSpan{bytes.data(), bytes.size()});
    EXPECT_TRUE(read.demo) << read.reason;
    return read.demo ? *read.demo : Demo();
}

// `passes` passes that run no tick, so that no checksum is due.
Demo Recorded(int passes, uint32_t watchFrom)
{
    CDemoRecorder recorder;
    recorder.KeepInMemory(Header(), 1u << 20);
    CGame game;
    for (int i = 0; i < passes; i++) recorder.EndPass(game, false);
    return ReadKept(recorder, watchFrom);
}
} // namespace

TEST(DemoPlayer, TheFilesOfAPassComeBackInItsOrder)
{
    const InputFile room{"room.txt", {'2', '0'}}, empty{"empty.txt", {}};
    CDemoRecorder recorder;
    recorder.KeepInMemory(Header(), 1u << 20);
    CGame game;
    recorder.EndPass(game, false);
    recorder.FileRead(room);
    recorder.FileRead(empty);
    recorder.EndPass(game, false);
    recorder.EndPass(game, false);
    CDemoPlayer player(ReadKept(recorder, 0));
    ASSERT_TRUE(player.FilesRecorded());
    InputFile file;
    EXPECT_FALSE(player.HasRecordedFile()) << "the first pass read none";
    EXPECT_FALSE(player.TakeRecordedFile(file));
    player.EndPass(game, false);
    ASSERT_TRUE(player.TakeRecordedFile(file));
    EXPECT_EQ(file, room);
    ASSERT_TRUE(player.TakeRecordedFile(file));
    EXPECT_EQ(file, empty);
    EXPECT_FALSE(player.HasRecordedFile());
    player.EndPass(game, false);
    EXPECT_FALSE(player.HasRecordedFile()) << "the third pass read none";
    EXPECT_FALSE(CInputSource::Live().FilesRecorded()) << "live, the game reads its files itself";
    Demo older = Recorded(2, 0);
    older.header.version = DEMO_FIRST_LEVEL_FILES_VERSION - 1;
    EXPECT_FALSE(CDemoPlayer(older).FilesRecorded()) << "an older demo reads them from the disk, as recorded";
}

TEST(DemoPlayer, AWatchedRunShowsItsPassesFromItsStartAndNoPause)
{
    const struct
    {
        const char* name;
        bool watched;
        uint32_t watchFrom;
        std::string seen;  // one letter a pass: s seen, u unseen
    } cases[] = {
        {"not watched", false, 3, "ssssssss"},
        {"watched from the start", true, 0, "sssuusss"},
        {"watched from pass 3", true, 3, "uuuuusss"},
        {"watched from the last pass", true, 7, "uuuuuuus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDemoPlayer player(Recorded(8, c.watchFrom));
        if (c.watched) player.WatchRun(SDLK_f);
        CGame game;
        game.StartGame();
        std::string seen;
        for (int pass = 0; pass < 8; pass++) {
            seen += player.PassSeen() ? 's' : 'u';
            // Paused from the end of pass 2 to pass 4: passes 3 and 4 are not seen.
            if (pass == 2) game.PauseGame();
            if (pass == 4) game.ResumeGame();
            player.EndPass(game, !game.IsPaused());
        }
        EXPECT_EQ(seen, c.seen);
        EXPECT_FALSE(player.Fast());
    }
}
