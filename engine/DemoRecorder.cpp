#include "DemoRecorder.h"
#include "Game.h"
#include "Log.h"
#include "StateChecksum.h"
#include <cstring>

CDemoRecorder::CDemoRecorder() : file(nullptr), countsAt(0), held{}, buttons(0), ticks(0), failed(false)
{
}

CDemoRecorder::~CDemoRecorder()
{
    Close();
}

bool CDemoRecorder::Open(const std::string& filePath, const DemoHeader& start)
{
    Close();
    path = filePath;
    header = start;
    header.passCount = 0;
    header.passBytes = 0;
    file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const std::vector<uint8_t> bytes = EncodeDemoHeader(header);
    countsAt = bytes.size() - 8;
    failed = false;
    Write(bytes);
    return !failed;
}

void CDemoRecorder::Close()
{
    if (!file) return;
    std::fclose(file);
    file = nullptr;
}

bool CDemoRecorder::PollEvent(SDL_Event& event)
{
    if (!CInputSource::PollEvent(event)) return false;
    if (IsRecordedEvent(event.type)) pass.events.push_back(event);
    return true;
}

void CDemoRecorder::EndEvents()
{
    int count = 0;
    const uint8_t* live = SDL_GetKeyState(&count);
    uint8_t now[SDLK_LAST] = {};
    std::memcpy(now, live, std::min<size_t>(SDLK_LAST, static_cast<size_t>(count)));
    const uint8_t button = CInputSource::IsLButtonDown() ? 1 : 0;
    if (std::memcmp(now, held, sizeof held) == 0 && button == buttons) return;
    std::memcpy(held, now, sizeof held);
    buttons = button;
    pass.heldChanged = true;
    pass.buttons = buttons;
    for (uint16_t key = 0; key < SDLK_LAST; key++)
        if (held[key]) pass.heldKeys.push_back(key);
}

void CDemoRecorder::EndPass(CGame& game, bool ticked)
{
    if (ticked) ticks++;
    if (ticked && ticks % DEMO_CHECKSUM_TICKS == 0) {
        CStateChecksum sum;
        game.Checksum(sum);
        pass.checksum = DemoChecksum{ticks, sum.Values()};
    }
    if (file && !failed) {
        std::vector<uint8_t> bytes;
        EncodeDemoPass(pass, bytes);
        if (header.passCount == DEMO_MAX_PASSES || countsAt + 8 + header.passBytes + bytes.size() > DEMO_MAX_FILE_BYTES)
            Stop("the demo is full");
        else
            Write(bytes);
        if (!failed) {
            header.passCount++;
            header.passBytes += static_cast<uint32_t>(bytes.size());
            WriteCounts();
        }
    }
    pass = DemoPass{};
}

void CDemoRecorder::Write(const std::vector<uint8_t>& bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) Stop("cannot write");
}

// The two counts end the header; the file position goes back to the end for the next pass.
void CDemoRecorder::WriteCounts()
{
    const std::vector<uint8_t> bytes = EncodeDemoHeader(header);
    const bool ok = std::fseek(file, static_cast<long>(countsAt), SEEK_SET) == 0 &&
                    std::fwrite(bytes.data() + countsAt, 1, 8, file) == 8 && std::fseek(file, 0, SEEK_END) == 0 &&
                    std::fflush(file) == 0;
    if (!ok) Stop("cannot write");
}

void CDemoRecorder::Stop(const std::string& reason)
{
    failed = true;
    LogLine("demo " + path + ": " + reason + ", the recording stops here");
}
