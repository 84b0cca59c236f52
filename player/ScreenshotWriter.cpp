#include "ScreenshotWriter.h"
#include "Screenshots.h"

CScreenshotWriter::~CScreenshotWriter()
{
    {
        std::lock_guard<std::mutex> hold(lock);
        stopping = true;
    }
    wake.notify_one();
    if (worker.joinable()) worker.join();
}

void CScreenshotWriter::Queue(const RgbImage& frame)
{
    {
        std::lock_guard<std::mutex> hold(lock);
        frames.push_back(frame);
    }
    if (!worker.joinable()) worker = std::thread(&CScreenshotWriter::SaveQueued, this);
    wake.notify_one();
}

std::string CScreenshotWriter::TakeNotice()
{
    std::lock_guard<std::mutex> hold(lock);
    std::string taken;
    taken.swap(notice);
    return taken;
}

void CScreenshotWriter::SaveQueued()
{
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
        wake.wait(hold, [this] { return stopping || !frames.empty(); });
        if (frames.empty()) return;
        const RgbImage frame = std::move(frames.front());
        frames.pop_front();
        hold.unlock();
        const std::string saved = SaveScreenshot(frame);
        hold.lock();
        notice = saved;
    }
}
