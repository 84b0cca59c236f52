// Irrlicht's MD2 loader (on its null device) reading the same file as BM_ReadMd2, from memory.
#include "ReaderFiles.h"
#include <irrlicht.h>

namespace
{
void BM_PeerIrrlichtMd2(benchmark::State& state)
{
    // Irrlicht's memory file takes a writable buffer.
    std::vector<uint8_t> bytes = Md2File();
    irr::IrrlichtDevice* device = irr::createDevice(irr::video::EDT_NULL);
    if (!device) {
        state.SkipWithError("no Irrlicht device");
        return;
    }
    device->getLogger()->setLogLevel(irr::ELL_NONE);
    irr::scene::ISceneManager* scene = device->getSceneManager();
    for (auto _ : state) {
        irr::io::IReadFile* in = device->getFileSystem()->createMemoryReadFile(
            bytes.data(), static_cast<irr::s32>(bytes.size()), "bench.md2", false);
        irr::scene::IAnimatedMesh* mesh = scene->getMesh(in);
        in->drop();
        if (!mesh) {
            state.SkipWithError("Irrlicht refuses the file");
            break;
        }
        scene->getMeshCache()->removeMesh(mesh);
    }
    device->drop();
    CountReads(state, bytes);
}
} // namespace

BENCHMARK(BM_PeerIrrlichtMd2)->Unit(benchmark::kMicrosecond);
