// Any bytes given to the demo reader. A demo it accepts holds what its header claims, only key
// codes the held-key table has, key bindings of distinct known keys, files with plain names, and
// encodes back to exactly the bytes it was read from (an older file with the later fields added).
#include "DemoFile.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
// The bytes the encoder writes for a file read from `data`: an older header gains the fields of the
// later versions after the seed (an empty list of bindings, the default difficulty, the menu as
// its start and no run to watch).
std::vector<uint8_t> AsWritten(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    const uint8_t version = bytes[4];
    if (version == DEMO_FORMAT_VERSION) return bytes;
    bytes[4] = DEMO_FORMAT_VERSION;
    auto at = bytes.begin() + 4 + 2 + 1 + bytes[6] + 2 + 2 + 4;
    if (version < DEMO_FIRST_BINDINGS_VERSION) at = bytes.insert(at, 0);
    at += 1 + 2 * *at;
    if (version < DEMO_FIRST_DIFFICULTY_VERSION) at = bytes.insert(at, DEMO_DEFAULT_DIFFICULTY);
    bytes.insert(at + 1, 5, 0);
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const DemoReadResult result = ReadDemo(ByteSpan{data, size});
    if (!result.demo) {
        if (result.reason.empty()) std::abort();
        return 0;
    }
    const Demo& demo = *result.demo;
    if (demo.passes.size() != demo.header.passCount) std::abort();
    const std::vector<uint16_t>& bindings = demo.header.keyBindings;
    for (size_t i = 0; i < bindings.size(); i++)
        if (bindings[i] == SDLK_UNKNOWN || bindings[i] >= SDLK_LAST ||
            std::count(bindings.begin(), bindings.end(), bindings[i]) != 1)
            std::abort();
    std::vector<uint8_t> passes;
    for (const DemoPass& pass : demo.passes) {
        for (uint16_t key : pass.heldKeys)
            if (key >= SDLK_LAST) std::abort();
        for (const InputFile& file : pass.files)
            if (file.name.empty() || file.name.find('/') != std::string::npos) std::abort();
        for (const SDL_Event& e : pass.events)
            if (!IsRecordedEvent(e.type) || ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.sym >= SDLK_LAST))
                std::abort();
        EncodeDemoPass(pass, passes);
    }
    std::vector<uint8_t> again = EncodeDemoHeader(demo.header);
    again.insert(again.end(), passes.begin(), passes.end());
    if (again != AsWritten(data, size)) std::abort();
    return 0;
}
