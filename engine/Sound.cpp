#include "Sound.h"
#include "Log.h"

// A channel of -1 (no free channel at the last play) would address every channel of the mixer,
// so channel operations are skipped until a play has found one. Without an open audio device
// there are no channels at all.
static bool Addressable(int channel)
{
    return channel >= 0 && Mix_QuerySpec(nullptr, nullptr, nullptr) > 0;
}

// The player's full volume: the game's own volumes exactly.
constexpr int FULL_PLAYER_SCALE = 100;

CSound::CSound() : chunk(nullptr), channel(NO_CHANNEL), volume(100), playerScale(FULL_PLAYER_SCALE)
{
}

CSound::~CSound()
{
    if (!chunk) return;
    Stop();
    Mix_FreeChunk(chunk);
}

bool CSound::Load(const std::string& filename)
{
    const std::string path = "sounds/" + filename;
    LogText("loading.. " + path);
    if (chunk) {
        Stop();
        Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    if (stream) chunk = Mix_LoadWAV_RW(stream, 1);
    if (!chunk) {
        LogLine("..ERROR");
        channel = NO_CHANNEL;
        return false;
    }
    LogLine("..ok");
    return true;
}

void CSound::Play(int times)
{
    if (times < 0) times = 0;
    if (!chunk) return;
    channel = Mix_PlayChannelTimed(-1, chunk, times - 1, -1);
    // At full volume a channel keeps the volume it has, as it always did; a lowered one must not
    // play a loud moment before the game's SetVolume.
    if (playerScale != FULL_PLAYER_SCALE && Addressable(channel)) Mix_Volume(channel, MixerVolume());
}

void CSound::Play(const std::string& filename, int times)
{
    if (!chunk && !Load(filename)) return;
    Play(times == -1 ? 0 : times);
}

void CSound::Pause()
{
    if (Addressable(channel)) Mix_Pause(channel);
}

void CSound::Resume()
{
    if (Addressable(channel)) Mix_Resume(channel);
}

void CSound::Stop()
{
    if (Addressable(channel)) Mix_HaltChannel(channel);
}

void CSound::SetVolume(int v)
{
    if (v < 0 || v > 100) return;
    volume = v;
    if (Addressable(channel)) Mix_Volume(channel, MixerVolume());
}

void CSound::SetPlayerScale(int percent)
{
    if (percent < 0 || percent > FULL_PLAYER_SCALE) return;
    playerScale = percent;
}

int CSound::MixerVolume() const
{
    return volume * playerScale / FULL_PLAYER_SCALE;
}

void CSound::Clear()
{
    if (chunk) Mix_FreeChunk(chunk);
    chunk = nullptr;
    channel = NO_CHANNEL;
}
