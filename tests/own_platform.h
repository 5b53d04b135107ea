// A platform of its own for a test: started in a child process with the
// options a reader would give, so that what it opens and records (the
// audio device, the capture, the CD drive) starts afresh.
#pragma once

#include <functional>
#include <string>

#include "platform/options.h"

namespace testing_support {

// Headless options that write into dir, run until the body is done, keep
// standard output quiet and have no CD drive (never the machine's own).
platform::Options OwnHeadlessOptions(const std::string& dir);

// Runs body on a platform started with options in a child process, stops
// the platform as the end of a run does, and answers the child's exit
// code: body's answer, or 100 when the platform did not start. Its
// standard error goes to stderr.txt in the shots directory.
int RunOnOwnPlatform(const platform::Options& options, const std::function<int()>& body);

}  // namespace testing_support
