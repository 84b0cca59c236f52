// Any bytes given to the demo reader. A demo it accepts holds what its header claims, only key
// codes the held-key table has, key bindings of distinct known keys, and encodes back to exactly
// the bytes it was read from. A file of an older version is written in the current one, and that
// reads back as the same demo.
#include "DemoFile.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
// The bytes the encoder writes for `demo`: its header, then its passes.
std::vector<uint8_t> Encoded(const Demo& demo)
{
    std::vector<uint8_t> bytes = EncodeDemoHeader(demo.header);
    for (const DemoPass& pass : demo.passes) EncodeDemoPass(pass, bytes);
    return bytes;
}

uint16_t VersionOf(const uint8_t* data)
{
    return uint16_t(data[4] | data[5] << 8);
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
    for (const DemoPass& pass : demo.passes) {
        for (uint16_t key : pass.heldKeys)
            if (key >= SDLK_LAST) std::abort();
        for (const InputFile& file : pass.files)
            if (file.name.empty() || file.name.find('/') != std::string::npos) std::abort();
        for (const SDL_Event& e : pass.events)
            if (!IsRecordedEvent(e.type) || ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.sym >= SDLK_LAST))
                std::abort();
    }
    const std::vector<uint8_t> written = Encoded(demo);
    if (VersionOf(data) == DEMO_FORMAT_VERSION) {
        if (written != std::vector<uint8_t>(data, data + size)) std::abort();
        return 0;
    }
    const DemoReadResult again = ReadDemo(ByteSpan{written.data(), written.size()});
    if (!again.demo || Encoded(*again.demo) != written) std::abort();
    return 0;
}
