/*
 * Plays game sound through OpenAL. Each sample is decoded whole into one buffer and played on
 * sources taken from a free list. Each music stream plays from a small ring of buffers that a
 * background thread refills every 20 ms. Every map, the free list and the scratch PCM vector are
 * shared with that thread under one mutex, and the thread holds it except while it waits. Nothing
 * plays until Open has made a context current. Every handle comes from one counter, and 0 always
 * means failure.
 */
#include "engine/backend/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/backend/SoundFileReader.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <map>
#include <new>
#include <stdexcept>
#include <system_error>
#include <mutex>
#include <thread>
#include <vector>

namespace backend {
namespace {

// Music plays from a ring of buffers that a thread of the device refills
// from the open file, so a track never has to be decoded whole.
constexpr int kStreamBuffers = 4;
// Frames read per buffer. For a 44100 Hz file one buffer holds about 0.19 s, so four hold about
// 0.74 s, far more than the 20 ms between refills.
constexpr std::size_t kStreamBufferFrames = 8192;
constexpr auto kStreamRefillPeriod = std::chrono::milliseconds(20);

// Any channel count other than 2 is taken as mono, and the data is always 16-bit shorts.
ALenum PcmFormat(int channels)
{
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

class OpenAlAudioDevice : public AudioDevice {
public:
    ~OpenAlAudioDevice() override { Close(); }

    // Calling this again while a context exists does nothing. On any failure CloseContext undoes
    // what was built, so a later call starts afresh. Without the pause extension both pointers
    // stay null, and PauseOutput falls back to pausing sources one by one.
    bool Open() override
    {
        if (_context)
            return true;
        _device = alcOpenDevice(nullptr);
        if (!_device)
            return false;
        _context = alcCreateContext(_device, nullptr);
        if (!_context || !alcMakeContextCurrent(_context)) {
            CloseContext();
            return false;
        }
        if (alcIsExtensionPresent(_device, "ALC_SOFT_pause_device")) {
            _pauseDevice = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(_device, "alcDevicePauseSOFT"));
            _resumeDevice = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(_device, "alcDeviceResumeSOFT"));
        }
        // A device reopened after Close needs this flag clear, or the new thread would exit at
        // once.
        _stopRefill = false;
        try {
            _refillThread = std::thread([this] { RefillLoop(); });
        } catch (const std::system_error&) {
            // No thread to be had (the address space is all but used up):
            // no output either, and the game runs silent.
            CloseContext();
            return false;
        }
        return true;
    }

    // The stop flag is set under the lock, but the join happens without it, because the refill
    // thread needs the mutex to see the flag and leave. Sources are stopped and detached before
    // any buffer is deleted, since OpenAL will not delete a buffer still attached. All of this
    // runs while the context is still current.
    void Close() override
    {
        if (!_context)
            return;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stopRefill = true;
        }
        _refillWake.notify_all();
        if (_refillThread.joinable())
            _refillThread.join();
        std::lock_guard<std::mutex> lock(_mutex);
        for (auto& [handle, channel] : _channels)
            ReleaseSource(channel.source);
        for (auto& [handle, stream] : _streams) {
            ReleaseSource(stream.source);
            alDeleteBuffers(kStreamBuffers, stream.buffers.data());
        }
        if (!_freeSources.empty())
            alDeleteSources(static_cast<ALsizei>(_freeSources.size()), _freeSources.data());
        for (auto& [handle, sample] : _samples)
            alDeleteBuffers(1, &sample.buffer);
        _channels.clear();
        _streams.clear();
        _samples.clear();
        _freeSources.clear();
        _pausedSources.clear();
        CloseContext();
    }

