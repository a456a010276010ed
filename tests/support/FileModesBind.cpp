/*
 * Reads and writes the calling thread's capability sets through raw capget and capset.
 * FileModesBind clears two overrides from the effective set only and leaves them permitted, so its
 * destructor can raise them again from the saved words. DropFileModeOverridesForPrograms removes
 * three from the bounding, effective, permitted and inheritable sets, and nothing here gives them
 * back.
 */
#include "tests/support/FileModesBind.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <initializer_list>

namespace testing_support {

namespace {

// The calling thread's capability sets, in the two words of version 3.
bool Get(__user_cap_data_struct (&data)[_LINUX_CAPABILITY_U32S_3])
{
    // Pid 0 names the calling thread; version 3 carries capabilities 0 to 63 in two 32-bit words.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool Set(__user_cap_data_struct (&data)[_LINUX_CAPABILITY_U32S_3])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

FileModesBind::FileModesBind()
{
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (!Get(data))
        return;
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i)
        _effective[i] = data[i].effective;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        data[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    // When capset fails, _changed stays false and the destructor restores nothing.
    _changed = Set(data);
}

FileModesBind::~FileModesBind()
{
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (!_changed || !Get(data))
        return;
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i)
        data[i].effective = _effective[i];
    // Only the effective words are put back; the other sets are written back as they were read.
    Set(data);
}

bool DropFileModeOverridesForPrograms()
{
    const int overrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};
    // Root's program gets every capability of the bounding set at exec;
    // another user's, none of it.
    for (const int capability : overrides)
        if (geteuid() == 0 && prctl(PR_CAPBSET_READ, capability, 0, 0, 0) == 1 &&
            prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0)
            return false;
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (!Get(data))
        return false;
    // Clearing permitted as well means this process can never raise them again.
    for (const int capability : overrides) {
        __user_cap_data_struct& word = data[CAP_TO_INDEX(capability)];
        word.effective &= ~CAP_TO_MASK(capability);
        word.permitted &= ~CAP_TO_MASK(capability);
        word.inheritable &= ~CAP_TO_MASK(capability);
    }
    return Set(data);
}

} // namespace testing_support
