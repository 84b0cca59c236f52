// The demo file on byte buffers: what the recorder's encoders write the reader gives back, and
// every broken or hostile file is refused with its reason; files of the older format versions are
// still read.
#include "DemoFile.h"
#include "PassTimes.h"
#include "StateChecksum.h"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

namespace
{
// The key's pressed or released state is derived from the event type, so the two cannot disagree.
// The scancode is a fixed 25, which the round-trip test looks for again.
SDL_Event Key(uint8_t type, SDLKey sym, SDLMod mod, uint16_t unicode)
{
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = 25;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.keysym.unicode = unicode;
    return e;
}

// The state mask is SDL_BUTTON(1), meaning the left button is held during the movement. The
// relative values are signed, so a movement to the left or up stays negative.
SDL_Event Motion(uint16_t x, uint16_t y, int16_t xrel, int16_t yrel)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON(1);
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = xrel;
    e.motion.yrel = yrel;
    return e;
}

// As with Key, the state follows from the type: a button-down event is pressed, and anything else
// counts as released.
SDL_Event Button(uint8_t type, uint8_t button, uint16_t x, uint16_t y)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Serves events that are checked by type alone, and is the starting point for the active and
// resize events, whose own fields SampleDemo fills in afterwards.
SDL_Event Plain(uint8_t type)
{
    SDL_Event e{};
    e.type = type;
    return e;
}

// Three passes: every kind of event the recorder keeps, held keys, a checksum.
Demo SampleDemo()
{
    // The offset constants and the table of broken files below depend on the exact shape of this
    // demo. Another event, a longer version text or one more binding moves the bytes they edit, so
    // change them together.
    Demo demo;
    demo.header.gameVersion = "t";
    demo.header.width = 900;
    demo.header.height = 700;
    // The top bit is set, so a seed that passed through a signed or narrower type on its way would
    // not come back equal.
    demo.header.seed = 0xDEADBEEF;
    demo.header.keyBindings = {SDLK_z, SDLK_e, SDLK_2, SDLK_3, SDLK_p, SDLK_F2};
    demo.header.difficulty = 2;
    demo.header.startLevel = 4;
    demo.header.watchFrom = 1;
    DemoPass first;
    SDL_Event active = Plain(SDL_ACTIVEEVENT);
    active.active.gain = 1;
    active.active.state = SDL_APPACTIVE;
    SDL_Event resize = Plain(SDL_VIDEORESIZE);
    resize.resize.w = 640;
    resize.resize.h = 480;
    // Values such as 899, -300 and SDLK_F2 do not fit in one byte, so losing a high byte or a sign
    // shows up in the round trip. The active event must stay first and a key event second, because
    // the table edits bytes inside those two records.
    first.events = {active, Key(SDL_KEYDOWN, SDLK_w, KMOD_LALT, 'w'), Key(SDL_KEYUP, SDLK_F2, KMOD_NONE, 0),
                    Motion(899, 1, -300, 250), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 460, 430),
                    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 699), resize, Plain(SDL_VIDEOEXPOSE)};
    first.heldChanged = true;
    first.buttons = 1;
    // Held keys must be in ascending order or the reader refuses the pass: SDLK_w is 119 and
    // SDLK_LALT is 308.
    first.heldKeys = {SDLK_w, SDLK_LALT};
    DemoPass second;
    // The second file has no content, so a length of zero has to survive as well. This pass holds
    // files and nothing else.
    second.files = {{"my level.txt", {'2', '0', ' ', '0'}}, {"x", {}}};
    DemoPass third;
    third.events = {Plain(SDL_QUIT)};
    // Three fields of four bytes end the whole file, which puts the count of fields 13 bytes from
    // its end.
    third.checksum = DemoChecksum{30, {1, 0xFFFFFFFF, 12345}};
    demo.passes = {first, second, third};
    return demo;
}

// The file the recorder writes for `demo`, with the header's counts.
std::vector<uint8_t> Encode(const Demo& demo)
{
    // The passes are encoded first because the header states their number and their total size in
    // bytes. Any counts already in demo.header are replaced in the copy, and the caller's demo
    // stays unchanged.
    std::vector<uint8_t> passes;
    for (const DemoPass& p : demo.passes) EncodeDemoPass(p, passes);
    DemoHeader header = demo.header;
    header.passCount = static_cast<uint32_t>(demo.passes.size());
    header.passBytes = static_cast<uint32_t>(passes.size());
    std::vector<uint8_t> file = EncodeDemoHeader(header);
    file.insert(file.end(), passes.begin(), passes.end());
    return file;
}

