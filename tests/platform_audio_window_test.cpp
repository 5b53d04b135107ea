// A window run records what it plays while it plays: through SDL's audio
// device, or, where none can be opened, on the real clock all the same. A
// run killed on the way leaves a WAV file readable up to the last poll.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/main_loop_fixture.h"
#include "tests/music_fixture.h"
#include "tests/test_platform.h"
#include "tests/wav_reader.h"

namespace {

using main_loop_testing::DemoReader;
using testing_support::ReadWav;
using testing_support::WavAudio;
using testing_support::WavEnd;

// Starts the demo copy in a window on SDL's dummy video driver and the
// given audio driver, with --audio-out run.wav.
pid_t StartWindowRun(const DemoReader& reader, const std::string& audioDriver,
                     const std::string& runtimeDir) {
  const pid_t child = fork();
  if (child != 0) return child;
  const std::string& dir = reader.Directory();
  if (chdir(dir.c_str()) != 0 || !freopen((dir + "stderr.txt").c_str(), "w", stderr) ||
      !freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "r", stdin))
    _exit(127);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", audioDriver.c_str(), 1);
  setenv("SDL_DISKAUDIOFILE", (dir + "device.raw").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
  std::vector<std::string> args = {"./taviron4", "--script",    "script.txt", "--shots",
                                   ".",          "--audio-out", "run.wav",    "/nologo"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

bool AwaitFile(const std::string& path, pid_t child) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  std::error_code error;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (std::filesystem::exists(path, error)) return true;
    if (waitpid(child, &status, WNOHANG) == child) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(AudioWindow, AWindowRunRecordsTheMusicAsItPlaysWithOrWithoutADevice) {
  if (!DemoReader::Available()) GTEST_SKIP() << "no demo issue in this build";
  struct Case {
    std::string driver;
    bool device;  // SDL opens a device with this driver
  };
  const Case kCases[] = {{"disk", true}, {"no-such-driver", false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.driver);
    DemoReader reader(music_testing::SoundSettings());
    const std::string& dir = reader.Directory();
    // Two seconds into the run, with the default tune playing since the
    // start.
    testing_support::WriteFile(dir + "script.txt", "wait 40\nshot playing\n");
    const pid_t child = StartWindowRun(reader, c.driver, testing_support::MakeTempDir());
    const bool shot = AwaitFile(dir + "playing.png", child);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string err = testing_support::ReadFile(dir + "stderr.txt");
    ASSERT_TRUE(shot) << err;

    WavAudio run;
    std::string why;
    ASSERT_TRUE(ReadWav(dir + "run.wav", run, why, WavEnd::MayGrow)) << why;
    EXPECT_EQ(run.rate, 44100);
    EXPECT_EQ(run.channels, 2);
    EXPECT_EQ(run.bits, 16);
    EXPECT_GT(run.Frames(), 44100u) << "a second of music at least";
    EXPECT_GT(run.Loudness(0, run.Frames()), 0.01) << "the tune is heard";
    EXPECT_EQ(err.find("no audio device") == std::string::npos, c.device) << err;
    EXPECT_EQ(!testing_support::ReadFile(dir + "device.raw").empty(), c.device);
  }
}

}  // namespace
