#pragma once

// The process run out of file handles: its limit lowered to a few hundred,
// then every handle below it taken. Its end gives the handles back and the
// limit as it was, however the test ends.

#include <sys/resource.h>

#include <vector>

namespace testing_support {

class OutOfFileHandles {
public:
    // Lowers the limit; Lowered() says whether it could.
    OutOfFileHandles();
    ~OutOfFileHandles();
    OutOfFileHandles(const OutOfFileHandles&) = delete;
    OutOfFileHandles& operator=(const OutOfFileHandles&) = delete;

    bool Lowered() const { return _lowered; }
    // Opens handles until none is left: the errno of the open that failed
    // (EMFILE once every handle is taken).
    int TakeEveryHandle();
    // Closes the handles taken and restores the limit (done at the end too).
    void GiveBack();

private:
    rlimit _saved{};
    bool _lowered = false;
    std::vector<int> _held;
};

} // namespace testing_support