    // Calling this twice before a resume records nothing new, since sources already paused are no
    // longer AL_PLAYING.
    void PauseOutput() override
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_context)
            return;
        if (_pauseDevice) {
            _pauseDevice(_device);
            return;
        }
        // Without the device pause: pause every playing source and remember it.
        auto pauseIfPlaying = [this](ALuint source) {
            if (State(source) == AL_PLAYING) {
                alSourcePause(source);
                _pausedSources.push_back(source);
            }
        };
        for (auto& [handle, channel] : _channels)
            pauseIfPlaying(channel.source);
        for (auto& [handle, stream] : _streams)
            pauseIfPlaying(stream.source);
    }

    // Only sources still paused restart. A stream that StopStream paused in the meantime is
    // restarted too if it was recorded here.
    void ResumeOutput() override
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_context)
            return;
        if (_resumeDevice) {
            _resumeDevice(_device);
            return;
        }
        for (ALuint source : _pausedSources)
            if (State(source) == AL_PAUSED)
                alSourcePlay(source);
        _pausedSources.clear();
    }

    // Empty before Open or after Close.
    std::string Name() override
    {
        if (!_device)
            return std::string();
        const ALCchar* name = alcGetString(_device, ALC_DEVICE_SPECIFIER);
        return name ? name : "";
    }

    // Returns 0 in several cases: an unreadable file, one too large, an empty decode, a failed
    // allocation, no context, or an OpenAL error. Example: a stereo file of 600,000,000 frames
    // needs 2,400,000,000 bytes, above 2,147,483,647, and is refused.
    AudioHandle LoadSample(const std::string& path, int maxPlaybacks) override
    {
        // Decoded before the lock, so the music's refill never waits for it.
        SoundFileReader file;
        std::vector<short> pcm;
        if (!file.Open(path))
            return 0;
        // One buffer holds the whole sample, and OpenAL takes its size as an
        // int: a file of more is refused before a byte of it is decoded (a
        // 4 GB WAV once took the whole start down with a failed allocation).
        const long long bytes = file.Frames() * file.Channels() * static_cast<long long>(sizeof(short));
        if (bytes > std::numeric_limits<ALsizei>::max())
            return 0;
        try {
            if (file.ReadToEnd(pcm) == 0)
                return 0;
        } catch (const std::bad_alloc&) {
            return 0; // not enough memory for it: the game goes on without it
        } catch (const std::length_error&) {
            return 0;
        }
        std::lock_guard<std::mutex> lock(_mutex);
        ALuint buffer = 0;
        if (!_context || !MakeBuffer(file, pcm, buffer))
            return 0;
        const unsigned frequency = file.Frequency();
        const AudioHandle handle = NextHandle();
        // A limit below 1 is raised to 1, so a loaded sample can always play at least once.
        _samples[handle] = Sample{buffer, frequency, std::max(maxPlaybacks, 1)};
        return handle;
    }

    // Returns 0 for an unknown handle.
    unsigned SampleFrequency(AudioHandle sample) override
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _samples.find(sample);
        return it == _samples.end() ? 0 : it->second.frequency;
    }

    // The returned handle names the playing channel, not the sample, and is what SetVolume takes.
    AudioHandle PlaySample(AudioHandle sample, int frequency, int volume) override
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _samples.find(sample);
        if (!_context || it == _samples.end())
            return 0;
        // Finished channels are reclaimed first, so they neither count toward the limit nor keep
        // their sources. Example: with a limit of 2 and two still playing, this call returns 0.
        ReclaimFinishedChannels();
        const int busy = static_cast<int>(std::count_if(_channels.begin(), _channels.end(),
            [sample](const auto& entry) { return entry.second.sample == sample; }));
        if (busy >= it->second.maxPlaybacks)
            return 0;
        const ALuint source = TakeSource();
        if (!source)
            return 0;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(it->second.buffer));
        // A frequency of 22050 on a 44100 Hz sample gives pitch 0.5. A frequency of 0 or less
        // plays at the recorded rate.
        const float pitch = frequency > 0 && it->second.frequency > 0
            ? static_cast<float>(frequency) / static_cast<float>(it->second.frequency)
            : 1.0f;
        alSourcef(source, AL_PITCH, pitch);
        alSourcef(source, AL_GAIN, VolumeToGain(volume));
        alSourcei(source, AL_LOOPING, AL_FALSE);
        alSourcePlay(source);
        const AudioHandle handle = NextHandle();
        _channels[handle] = Channel{source, sample};
        return handle;
    }

    // The file is opened outside the lock. Buffers are only generated here; nothing is queued
    // until PlayStream.
    AudioHandle LoadStream(const std::string& path) override
    {
        Stream stream;
        if (!stream.file.Open(path))
            return 0;
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_context)
            return 0;
        alGetError();
        alGenBuffers(kStreamBuffers, stream.buffers.data());
        if (alGetError() != AL_NO_ERROR)
            return 0;
        stream.source = TakeSource();
        if (!stream.source) {
            alDeleteBuffers(kStreamBuffers, stream.buffers.data());
            return 0;
        }
        alSourcei(stream.source, AL_LOOPING, AL_FALSE);
        const AudioHandle handle = NextHandle();
        _streams.emplace(handle, std::move(stream));
        return handle;
    }

    void PlayStream(AudioHandle stream, bool fromStart, bool loop) override
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _streams.find(stream);
        if (!_context || it == _streams.end())
            return;
        Stream& s = it->second;
        // The loop flag is updated even when the stream just goes on playing, and it takes effect
        // at the next read that reaches the file's end.
        s.loop = loop;
        const ALint state = State(s.source);
        if (state == AL_PLAYING && !fromStart) {
            s.active = true;
            return;
        }
        // A stream stopped part-way goes on where it was; one never started
        // or played out starts again from its beginning.
        if (fromStart || state != AL_PAUSED || QueuedBuffers(s.source) == 0) {
            // The source must be stopped before its buffer can be cleared. Setting AL_BUFFER to 0
            // unqueues every buffer, so all four can be refilled from the start.
            alSourceStop(s.source);
            alSourcei(s.source, AL_BUFFER, 0);
            s.file.Rewind();
            // Filling stops at the first buffer the file cannot fill, so a short file that does
            // not loop may queue fewer than four.
            for (ALuint buffer : s.buffers)
                if (!Refill(s, buffer))
                    break;
        }
        // Nothing queued means an empty file: the stream stays inactive rather than playing
        // silence.
        if (QueuedBuffers(s.source) == 0) {
            s.active = false;
            return;
        }
        alSourcePlay(s.source);
        s.active = true;
    }

    // Pausing rather than stopping lets PlayStream without fromStart go on from here. Clearing
    // active keeps the refill thread from restarting it.
    void StopStream(AudioHandle stream) override
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _streams.find(stream);
        if (!_context || it == _streams.end())
            return;
        it->second.active = false;
        if (State(it->second.source) == AL_PLAYING)
            alSourcePause(it->second.source);
    }

    void SetVolume(AudioHandle handle, int volume) override
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_context)
            return;
        // Channels are searched first, then streams. A sample handle or an unknown handle is
        // ignored.
        if (auto it = _channels.find(handle); it != _channels.end())
            alSourcef(it->second.source, AL_GAIN, VolumeToGain(volume));
        else if (auto st = _streams.find(handle); st != _streams.end())
            alSourcef(st->second.source, AL_GAIN, VolumeToGain(volume));
    }