// The span only points into the vector, so the bytes must live until ReadDemo returns. A temporary
// such as Read(Encode(demo)) does, since it lasts to the end of the full expression.
DemoReadResult Read(const std::vector<uint8_t>& bytes)
{
    return ReadDemo(ByteSpan{bytes.data(), bytes.size()});
}

// Overwrites four bytes, lowest first: 1u << 30 becomes 0, 0, 0, 0x40. The vector must already
// reach at + 3, as nothing is appended.
void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; i++) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Offsets in SampleDemo's file (a one-letter game version, six key bindings).
const size_t BINDINGS_AT = 16;
// One byte counts the bindings and each binding takes two, so the six of the sample put the
// difficulty at 16 + 1 + 12 = 29. The offsets that follow build on this one: start level 30, watch
// start 31, pass count 35, pass bytes 39, first pass 43.
const size_t DIFFICULTY_AT = BINDINGS_AT + 1 + 6 * 2;
const size_t START_LEVEL_AT = DIFFICULTY_AT + 1;
const size_t WATCH_FROM_AT = START_LEVEL_AT + 1;
const size_t PASS_COUNT_AT = WATCH_FROM_AT + 4;
const size_t PASS_BYTES_AT = PASS_COUNT_AT + 4;
const size_t FIRST_PASS_AT = PASS_BYTES_AT + 4;
// A pass opens with one byte of flags, and its event list with a count of two bytes.
const size_t FIRST_EVENT_AT = FIRST_PASS_AT + 3;
// Flags, event count, eight event records, the mouse buttons, the count of held keys, and two held
// keys of two bytes each.
const size_t FIRST_PASS_BYTES = 1 + 2 + 8 * DEMO_EVENT_BYTES + 1 + 2 + 2 * 2;
// The second pass: its flags, the count of files, then "my level.txt" of 4 bytes and "x" of none.
const size_t FILES_AT = FIRST_PASS_AT + FIRST_PASS_BYTES + 1;
// Flags and file count, then for each file a name length, the name, a four-byte size and the
// content: 21 bytes for "my level.txt" and 6 for "x".
const size_t SECOND_PASS_BYTES = 1 + 1 + (1 + 12 + 4 + 4) + (1 + 1 + 4);

// SampleDemo as a file of an older `version`: without the fields that came later, and without files.
std::vector<uint8_t> OlderFile(uint8_t version)
{
    // Files go before encoding, because a version-3 reader refuses their flag as unknown. Version
    // 1 also drops its bindings here, which leaves just their count byte to cut out later.
    Demo sample = SampleDemo();
    sample.passes[1].files.clear();
    if (version == 1) sample.header.keyBindings.clear();
    std::vector<uint8_t> file = Encode(sample);
    // Computed from the bindings this sample still has, since DIFFICULTY_AT assumes six: 29 for
    // versions 2 and 3, but 17 for version 1.
    const size_t difficultyAt = BINDINGS_AT + 1 + 2 * sample.header.keyBindings.size();
    // Cuts the start level (one byte) and the watch start (four). The cuts run from back to front,
    // so each one leaves the offsets of the next ones valid. The header's byte count covers only
    // the passes and needs no correction.
    file.erase(file.begin() + difficultyAt + 1, file.begin() + difficultyAt + 6);
    if (version <= 2) file.erase(file.begin() + difficultyAt);
    if (version == 1) file.erase(file.begin() + BINDINGS_AT);
    file[4] = version;
    return file;
}
} // namespace

