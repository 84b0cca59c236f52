// Replays inputs through a fuzz target's LLVMFuzzerTestOneInput without libFuzzer: every file of
// the folders named on the command line, in name order. Built with each target as an ordinary
// test program, so that a target and its seeds cannot fall behind the reader they test: a broken
// promise aborts, and in the sanitizer build a finding ends the program, on the input named last.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

// The regular files of `folder` in name order; none for a folder that does not exist (a target
// that has had no finding yet has no regressions folder).
std::vector<fs::path> InputsIn(const fs::path& folder)
{
    std::vector<fs::path> inputs;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::vector<uint8_t> BytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER...\n", argv[0]);
        return 2;
    }
    size_t replayed = 0;
    for (int i = 1; i < argc; i++) {
        for (const fs::path& input : InputsIn(argv[i])) {
            std::printf("input %s\n", input.c_str());
            std::fflush(stdout);
            std::vector<uint8_t> bytes = BytesOf(input);
            // libFuzzer never hands a target a null pointer, not even for an empty input.
            const uint8_t none = 0;
            LLVMFuzzerTestOneInput(bytes.empty() ? &none : bytes.data(), bytes.size());
            replayed++;
        }
    }
    if (replayed == 0) {
        std::fprintf(stderr, "no inputs in the folders given: a target needs seeds\n");
        return 1;
    }
    std::printf("%zu inputs replayed\n", replayed);
    return 0;
}
