// Records a demo while the game is played live: it hands out SDL's events and held state like the
// live input source, and writes each pass (the events the game was given, the held keys and button
// when they changed, and every DEMO_CHECKSUM_TICKS ticks the game's state checksum) to the file as
// the pass ends. The header's counts are brought up to date after every pass, so the file is a
// complete demo of what was played even when the program ends abruptly.
#pragma once
#include "DemoFile.h"
#include "InputSource.h"
#include <cstdio>
#include <string>

class CDemoRecorder : public CInputSource
{
public:
    CDemoRecorder();
    ~CDemoRecorder() override;
    CDemoRecorder(const CDemoRecorder&) = delete;
    CDemoRecorder& operator=(const CDemoRecorder&) = delete;

    // Creates `path` and writes the header (its counts zero); false when the file cannot be created.
    bool Open(const std::string& path, const DemoHeader& header);
    // Writes the last counts and closes the file; the destructor does it too.
    void Close();

    bool PollEvent(SDL_Event& event) override;
    void EndEvents() override;
    void EndPass(CGame& game, bool ticked) override;
    const uint8_t* KeyState() const override { return held; }
    bool IsLButtonDown() const override { return buttons & 1; }

    uint32_t Passes() const { return header.passCount; }
    // Whether a write failed; the recording then stopped at the last pass written.
    bool Failed() const { return failed; }

private:
    void Write(const std::vector<uint8_t>& bytes);
    void WriteCounts();
    void Stop(const std::string& reason);

    std::FILE* file;
    std::string path;
    DemoHeader header;
    size_t countsAt;
    DemoPass pass;
    uint8_t held[SDLK_LAST];
    uint8_t buttons;
    uint32_t ticks;
    bool failed;
};