// Goes through every field by its value, as both sides could share a mistake in the layout; the
// size and two raw header bytes are therefore checked against the offsets as well.
TEST(DemoFile, WhatTheEncodersWriteTheReaderGivesBack)
{
    const Demo sample = SampleDemo();
    const std::vector<uint8_t> file = Encode(sample);
    // The last term is the third pass: flags, event count, one event, a four-byte tick, the field
    // count and three fields.
    EXPECT_EQ(file.size(), FIRST_PASS_AT + FIRST_PASS_BYTES + SECOND_PASS_BYTES +
                               (1 + 2 + DEMO_EVENT_BYTES + 4 + 1 + 3 * 4));
    const DemoReadResult r = Read(file);
    ASSERT_TRUE(r.demo) << r.reason;
    const Demo& d = *r.demo;
    // SampleDemo never sets a version, so this shows that a freshly encoded file carries the
    // current one.
    EXPECT_EQ(d.header.version, DEMO_FORMAT_VERSION);
    EXPECT_EQ(d.header.gameVersion, "t");
    EXPECT_EQ(d.header.width, 900);
    EXPECT_EQ(d.header.height, 700);
    EXPECT_EQ(d.header.seed, 0xDEADBEEF);
    EXPECT_EQ(d.header.keyBindings, sample.header.keyBindings);
    EXPECT_EQ(file[DIFFICULTY_AT], 2);
    EXPECT_EQ(d.header.difficulty, 2);
    EXPECT_EQ(file[START_LEVEL_AT], 4);
    EXPECT_EQ(d.header.startLevel, 4);
    EXPECT_EQ(d.header.watchFrom, 1u);
    EXPECT_EQ(d.header.passCount, 3u);
    ASSERT_EQ(d.passes.size(), 3u);
    const std::vector<SDL_Event>& in = sample.passes[0].events;
    const std::vector<SDL_Event>& out = d.passes[0].events;
    // A fatal check, because the lines below index out by position.
    ASSERT_EQ(out.size(), in.size());
    for (size_t i = 0; i < in.size(); i++) EXPECT_EQ(out[i].type, in[i].type) << i;
    EXPECT_EQ(out[0].active.gain, 1);
    EXPECT_EQ(out[0].active.state, SDL_APPACTIVE);
    EXPECT_EQ(out[1].key.keysym.sym, SDLK_w);
    EXPECT_EQ(out[1].key.keysym.mod, KMOD_LALT);
    EXPECT_EQ(out[1].key.keysym.unicode, 'w');
    EXPECT_EQ(out[1].key.keysym.scancode, 25);
    EXPECT_EQ(out[1].key.state, SDL_PRESSED);
    EXPECT_EQ(out[2].key.keysym.sym, SDLK_F2);
    EXPECT_EQ(out[3].motion.x, 899);
    EXPECT_EQ(out[3].motion.y, 1);
    EXPECT_EQ(out[3].motion.xrel, -300);
    EXPECT_EQ(out[3].motion.yrel, 250);
    EXPECT_EQ(out[3].motion.state, SDL_BUTTON(1));
    EXPECT_EQ(out[4].button.button, SDL_BUTTON_LEFT);
    EXPECT_EQ(out[4].button.x, 460);
    EXPECT_EQ(out[4].button.y, 430);
    EXPECT_EQ(out[5].button.button, SDL_BUTTON_RIGHT);
    EXPECT_EQ(out[5].button.state, SDL_RELEASED);
    EXPECT_EQ(out[6].resize.w, 640);
    EXPECT_EQ(out[6].resize.h, 480);
    EXPECT_TRUE(d.passes[0].heldChanged);
    EXPECT_EQ(d.passes[0].buttons, 1);
    EXPECT_EQ(d.passes[0].heldKeys, (std::vector<uint16_t>{SDLK_w, SDLK_LALT}));
    EXPECT_FALSE(d.passes[0].checksum);
    EXPECT_TRUE(d.passes[1].events.empty());
    EXPECT_FALSE(d.passes[1].heldChanged);
    EXPECT_EQ(d.passes[1].files, sample.passes[1].files);
    EXPECT_TRUE(d.passes[0].files.empty());
    ASSERT_TRUE(d.passes[2].checksum);
    EXPECT_EQ(d.passes[2].checksum->tick, 30u);
    EXPECT_EQ(d.passes[2].checksum->fields, (std::vector<uint32_t>{1, 0xFFFFFFFF, 12345}));
}

// The reader refuses both unknown event types and an empty event list. The encoder therefore has
// to drop such events, and when none remain it must leave out the list itself rather than write a
// count of zero.
TEST(DemoFile, EventsTheGameDoesNotActOnAreLeftOut)
{
    Demo demo = SampleDemo();
    demo.passes[1].events = {Plain(SDL_SYSWMEVENT), Plain(SDL_JOYAXISMOTION), Plain(SDL_USEREVENT)};
    // Placed before the quit event, so the test also shows that a dropped event does not take the
    // following one with it or count towards the list.
    demo.passes[2].events.insert(demo.passes[2].events.begin(), Plain(SDL_SYSWMEVENT));
    const DemoReadResult r = Read(Encode(demo));
    ASSERT_TRUE(r.demo) << r.reason;
    EXPECT_TRUE(r.demo->passes[1].events.empty());
    ASSERT_EQ(r.demo->passes[2].events.size(), 1u);
    EXPECT_EQ(r.demo->passes[2].events[0].type, SDL_QUIT);
}

