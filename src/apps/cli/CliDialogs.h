#pragma once

#include "app/ScriptedDialogs.h"
#include "app/TerminalProgress.h"

#include <unistd.h>

// The command line's dialogs: answers from a script, and long work shown on
// standard error when that is a terminal, stopped by Ctrl+C.
class CliDialogs : public ScriptedDialogs
{
public:
    std::unique_ptr<WorkProgress> progress() override
    {
        return std::make_unique<TerminalProgress>(STDERR_FILENO);
    }
};
