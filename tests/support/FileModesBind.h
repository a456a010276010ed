#pragma once

// Within its scope the permissions of files bind the calling thread even
// where the tests run as root (as the CI runs them): the capabilities that
// let root read, write and search past them are left out of the thread's
// effective set, and given back at the end. Threads started within the
// scope inherit the set. A file of mode 000 then cannot be opened by anyone.

#include <cstdint>

namespace testing_support {

class FileModesBind {
public:
    FileModesBind();
    ~FileModesBind();
    FileModesBind(const FileModesBind&) = delete;
    FileModesBind& operator=(const FileModesBind&) = delete;

private:
    bool _changed = false;
    std::uint32_t _effective[2] = {};
};

// In a process about to run a program (after fork, before exec): the
// capabilities that let root past the permissions and owners of files
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER) are dropped for good,
// from the bounding set too, so that the program, run as root as well, is
// bound by them. False when they could not be dropped.
bool DropFileModeOverridesForPrograms();

} // namespace testing_support
