// The demo's text animations and downloadable text files are the code-page
// bytes of the UTF-8 text beside them (tools/code_page_text.py), so that an
// edit of the text that is not carried into the file the issue holds is
// found here.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "tests/test_platform.h"

#ifdef TAVIRON_DEMO_SOURCES
namespace {

constexpr uint8_t kCommandByte = 0x7F;

// The text in code-page bytes: lines ended by CR LF, {@c} the command byte
// and c. A character without a byte is named in `fault`.
std::string CodePageText(std::string_view text, std::string& fault) {
  std::string bytes;
  size_t at = 0;
  while (at < text.size()) {
    if (text.compare(at, 2, "{@") == 0 && at + 3 < text.size() && text[at + 3] == '}') {
      bytes += static_cast<char>(kCommandByte);
      bytes += text[at + 2];
      at += 4;
      continue;
    }
    char32_t c = 0;
    size_t length = 0;
    uint8_t byte = 0;
    if (!platform::DecodeUtf8(text, at, c, length) ||
        (c >= 0x80 && !platform::UpperByteOf(c, platform::Glyphs::Console, byte))) {
      fault = "no code-page byte at byte " + std::to_string(at);
      return {};
    }
    if (c == '\n')
      bytes += "\r\n";
    else
      bytes += static_cast<char>(c < 0x80 ? c : byte);
    at += length;
  }
  return bytes;
}

TEST(DemoFilesTest, EveryCodePageTextIsItsSource) {
  const std::string sources = TAVIRON_DEMO_SOURCES "/";
  struct TextFile {
    const char* source;
    const char* file;
  };
  for (const TextFile& text : {TextFile{"animations/057-zaro.txt", "animations/057.ani"},
                               TextFile{"animations/058-nyito.txt", "animations/058.ani"},
                               TextFile{"animations/059-nyito.txt", "animations/059.ani"},
                               TextFile{"files/tippek.txt", "files/tippek.dat"},
                               TextFile{"files/plazma.txt", "files/plazma.pas"}}) {
    SCOPED_TRACE(text.file);
    std::string fault;
    const std::string expected =
        CodePageText(testing_support::ReadFile(sources + text.source), fault);
    ASSERT_TRUE(fault.empty()) << text.source << ": " << fault;
    EXPECT_TRUE(testing_support::ReadFile(sources + text.file) == expected)
        << text.file << " is not " << text.source
        << " in code-page bytes: make it again with tools/code_page_text.py";
  }
}

}  // namespace
#endif
