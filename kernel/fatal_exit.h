// The error exit after a fatal condition in the content: the
// machine given back, exit code 0.
#pragma once

[[noreturn]] void FatalExit();
