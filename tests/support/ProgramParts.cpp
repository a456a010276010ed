/*
 * Function-local statics hand every caller the same object, built on the first call.
 */
#include "tests/support/ProgramParts.h"

#include "app/GameFrameServices.h"
#include "app/GameParts.h"

namespace testing_support {

FrameServices& ProgramFrameServices()
{
    static GameFrameServices services;
    return services;
}

ApplicationParts& ProgramStartParts()
{
    static GameParts parts;
    return parts;
}

} // namespace testing_support
