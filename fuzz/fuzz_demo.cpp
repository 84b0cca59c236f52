// Any bytes given to the demo reader. A demo it accepts holds what its header claims, only key
// codes the held-key table has, key bindings of distinct known keys, and encodes back to exactly
// the bytes it was read from (a version-1 file as version 2 with no bindings).
#include "DemoFile.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
// The bytes the encoder writes for a file read from `data`: a version-1 header gains the version
// 2 and an empty list of bindings after the seed.
std::vector<uint8_t> AsWritten(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    if (bytes[4] != 1) return bytes;
    bytes[4] = 2;
    const size_t seedEnd = 4 + 2 + 1 + bytes[6] + 2 + 2 + 4;
    bytes.insert(bytes.begin() + static_cast<long>(seedEnd), 0);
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
