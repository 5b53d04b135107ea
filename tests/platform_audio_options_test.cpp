// The reader's audio options as a reader gives them: --audio-out FILE.wav
// records everything played, --no-audio is a machine without a device,
// and a recording that cannot be made is refused at the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/main_loop_fixture.h"
#include "tests/run_reader.h"
#include "tests/test_platform.h"
#include "tests/wav_reader.h"

namespace {

using main_loop_testing::DemoReader;
using testing_support::ReadWav;
using testing_support::WavAudio;

TEST(AudioOptions, TheCommandLineTakesTheRecordingOrRefusesItAtTheStart) {
  const std::string dir = testing_support::MakeTempDir();
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string said;  // in standard output or error
  };
  const Case kCases[] = {
      {{"--help"}, 0, "--audio-out FILE.wav"},
      {{"--help"}, 0, "--no-audio"},
      {{"--help"}, 0, "audio NAME"},
      {{"--audio-out"}, 2, "--audio-out needs a value"},
      {{"--audio-out", dir + "no-such-folder/run.wav"},
       2,
       "cannot create " + dir + "no-such-folder/run.wav"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.args.back());
    const testing_support::ReaderRun run = testing_support::RunReader(c.args, dir);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE((run.out + run.err).find(c.said), std::string::npos) << run.out << run.err;
  }
}

// No sound card in the settings: nothing is played, and both recordings
// are WAV files without frames.
TEST(AudioOptions, ARunThatPlaysNothingRecordsEmptyWavFiles) {
  if (!DemoReader::Available()) GTEST_SKIP() << "no demo issue in this build";
  DemoReader reader;
  const std::string runFile = reader.Directory() + "run.wav";
  const testing_support::ReaderRun run =
      reader.Run("wait 20\naudio heard\n", {"--audio-out", runFile, "/nologo"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const std::string& path : {runFile, reader.Directory() + "heard.wav"}) {
    WavAudio audio;
    std::string why;
    ASSERT_TRUE(ReadWav(path, audio, why)) << why;
    EXPECT_EQ(audio.Frames(), 0u) << path;
  }
  // A recording the script cannot write is said, and the run goes on.
  const std::string missing = reader.Directory() + "no-such-folder";
  const testing_support::ReaderRun unwritten =
      reader.Run("audio heard\nwait 5\n", {"--shots", missing, "/nologo"});
  EXPECT_EQ(unwritten.exitCode, 0) << unwritten.err;
  EXPECT_NE(unwritten.err.find("cannot write " + missing + "/heard.wav"), std::string::npos)
      << unwritten.err;
}

}  // namespace
