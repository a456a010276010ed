#include "tests/support/OutOfFileHandles.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace testing_support {

namespace {

// Low enough to be reached at once, high enough for what a test opens first.
constexpr rlim_t kLimit = 256;

} // namespace

OutOfFileHandles::OutOfFileHandles()
{
    if (getrlimit(RLIMIT_NOFILE, &_saved) != 0)
        return;
    rlimit low = _saved;
    low.rlim_cur = kLimit;
    _lowered = setrlimit(RLIMIT_NOFILE, &low) == 0;
}

OutOfFileHandles::~OutOfFileHandles()
{
    GiveBack();
}

int OutOfFileHandles::TakeEveryHandle()
{
    for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        _held.push_back(fd);
    return errno;
}

void OutOfFileHandles::GiveBack()
{
    for (const int fd : _held)
        close(fd);
    _held.clear();
    if (_lowered)
        setrlimit(RLIMIT_NOFILE, &_saved);
    _lowered = false;
}

} // namespace testing_support