// Each case damages one intact file in a single respect and expects the complete reason, so a
// changed wording or a changed order of checks in the reader shows up here.
TEST(DemoFile, BrokenAndHostileFilesAreRefusedTable)
{
    const std::vector<uint8_t> good = Encode(SampleDemo());
    // The size of the intact passes, which the reasons about cut or overlong files quote.
    const uint32_t passBytes = static_cast<uint32_t>(good.size() - FIRST_PASS_AT);
    using Edit = std::function<void(std::vector<uint8_t>&)>;
    struct Case
    {
        const char* name;
        // Works on the bytes in place and may also shorten or lengthen them.
        Edit edit;
        std::string reason;
    };
    // Some expected numbers come from the sample. The first pass has flags 3, so adding 0x80 gives
    // 131. Setting the high byte of a key code to 0xFF gives 0xFF00 with the old low byte kept.
    // "0x700" is a window of width 0 and height 700, not a hexadecimal number. A count of 400000
    // passes is under the limit of 432000 but still refused, being more than the bytes there are.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "the file is empty"},
        {"wrong magic", [](auto& b) { b[3] = 'X'; }, "not a demo file (no RZDM mark at its start)"},
        {"shorter than the magic", [](auto& b) { b.resize(3); }, "not a demo file (no RZDM mark at its start)"},
        {"version 0", [](auto& b) { b[4] = 0; }, "format version 0, this program reads versions 1 to 4"},
        {"a later version", [](auto& b) { b[4] = 5; }, "format version 5, this program reads versions 1 to 4"},
        {"a run to watch past the end", [](auto& b) { Put32(b, WATCH_FROM_AT, 4); },
         "the run to watch starts at pass 4, after the last of its 3"},
        {"a pass of no files", [](auto& b) { b[FILES_AT] = 0; }, "pass 1: 0 files, not 1 to 16"},
        {"a pass of too many files", [](auto& b) { b[FILES_AT] = 17; }, "pass 1: 17 files, not 1 to 16"},
        {"a file without a name", [](auto& b) { b[FILES_AT + 1] = 0; }, "pass 1: a file without a name"},
        {"a file name with a folder", [](auto& b) { b[FILES_AT + 4] = '/'; },
         "pass 1: a file name with a slash or a zero byte"},
        {"a file longer than the demo", [](auto& b) { Put32(b, FILES_AT + 2 + 12, 1u << 30); },
         "pass 1: the file ends inside the file my level.txt"},
        {"truncated header", [](auto& b) { b.resize(PASS_COUNT_AT + 2); }, "the file ends inside its header"},
        {"version text past the end", [](auto& b) { b.resize(7); b[6] = 200; }, "the file ends inside its header"},
        {"empty window", [](auto& b) { b[8] = b[9] = 0; }, "the window size 0x700 is empty"},
        {"too many key bindings", [](auto& b) { b[BINDINGS_AT] = 33; }, "33 key bindings, more than the 32 a demo may hold"},
        {"no key in a binding", [](auto& b) { b[BINDINGS_AT + 1] = b[BINDINGS_AT + 2] = 0; },
         "key binding 0 has the unknown key code 0"},
        {"binding key code out of range", [](auto& b) { b[BINDINGS_AT + 2] = 0xFF; },
         "key binding 0 has the unknown key code " + std::to_string(0xFF00 | SDLK_z)},
        {"two actions on one key", [](auto& b) { b[BINDINGS_AT + 1 + 2 * 4] = SDLK_z; },
         "key binding 4 has the key code " + std::to_string(SDLK_z) + " of an earlier one"},
        {"truncated pass", [](auto& b) { b.pop_back(); },
         "the file is cut short: its passes take " + std::to_string(passBytes) + " bytes, " +
             std::to_string(passBytes - 1) + " are there"},
        {"1 GB claimed length", [](auto& b) { Put32(b, PASS_BYTES_AT, 1u << 30); },
         "the file is cut short: its passes take 1073741824 bytes, " + std::to_string(passBytes) + " are there"},
        {"bytes after the passes", [](auto& b) { b.push_back(0); b.push_back(0); }, "2 bytes follow the last pass"},
        {"absurd pass count", [](auto& b) { Put32(b, PASS_COUNT_AT, 0xFFFFFFFF); },
         "claims 4294967295 passes, more than the 432000 a demo may hold"},
        {"more passes than bytes", [](auto& b) { Put32(b, PASS_COUNT_AT, 400000); },
         "claims 400000 passes in " + std::to_string(passBytes) + " bytes"},
        {"one pass more than recorded", [](auto& b) { Put32(b, PASS_COUNT_AT, 4); }, "pass 3: the file ends inside the pass"},
        {"fewer passes than recorded", [](auto& b) { Put32(b, PASS_COUNT_AT, 2); },
         "the passes end " + std::to_string(1 + 2 + DEMO_EVENT_BYTES + 4 + 1 + 3 * 4) + " bytes before the file"},
        {"files in a version-3 file", [](auto& b) { b[4] = 3; b.erase(b.begin() + START_LEVEL_AT, b.begin() + PASS_COUNT_AT); },
         "pass 1: unknown flags 8"},
        {"absurd event count", [](auto& b) { b[FIRST_PASS_AT + 1] = b[FIRST_PASS_AT + 2] = 0xFF; },
         "pass 0: the file ends inside its 65535 events"},
        {"empty event list", [](auto& b) { b[FIRST_PASS_AT + 1] = b[FIRST_PASS_AT + 2] = 0; }, "pass 0: an empty event list"},
        {"unknown flags", [](auto& b) { b[FIRST_PASS_AT] |= 0x80; }, "pass 0: unknown flags 131"},
        {"unknown event type", [](auto& b) { b[FIRST_EVENT_AT] = SDL_USEREVENT; },
         "pass 0: an event has the unknown type " + std::to_string(SDL_USEREVENT)},
        {"key code out of range", [](auto& b) { b[FIRST_EVENT_AT + DEMO_EVENT_BYTES + 4] = 0xFF; },
         "pass 0: a key event has the unknown key code " + std::to_string(0xFF00 | SDLK_w)},
        {"stray bytes in an event", [](auto& b) { b[FIRST_EVENT_AT + DEMO_EVENT_BYTES - 1] = 1; },
         "pass 0: an event record has bytes its type does not use"},
        {"absurd held key count",
         [](auto& b) { const size_t at = FIRST_EVENT_AT + 8 * DEMO_EVENT_BYTES + 1; b[at] = b[at + 1] = 0xFF; },
         "pass 0: 65535 held keys"},
        {"held key out of range",
         [](auto& b) { const size_t at = FIRST_EVENT_AT + 8 * DEMO_EVENT_BYTES + 3; b[at + 1] = 0xFF; },
         "pass 0: the held keys are not ascending key codes"},
        {"held keys repeated",
         [](auto& b) { const size_t at = FIRST_EVENT_AT + 8 * DEMO_EVENT_BYTES + 3; b[at + 2] = b[at]; b[at + 3] = b[at + 1]; },
         "pass 0: the held keys are not ascending key codes"},
        {"absurd checksum field count", [](auto& b) { b[b.size() - 13] = 200; }, "pass 2: a checksum of 200 fields"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that one edit never reaches the next.
        std::vector<uint8_t> bytes = good;
        c.edit(bytes);
        const DemoReadResult r = Read(bytes);
        EXPECT_FALSE(r.demo);
        EXPECT_EQ(r.reason, c.reason);
    }
}

