// Any bytes given to the demo reader. A demo it accepts holds what its header claims, only key
// codes the held-key table has, and encodes back to exactly the bytes it was read from.
#include "DemoFile.h"
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const DemoReadResult result = ReadDemo(ByteSpan{data, size});
    if (!result.demo) {
        if (result.reason.empty()) std::abort();
        return 0;
    }
    const Demo& demo = *result.demo;
    if (demo.passes.size() != demo.header.passCount) std::abort();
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
    if (again.size() != size || std::memcmp(again.data(), data, size) != 0) std::abort();
    return 0;
}
