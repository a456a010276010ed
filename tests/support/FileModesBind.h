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

} // namespace testing_support