// Older files lack the fields that came later: a version-3 file starts at the menu and is watched
// from its start, a version-2 file starts at the default difficulty, a version-1 file has no key
// bindings, which the game plays with its default keys.
TEST(DemoFile, OlderVersionsReadWithTheDefaultsOfWhatTheyLack)
{
    // Versions are told apart only by byte 4, so each file has to match the layout of the version
    // it claims.
    for (uint8_t version = 1; version <= 3; version++) {
        SCOPED_TRACE(version);
        const DemoReadResult r = Read(OlderFile(version));
        ASSERT_TRUE(r.demo) << r.reason;
        EXPECT_EQ(r.demo->header.version, version);
        EXPECT_EQ(r.demo->header.startLevel, 0);
        EXPECT_EQ(r.demo->header.watchFrom, 0u);
        // Version 3 is the first of these to store a difficulty, so only there does the sample's 2
        // survive.
        EXPECT_EQ(r.demo->header.difficulty, version == 3 ? 2 : DEMO_DEFAULT_DIFFICULTY);
        EXPECT_EQ(r.demo->header.keyBindings.size(), version == 1 ? 0u : 6u);
        EXPECT_EQ(r.demo->header.seed, 0xDEADBEEF);
        ASSERT_EQ(r.demo->passes.size(), 3u);
        EXPECT_EQ(r.demo->passes[0].heldKeys, (std::vector<uint16_t>{SDLK_w, SDLK_LALT}));
        ASSERT_TRUE(r.demo->passes[2].checksum);
        EXPECT_EQ(r.demo->passes[2].checksum->tick, 30u);
    }
    std::vector<uint8_t> file = OlderFile(1);
    // Read as version 2, the low byte of the pass count (3) stands where the count of bindings
    // belongs, and the zero bytes after it become a key code of 0.
    file[4] = 2;
    EXPECT_FALSE(Read(file).demo) << "the same bytes as version 2 lack the count of bindings";
}

