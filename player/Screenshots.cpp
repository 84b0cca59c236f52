#include "Screenshots.h"
#include "Log.h"
#include "PlayerFiles.h"
#include <ctime>
#include <sys/stat.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

const char* const NAME_START = "rozizod-";
const char* const NAME_END = ".png";

void AppendBytes(void* context, void* data, int size)
{
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

std::string LocalStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FileStamp(local);
}

// The system's words for what went wrong when the reason ends with them, for the one line of the
// notice; else the whole reason.
std::string ShortReason(const std::string& reason)
{
    const size_t open = reason.rfind('(');
    if (open == std::string::npos || reason.back() != ')') return reason;
    return reason.substr(open + 1, reason.size() - open - 2);
}

std::string Failed(const std::string& what, const std::string& reason)
{
    LogLine("screenshot" + what + ": " + reason);
    return "screenshot failed: " + ShortReason(reason);
}

}  // namespace

std::string ScreenshotName(const std::string& stamp, int n)
{
    const std::string count = n > 1 ? "-" + std::to_string(n) : "";
    return NAME_START + stamp + count + NAME_END;
}

std::string FreeScreenshotPath(const std::string& folder, const std::string& stamp)
{
    struct stat info;
    std::string path = folder + "/" + ScreenshotName(stamp, 1);
    for (int n = 2; lstat(path.c_str(), &info) == 0; n++) path = folder + "/" + ScreenshotName(stamp, n);
    return path;
}

std::string EncodePng(const RgbImage& image)
{
    std::string bytes;
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 3)
        return bytes;
    if (!stbi_write_png_to_func(AppendBytes, &bytes, image.width, image.height, 3, image.pixels.data(),
                                image.width * 3))
        bytes.clear();
    return bytes;
}

std::string SaveScreenshot(const RgbImage& image)
{
    const std::string folder = ScreenshotFolder();
    if (folder.empty()) return Failed("", "no folder for it (neither XDG_DATA_HOME nor HOME is an absolute path)");
    const std::string path = FreeScreenshotPath(folder, LocalStamp());
    const std::string png = EncodePng(image);
    if (png.empty()) return Failed(" " + path, "the picture cannot be encoded");
    const std::string problem = WriteFileAtomically(path, png);
    if (!problem.empty()) return Failed(" " + path, problem);
    LogLine("screenshot " + path + ": saved");
    return "screenshot saved";
}
