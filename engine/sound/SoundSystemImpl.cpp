/*
 * Plays named sound samples and music tracks through one audio device, which Init must open before
 * anything reaches it. Every device call is gated on _open, so with no device, or one that failed
 * to open, loads, plays, fades and volume changes still update their records and the game runs
 * silently. Samples and tracks are kept as records in load order and found by name. Each track
 * carries a state (Stopped, Playing, FadeIn, FadeOut, Delayed) that the track calls set and
 * UpdateTracks(dt) advances, moving its volume between 0 and 100 on each update.
 */
#include "engine/sound/SoundSystemImpl.h"

#include "engine/platform/HtmlLog.h"
#include "engine/platform/StrictLookups.h"
#include "engine/util/FileSystem.h"

#include <algorithm>

namespace Sound {
namespace {

// Keeps every stored volume in 0..100: 150 becomes 100, -5 becomes 0.
int ClampVolume(int volume)
{
    return std::clamp(volume, 0, 100);
}

// How far a fade of the given length has run: 0..1. Only called while the
// fade still runs, that is with a positive length.
float FadeFraction(float elapsed, float fadeTime)
{
    return std::clamp(elapsed / fadeTime, 0.0f, 1.0f);
}

} // namespace

SoundSystemImpl::SoundSystemImpl()
    : SoundSystemImpl(backend::CreateOpenAlAudioDevice())
{
}

// Takes ownership of the device; a null device leaves the system permanently closed, since Init
// returns early without it.
SoundSystemImpl::SoundSystemImpl(std::unique_ptr<backend::AudioDevice> device)
    : _device(std::move(device))
{
}

SoundSystemImpl::~SoundSystemImpl() = default;

void SoundSystemImpl::Init()
{
    // A second Init while open does nothing, so the device is opened at most once until Shutdown.
    if (_open || !_device)
        return;
    if (!_device->Open()) {
        LogError("Sound", "No audio device could be opened; the game runs without sound");
        return;
    }
    _open = true;
}

void SoundSystemImpl::Pause()
{
    // The flag changes even while closed, so Pause and Resume stay paired whatever the device
    // state.
    if (_paused)
        return;
    if (_open)
        _device->PauseOutput();
    _paused = true;
}

void SoundSystemImpl::Resume()
{
    if (!_paused)
        return;
    if (_open)
        _device->ResumeOutput();
    _paused = false;
}

void SoundSystemImpl::Shutdown()
{
    if (!_open)
        return;
    _device->Close();
    _open = false;
}

void SoundSystemImpl::ReplaceDevice(std::unique_ptr<backend::AudioDevice> device)
{
    // Closes the old device first; records are cleared because their sample and stream handles
    // came from it. The system is closed afterwards, so Init must run again before the new device
    // is used.
    Shutdown();
    _device = std::move(device);
    _samples.clear();
    _tracks.clear();
    _lastChannel.clear();
}

void SoundSystemImpl::LoadSample(const std::string& name, const std::string& file, int maxPlaybacks)
{
    // The record is kept even when the device is closed or the load fails (a null sample), so
    // later calls by this name find it instead of reporting it missing. With duplicate names,
    // lookups return the first record loaded.
    const std::string path = "sound\\" + file;
    SampleRecord record;
    record.name = name;
    if (_open) {
        record.sample = _device->LoadSample(ResolvePath(path), maxPlaybacks);
        if (record.sample)
            record.defaultFrequency = _device->SampleFrequency(record.sample);
        else
            LogError("Sound", "Can't load sample \"" + name + "\" from " + path);
    }
    _samples.push_back(record);
}

void SoundSystemImpl::LoadTrack(const std::string& name, const std::string& tag, const std::string& file,
                                bool useSoundVolume)
{
    const std::string path = "sound\\" + file;
    TrackRecord record;
    record.name = name;
    record.tag = tag;
    record.useSoundVolume = useSoundVolume;
    if (_open) {
        record.stream = _device->LoadStream(ResolvePath(path));
        if (!record.stream)
            LogError("Sound", "Can't load track \"" + name + "\" from " + path);
    }
    _tracks.push_back(record);
}

void SoundSystemImpl::PlaySample(const std::string& name)
{
    if (Sample(name))
        StartSample(name, -1);
}

// Example: a sample whose default frequency is 22050 played with factor 2 gets 44100; factor 0
// gives rate 0 and so -1; rates above 1000000 are capped there.
void SoundSystemImpl::PlaySamplePitched(const std::string& name, float factor)
{
    const SampleRecord* sample = Sample(name);
    if (!sample)
        return;
    // A rate that is not positive plays at the sample's own rate.
    const float rate = static_cast<float>(sample->defaultFrequency) * factor;
    const int frequency = rate >= 1.0f ? static_cast<int>(std::min(rate, 1000000.0f)) : -1;
    StartSample(name, frequency);
}

void SoundSystemImpl::StartSample(const std::string& name, int frequency)
{
    if (!_open)
        return;
    // Callers have already found this name, so the lookup here succeeds and reports nothing a
    // second time.
    const SampleRecord* sample = Sample(name);
    const backend::AudioHandle channel = _device->PlaySample(sample->sample, frequency, _soundVolume);
    // A zero handle is a failed playback; the previous channel for this name is kept.
    if (!channel)
        return;
    _lastChannel[name] = channel;
}

void SoundSystemImpl::SetSoundVolume(int volume)
{
    _soundVolume = ClampVolume(volume);
    // Only the most recent playback of each sample is reached; earlier ones still playing keep
    // their volume.
    for (const auto& [name, channel] : _lastChannel)
        ApplyVolume(channel, _soundVolume);
    for (TrackRecord& track : _tracks) {
        // Tracks that are not playing keep their stored volume until they start or fade in.
        if (track.useSoundVolume && track.playing) {
            track.volume = _soundVolume;
            ApplyVolume(track.stream, track.volume);
        }
    }
}

void SoundSystemImpl::SetMusicVolume(int volume)
{
    _musicVolume = ClampVolume(volume);
    // Every playing track takes it, those that follow the sound volume too.
    for (TrackRecord& track : _tracks) {
        if (track.playing) {
            track.volume = _musicVolume;
            ApplyVolume(track.stream, track.volume);
        }
    }
}

void SoundSystemImpl::PlayTrack(const std::string& name, int)
{
    TrackRecord* track = Track(name);
    // A track already playing is not restarted.
    if (!track || track->playing)
        return;
    // Every track call points channel at the stream, so the volume set before and after starting
    // goes to the same handle.
    track->channel = track->stream;
    track->playing = true;
    track->volume = track->useSoundVolume ? _soundVolume : _musicVolume;
    ApplyVolume(track->stream, track->volume);
    StartStream(*track, true, true);
    ApplyVolume(track->channel, track->volume);
}

void SoundSystemImpl::SetTrackVolume(const std::string& name, int volume)
{
    TrackRecord* track = Track(name);
    if (!track)
        return;
    track->channel = track->stream;
    // Changed even when the track is not playing; a running fade overwrites it on the next update,
    // and the next fade starts from it.
    track->volume = ClampVolume(volume);
    ApplyVolume(track->channel, track->volume);
}

void SoundSystemImpl::StopTrack(const std::string& name)
{
    TrackRecord* track = Track(name);
    if (!track || !track->playing)
        return;
    track->channel = track->stream;
    track->playing = false;
    track->state = TrackState::Stopped;
    StopStream(*track);
    // Only tracks that follow the sound volume are silenced on the device here; track.volume keeps
    // its value.
    if (track->useSoundVolume)
        ApplyVolume(track->channel, 0);
}

void SoundSystemImpl::FadeInTrack(const std::string& name, float seconds, bool loop)
{
    TrackRecord* track = Track(name);
    if (!track)
        return;
    track->channel = track->stream;
    // The fade starts from the track's stored volume, for example 0 after a finished fade-out, and
    // rises to the sound or music volume, read on each update.
    track->fadeStartVolume = track->volume;
    track->fadeTime = seconds;
    track->elapsed = 0.0f;
    track->state = TrackState::FadeIn;
    // A playing track that does not loop falls through and is restarted from its start.
    if (track->playing && track->loop) {
        // Keeps playing and fades from where its volume stands.
        track->loop = loop;
        return;
    }
    track->playing = true;
    ApplyVolume(track->stream, track->fadeStartVolume);
    StartStream(*track, true, loop);
    ApplyVolume(track->channel, track->volume);
    track->loop = loop;
}

void SoundSystemImpl::FadeOutTrack(const std::string& name, float seconds)
{
    TrackRecord* track = Track(name);
    if (track && track->playing)
        StartFadeOut(*track, seconds);
}

void SoundSystemImpl::StartFadeOut(TrackRecord& track, float seconds)
{
    track.channel = track.stream;
    track.fadeStartVolume = track.volume;
    track.fadeTime = seconds;
    track.elapsed = 0.0f;
    track.state = TrackState::FadeOut;
}

void SoundSystemImpl::FadeOutAllTracks(float seconds)
{
    for (TrackRecord& track : _tracks) {
        if (track.playing)
            StartFadeOut(track, seconds);
        // A delayed track is never playing, so a track that was just given a fade-out does not
        // reach this branch.
        if (track.state == TrackState::Delayed) {
            // A pending delayed start is cancelled.
            track.state = TrackState::Stopped;
            track.playing = false;
        }
    }
}

void SoundSystemImpl::FadeOutTagTracks(const std::string& tag, float seconds)
{
    for (TrackRecord& track : _tracks) {
        if (track.tag != tag)
            continue;
        if (track.playing)
            StartFadeOut(track, seconds);
        if (track.state == TrackState::Delayed) {
            track.state = TrackState::Stopped;
            track.playing = false;
        }
    }
}

void SoundSystemImpl::DelayPlayTrack(const std::string& name, float delay, float fadeSeconds, bool loop)
{
    TrackRecord* track = Track(name);
    if (!track)
        return;
    track->channel = track->stream;
    // Any current playback stops now; the stored volume stays as the level the later fade-in
    // starts from.
    if (track->playing) {
        StopStream(*track);
        track->playing = false;
    }
    track->elapsed = 0.0f;
    track->fadeTime = fadeSeconds;
    track->delay = delay;
    track->state = TrackState::Delayed;
    track->loop = loop;
}

void SoundSystemImpl::UpdateTracks(float dt)
{
    for (TrackRecord& track : _tracks) {
        // Delayed tracks are counted down even though they are not playing.
        if (!track.playing && track.state != TrackState::Delayed)
            continue;
        track.elapsed += dt;
        track.channel = track.stream;
        // A fade of no length (or a negative one) ends on this update.
        const bool fadeRuns = track.fadeTime > 0.0f && track.elapsed < track.fadeTime;
        switch (track.state) {
        case TrackState::FadeIn: {
            const int target = track.useSoundVolume ? _soundVolume : _musicVolume;
            if (fadeRuns) {
                const float t = FadeFraction(track.elapsed, track.fadeTime);
                // Example: start 20, target 80, fadeTime 2, elapsed 0.5: t is 0.25 and the volume
                // 20 + 15 = 35.
                track.volume = track.fadeStartVolume + static_cast<int>(static_cast<float>(target - track.fadeStartVolume) * t);
                ApplyVolume(track.channel, track.volume);
            } else {
                track.state = TrackState::Playing;
                track.volume = target;
                ApplyVolume(track.channel, track.volume);
            }
            break;
        }
        case TrackState::FadeOut:
            if (fadeRuns) {
                const float t = FadeFraction(track.elapsed, track.fadeTime);
                // Example: start 80, fadeTime 2, elapsed 1.5: t is 0.75 and the volume 80 - 60 =
                // 20.
                track.volume = track.fadeStartVolume - static_cast<int>(static_cast<float>(track.fadeStartVolume) * t);
                ApplyVolume(track.channel, track.volume);
            } else {
                // The track ends silent and at volume 0, so a later fade-in rises from 0.
                track.state = TrackState::Stopped;
                track.playing = false;
                track.volume = 0;
                ApplyVolume(track.channel, 0);
                StopStream(track);
            }
            break;
        case TrackState::Delayed:
            // Elapsed is reset so the time past the delay does not count toward the fade, which
            // begins on the next update with the fadeTime set by DelayPlayTrack. The stream is
            // started with fromStart false.
            if (track.elapsed > track.delay) {
                track.fadeStartVolume = track.volume;
                track.elapsed = 0.0f;
                track.state = TrackState::FadeIn;
                if (!track.playing) {
                    track.playing = true;
                    ApplyVolume(track.stream, track.volume);
                    StartStream(track, false, track.loop);
                    ApplyVolume(track.channel, track.volume);
                }
            }
            break;
        case TrackState::Playing:
        case TrackState::Stopped:
            break;
        }
    }
}

// Linear search in load order; the first record with the name wins.
const SampleRecord* SoundSystemImpl::FindSample(const std::string& name) const
{
    auto it = std::find_if(_samples.begin(), _samples.end(), [&](const SampleRecord& s) { return s.name == name; });
    return it == _samples.end() ? nullptr : &*it;
}

const TrackRecord* SoundSystemImpl::FindTrack(const std::string& name) const
{
    auto it = std::find_if(_tracks.begin(), _tracks.end(), [&](const TrackRecord& t) { return t.name == name; });
    return it == _tracks.end() ? nullptr : &*it;
}

backend::AudioHandle SoundSystemImpl::LastChannel(const std::string& name) const
{
    auto it = _lastChannel.find(name);
    // Zero when the sample has no successful playback.
    return it == _lastChannel.end() ? 0 : it->second;
}

SampleRecord* SoundSystemImpl::Sample(const std::string& name)
{
    // The records live in this object's own vectors, so the mutable pointer refers to an object
    // that is not const.
    auto* sample = const_cast<SampleRecord*>(FindSample(name));
    if (!sample)
        ReportMissingName("sample", name);
    return sample;
}

TrackRecord* SoundSystemImpl::Track(const std::string& name)
{
    auto* track = const_cast<TrackRecord*>(FindTrack(name));
    if (!track)
        ReportMissingName("track", name);
    return track;
}

void SoundSystemImpl::StartStream(TrackRecord& track, bool fromStart, bool loop)
{
    // A track whose load failed has a null stream and never starts.
    if (!_open || !track.stream)
        return;
    _device->PlayStream(track.stream, fromStart, loop);
}

void SoundSystemImpl::StopStream(TrackRecord& track)
{
    if (_open)
        _device->StopStream(track.stream);
}

void SoundSystemImpl::ApplyVolume(backend::AudioHandle handle, int volume)
{
    if (_open)
        _device->SetVolume(handle, volume);
}

} // namespace Sound
