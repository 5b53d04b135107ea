// Shared fixtures: the headless platform started once per test binary, and
// a way to run code that ends the program and look at how it ended.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/options.h"

namespace testing_support {

// Starts the headless platform on first use (later calls do nothing) and
// puts the text screen and colour table back to their state after mode 3.
// (Every test runs with the hooks the program installs at its start.)
void StartHeadless(const platform::Options& options = {});

// Runs body; answers the exit code when it ended the program through
// platform::ExitProgram, nothing when it returned.
std::optional<int> RunUntilExit(const std::function<void()>& body);

// A fresh empty directory under the system's temporary directory.
std::string MakeTempDir();

// Reads and writes whole files (bytes as they are).
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace testing_support
