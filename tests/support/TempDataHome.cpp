/*
 * Redirects XDG_DATA_HOME to the object's temporary folder for its lifetime and then puts back
 * what was there before.
 */
#include "support/TempDataHome.h"

TempDataHome::TempDataHome()
    : mPrevious(qgetenv("XDG_DATA_HOME"))
    , mHadPrevious(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", mDir.path().toLocal8Bit());
}

TempDataHome::~TempDataHome()
{
    // Unsetting rather than writing an empty value keeps a variable that was absent before absent
    // afterwards.
    if (mHadPrevious)
        qputenv("XDG_DATA_HOME", mPrevious);
    else
        qunsetenv("XDG_DATA_HOME");
}