private:
    struct Sample {
        ALuint buffer;
        unsigned frequency;
        // At least 1, as set by LoadSample.
        int maxPlaybacks;
    };
    struct Channel {
        ALuint source;
        // The sample handle, used to count how many channels play one sample.
        AudioHandle sample;
    };
    struct Stream {
        SoundFileReader file;
        std::array<ALuint, kStreamBuffers> buffers{};
        ALuint source = 0;
        bool loop = false;
        // Playing as far as its caller knows: the refill thread keeps it fed
        // and starts it again after a starved moment.
        bool active = false;
    };

    // Used by a failed Open and by Close alike. Clearing every pointer lets Open run again and
    // makes later calls see no context.
    void CloseContext()
    {
        alcMakeContextCurrent(nullptr);
        if (_context)
            alcDestroyContext(_context);
        alcCloseDevice(_device);
        _context = nullptr;
        _device = nullptr;
        _pauseDevice = nullptr;
        _resumeDevice = nullptr;
    }

    // Zero is skipped when the counter wraps, so it stays the failure value.
    AudioHandle NextHandle()
    {
        if (++_lastHandle == 0)
            ++_lastHandle;
        return _lastHandle;
    }

    static ALint State(ALuint source)
    {
        // AL_STOPPED is what callers see if the query fails.
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }

    // One OpenAL buffer holding the decoded file.
    static bool MakeBuffer(const SoundFileReader& file, const std::vector<short>& pcm, ALuint& buffer)
    {
        // Earlier errors are cleared first, so that only this call's error is checked.
        alGetError();
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR)
            return false;
        alBufferData(buffer, PcmFormat(file.Channels()), pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(short)),
                     static_cast<ALsizei>(file.Frequency()));
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return false;
        }
        return true;
    }

    static ALint QueuedBuffers(ALuint source)
    {
        ALint queued = 0;
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        return queued;
    }

    // The next piece of the stream's file into the buffer, queued on its
    // source. False at the end of a file that does not loop.
    bool Refill(Stream& stream, ALuint buffer)
    {
        // On the refill thread a failed allocation left uncaught ended the
        // game: the stream ends instead, and the game goes on without it.
        try {
            // _pcm is one scratch vector for all streams, used only under the lock.
            if (stream.file.Read(_pcm, kStreamBufferFrames, stream.loop) == 0)
                return false;
        } catch (const std::bad_alloc&) {
            return false;
        }
        alBufferData(buffer, PcmFormat(stream.file.Channels()), _pcm.data(),
                     static_cast<ALsizei>(_pcm.size() * sizeof(short)), static_cast<ALsizei>(stream.file.Frequency()));
        alSourceQueueBuffers(stream.source, 1, &buffer);
        return true;
    }

    // A buffer whose refill fails is not queued again, so the ring shrinks until nothing is queued
    // and the stream counts as played out. Inactive streams are skipped, so a paused one keeps its
    // queue.
    void RefillStreams()
    {
        for (auto& [handle, stream] : _streams) {
            if (!stream.active)
                continue;
            ALint processed = 0;
            alGetSourcei(stream.source, AL_BUFFERS_PROCESSED, &processed);
            // Processed buffers come back in the order they played and are queued again at the
            // back, which keeps the ring in order.
            while (processed-- > 0) {
                ALuint buffer = 0;
                alSourceUnqueueBuffers(stream.source, 1, &buffer);
                Refill(stream, buffer);
            }
            if (QueuedBuffers(stream.source) == 0)
                stream.active = false; // played out
            else if (State(stream.source) == AL_STOPPED)
                alSourcePlay(stream.source); // it ran dry for a moment
        }
    }

    // wait_for releases the mutex while waiting and retakes it to refill. Its predicate catches a
    // stop requested before the wait began, so Close never waits a full period for nothing.
    void RefillLoop()
    {
        std::unique_lock<std::mutex> lock(_mutex);
        while (!_stopRefill) {
            RefillStreams();
            _refillWake.wait_for(lock, kStreamRefillPeriod, [this] { return _stopRefill; });
        }
    }

    // A source from the free list or a new one, set up to play unpositioned.
    ALuint TakeSource()
    {
        // A reused source keeps the setup it had when created, and ReclaimFinishedChannels has
        // already detached its buffer.
        if (!_freeSources.empty()) {
            const ALuint source = _freeSources.back();
            _freeSources.pop_back();
            return source;
        }
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR)
            return 0;
        // Relative at the listener with rolloff 0, every sound plays at its set gain whatever the
        // listener's position.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        return source;
    }

    // Used only by Close: the source is deleted, not returned to the free list.
    void ReleaseSource(ALuint source)
    {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
    }

    // Channels whose sample has played out give their source back.
    void ReclaimFinishedChannels()
    {
        for (auto it = _channels.begin(); it != _channels.end();) {
            const ALint state = State(it->second.source);
            // A source that never started (AL_INITIAL) counts as finished too. Its buffer is
            // detached before it goes back to the free list.
            if (state == AL_STOPPED || state == AL_INITIAL) {
                alSourcei(it->second.source, AL_BUFFER, 0);
                _freeSources.push_back(it->second.source);
                it = _channels.erase(it);
            } else {
                ++it;
            }
        }
    }

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    LPALCDEVICEPAUSESOFT _pauseDevice = nullptr;
    LPALCDEVICERESUMESOFT _resumeDevice = nullptr;
    AudioHandle _lastHandle = 0;
    std::map<AudioHandle, Sample> _samples;
    std::map<AudioHandle, Channel> _channels;
    std::map<AudioHandle, Stream> _streams;
    std::vector<ALuint> _freeSources;
    // Filled only on the fallback path of PauseOutput.
    std::vector<ALuint> _pausedSources;
    std::vector<short> _pcm;
    // Guards everything above against the refill thread.
    std::mutex _mutex;
    std::condition_variable _refillWake;
    std::thread _refillThread;
    bool _stopRefill = false;
};

} // namespace

float VolumeToGain(int volume)
{
    // Volume maps linearly onto 0 to 100: 50 gives 0.5, 150 gives 1.0 and -5 gives 0.
    return static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f;
}

// The device starts unopened, and every other call does nothing until Open succeeds.
std::unique_ptr<AudioDevice> CreateOpenAlAudioDevice()
{
    return std::make_unique<OpenAlAudioDevice>();
}

} // namespace backend
