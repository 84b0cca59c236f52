// Saves screenshots on a thread of its own: the pass that read a frame back hands it over and goes
// on, and the PNG is encoded and written (SaveScreenshot) while the game plays. Frames are saved
// one after the other in the order taken, so names taken in one second still count up. The notice
// of each saved frame waits for the game thread to ask for it.
#pragma once
#include "FrameGrab.h"
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

class CScreenshotWriter
{
public:
    CScreenshotWriter() = default;
    // Saves every frame still waiting before it returns.
    ~CScreenshotWriter();
    CScreenshotWriter(const CScreenshotWriter&) = delete;
    CScreenshotWriter& operator=(const CScreenshotWriter&) = delete;

    // Queues a copy of `frame`; the thread starts with the first one.
    void Queue(const RgbImage& frame);
    // The notice of the last frame saved since the last call ("screenshot saved" or why not), or
    // empty when none was.
    std::string TakeNotice();

private:
    void SaveQueued();

    std::mutex lock;
    std::condition_variable wake;
    std::deque<RgbImage> frames;
    std::string notice;
    bool stopping = false;
    std::thread worker;
};