// Distinct bytes in both counts make a swapped field or a reversed byte order visible.
TEST(DemoFile, HeaderCountsSitInItsLastEightBytes)
{
    DemoHeader header;
    // The length of the version text is stored in one byte, so 255 is the longest that fits. No
    // bindings are set, so the text is the only variable part here.
    header.gameVersion = std::string(300, 'v');
    header.width = 1;
    header.height = 2;
    header.passCount = 0x01020304;
    header.passBytes = 0x05060708;
    const std::vector<uint8_t> bytes = EncodeDemoHeader(header);
    ASSERT_EQ(bytes.size(), DEMO_FIXED_HEADER_BYTES + 255) << "the version text is cut to 255 bytes";
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 8, bytes.end()),
              (std::vector<uint8_t>{4, 3, 2, 1, 8, 7, 6, 5}));
}

TEST(StateChecksum, FieldsKeepTheirNamesAndOrderAndSeeEveryBit)
{
    // Field starts a named value and Add feeds data into it; the result is one number per field,
    // in the order the fields were started.
    const auto sum = [](float x, int32_t level) {
        CStateChecksum s;
        s.Field("position").Add(CVector(x, 0, 1)).Field("level").Add(level);
        return s;
    };
    const CStateChecksum a = sum(1.5f, 2);
    EXPECT_EQ(a.Names(), (std::vector<std::string>{"position", "level"}));
    EXPECT_EQ(a.Values(), sum(1.5f, 2).Values());
    // nextafter gives the closest larger float, a change in the lowest bit. It must alter the
    // position's value and, as the next line checks, leave the level's alone.
    EXPECT_NE(a.Values()[0], sum(std::nextafter(1.5f, 2.0f), 2).Values()[0]);
    EXPECT_EQ(a.Values()[1], sum(std::nextafter(1.5f, 2.0f), 2).Values()[1]);
    // 0.0f and -0.0f compare equal but differ in their sign bit, so the sum has to work on the
    // bits and not on the numeric value.
    EXPECT_NE(sum(0.0f, 2).Values()[0], sum(-0.0f, 2).Values()[0]);
    EXPECT_NE(a.Values()[1], sum(1.5f, 3).Values()[1]);
}

// Nearest rank takes the value at position ceil(fraction * count) of the sorted list, counted from
// 1, without averaging. For {4, 1, 3, 2} and 0.5 that is position 2, so 2 and not 2.5. A fraction
// of 0 gives the smallest value, and an empty list gives 0.
TEST(PassTimes, PercentileByNearestRankTable)
{
    // Filled from 100 down to 1, so a result taken without sorting would be wrong.
    const std::vector<double> hundred = [] {
        std::vector<double> v;
        for (int i = 100; i >= 1; i--) v.push_back(i);
        return v;
    }();
    struct Case
    {
        std::vector<double> values;
        double fraction;
        double expected;
    } cases[] = {
        {{}, 0.5, 0}, {{7}, 0.5, 7}, {{7}, 0.99, 7}, {{3, 1, 2}, 0.5, 2}, {{4, 1, 3, 2}, 0.5, 2},
        {hundred, 0.5, 50}, {hundred, 0.99, 99}, {hundred, 1.0, 100}, {hundred, 0.0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Percentile(c.values, c.fraction), c.expected) << c.values.size() << " " << c.fraction;
}
