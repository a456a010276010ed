/*
 * Wraps one libsndfile handle that Open fills in and Close resets; Open records the file's channel
 * count, the channels kept (at most two), the rate and the header's frame count. ReadSome is the
 * only place samples are taken from the library: it reads straight into the caller's buffer, or
 * through _scratch when channels past the second must be dropped. Read builds fixed-size pieces
 * from it and rewinds when looping, and ReadToEnd drains the rest of the file. Moving a reader
 * hands its handle over and leaves the source closed.
 */
#include "engine/backend/SoundFileReader.h"

#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace backend {

SoundFileReader::~SoundFileReader()
{
    Close();
}

// Members start at their defaults (no file), so the Close inside the move assignment does nothing
// here.
SoundFileReader::SoundFileReader(SoundFileReader&& other) noexcept
{
    *this = std::move(other);
}

SoundFileReader& SoundFileReader::operator=(SoundFileReader&& other) noexcept
{
    // The other reader is left with no handle and zero counts, so its destructor closes nothing a
    // second time.
    if (this != &other) {
        Close();
        _file = std::exchange(other._file, nullptr);
        _fileChannels = std::exchange(other._fileChannels, 0);
        _channels = std::exchange(other._channels, 0);
        _frequency = std::exchange(other._frequency, 0u);
        _frames = std::exchange(other._frames, 0LL);
        _scratch = std::move(other._scratch);
    }
    return *this;
}

bool SoundFileReader::Open(const std::string& path)
{
    Close();
    // Opened without blocking, and only a regular file: a FIFO in a sound's
    // place would hold the game for good.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat entry {};
    if (::fstat(fd, &entry) != 0 || !S_ISREG(entry.st_mode)) {
        ::close(fd);
        return false;
    }
    SF_INFO info{};
    // The library closes the descriptor, on failure at once.
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
    if (!file)
        return false;
    // A header announcing no channels, no rate or no frames counts as holding no sound, so an open
    // reader always has at least one channel.
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames <= 0) {
        sf_close(file);
        return false;
    }
    _file = file;
    _fileChannels = info.channels;
    // A 6-channel file gives _fileChannels 6 and _channels 2; a mono file keeps 1.
    _channels = std::min(info.channels, 2);
    _frequency = static_cast<unsigned>(info.samplerate);
    _frames = static_cast<long long>(info.frames);
    return true;
}

void SoundFileReader::Close()
{
    if (_file)
        sf_close(static_cast<SNDFILE*>(_file));
    _file = nullptr;
    _fileChannels = 0;
    _channels = 0;
    _frequency = 0;
    _frames = 0;
}

bool SoundFileReader::Rewind()
{
    return _file && sf_seek(static_cast<SNDFILE*>(_file), 0, SEEK_SET) == 0;
}

std::size_t SoundFileReader::ReadSome(short* out, std::size_t maxFrames)
{
    if (!_file || maxFrames == 0)
        return 0;
    auto* file = static_cast<SNDFILE*>(_file);
    // With nothing to drop, frames are interleaved the same way in the file and in out, so no copy
    // is needed.
    if (_fileChannels == _channels) {
        const sf_count_t got = sf_readf_short(file, out, static_cast<sf_count_t>(maxFrames));
        return got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    // With 6 channels and maxFrames 100, _scratch holds 600 shorts; frame f's first two samples,
    // _scratch[6f] and _scratch[6f+1], go to out[2f] and out[2f+1].
    _scratch.resize(maxFrames * static_cast<std::size_t>(_fileChannels));
    const sf_count_t got = sf_readf_short(file, _scratch.data(), static_cast<sf_count_t>(maxFrames));
    if (got <= 0)
        return 0;
    const auto frames = static_cast<std::size_t>(got);
    const auto from = static_cast<std::size_t>(_fileChannels);
    const auto kept = static_cast<std::size_t>(_channels);
    for (std::size_t f = 0; f < frames; ++f)
        for (std::size_t c = 0; c < kept; ++c)
            out[f * kept + c] = _scratch[f * from + c];
    return frames;
}

std::size_t SoundFileReader::Read(std::vector<short>& pcm, std::size_t maxFrames, bool loop)
{
    pcm.resize(maxFrames * static_cast<std::size_t>(_channels));
    std::size_t frames = 0;
    bool rewound = false;
    // The rewound flag stops the loop when a rewind is followed by another empty read, so a file
    // that gives nothing from its start cannot spin forever.
    while (frames < maxFrames) {
        const std::size_t got = ReadSome(pcm.data() + frames * static_cast<std::size_t>(_channels),
                                         maxFrames - frames);
        frames += got;
        if (got > 0) {
            rewound = false;
            continue;
        }
        // At the end: a looping read goes on from the start, unless the
        // start gives nothing either.
        if (!loop || rewound || !Rewind())
            break;
        rewound = true;
    }
    // Trims pcm to the frames actually read, for example to 0 once a file that does not loop is
    // over.
    pcm.resize(frames * static_cast<std::size_t>(_channels));
    return frames;
}

std::size_t SoundFileReader::ReadToEnd(std::vector<short>& pcm)
{
    pcm.clear();
    if (!_file)
        return 0;
    constexpr std::size_t kPiece = 65536;
    std::size_t frames = 0;
    const auto kept = static_cast<std::size_t>(_channels);
    // The rest of the file in one piece when it tells its length, so that
    // the samples are not grown and copied piece after piece; a length that
    // is off only costs another piece.
    std::size_t piece = kPiece;
    auto* file = static_cast<SNDFILE*>(_file);
    SF_INFO info{};
    const sf_count_t at = sf_seek(file, 0, SEEK_CUR);
    // At frame 1000 of a 5000-frame file, piece is 4001. The read returns 4000, the next one asks
    // for 65536 and returns 0, and that ends the loop.
    if (at >= 0 && sf_command(file, SFC_GET_CURRENT_SF_INFO, &info, sizeof info) == 0 && info.frames > at)
        piece = static_cast<std::size_t>(info.frames - at) + 1;
    for (;;) {
        pcm.resize((frames + piece) * kept);
        const std::size_t got = ReadSome(pcm.data() + frames * kept, piece);
        frames += got;
        // Only an empty read ends the loop, so a header that undercounts the frames still gets the
        // whole file read.
        if (got == 0)
            break;
        piece = kPiece;
    }
    pcm.resize(frames * kept);
    return frames;
}

} // namespace backend
