#include "export/text_export.h"

#include <algorithm>

namespace {

constexpr int kMostLinkLines = 3;

// One line written.
struct LineWriter {
  const TextView& text;
  PlainTextWalk& walk;
  uint32_t end = 0;        // the line's last byte
  uint32_t walkedEnd = 0;  // its last displayed byte
  uint32_t p = 0;
  std::string out;

  uint8_t Byte(uint32_t position) const { return text.Byte(position); }

  void Put(uint8_t byte) { out += static_cast<char>(byte == kLowQuote ? '"' : byte); }

  // The bytes from `first` to `last`, as far as they are displayed.
  void PutBytes(uint32_t first, uint32_t last) {
    for (uint32_t q = first; q <= std::min(last, walkedEnd); ++q) Put(Byte(q));
  }

  void Command() {
    const uint8_t letter = Byte(p + 1);
    if (letter == 'P') {
      walk.pictures.push_back(static_cast<uint16_t>(ThreeDigitNumber(text, p + 2)));
      out += "[" + std::to_string(walk.pictures.size()) + ".k\x82p]";
    } else if (letter == kInitialLetterCommand) {
      walk.carriedInitial = Byte(p + 2);
    }
    p += CommandLength(letter);
  }

  // A link piece from pieceStart (its '{', or the line's first walked byte
  // when the link goes on from the line before), its caption from
  // captionStart up to the '\' or the line's end.
  void Link(LinkKind kind, uint32_t pieceStart, uint32_t captionStart) {
    uint32_t stop = captionStart;
    while (stop <= end && Byte(stop) != kTargetMark && Byte(stop) != kCarriageReturn) ++stop;
    uint32_t close = stop + 1;
    while (close < end && !(Byte(close) == kLinkClose && Byte(close + 1) == kLinkClose)) ++close;
    const bool closed = close < end;
    if (kind == LinkKind::Plain)
      PutBytes(pieceStart, closed ? close + 1 : end);
    else
      PutBytes(captionStart, stop - 1);
    if (closed) {
      walk.openLines = 0;
      p = close + 2;
      return;
    }
    p = end + 1;
    walk.openKind = kind;
    // A link still open after its third line is a fault of the text that
    // its page reports; the save writes the lines after it as they stand.
    walk.openLines = walk.openLines + 1 < kMostLinkLines ? walk.openLines + 1 : 0;
  }

  // From p, the line's first byte.
  void Run() {
    if (walk.carriedInitial) {
      out += static_cast<char>(*walk.carriedInitial);
      walk.carriedInitial.reset();
    }
    const LinePrefix prefix = ReadLinePrefix(text, p);
    // The bytes after a skip prefix carry nothing, but they stand in the
    // line as the magazine wrote it.
    if (prefix.kind != LinePrefixKind::Skip) p += prefix.length;
    if (walk.openLines > 0 && p <= walkedEnd) Link(walk.openKind, p, p);
    while (p <= walkedEnd) {
      const uint8_t byte = Byte(p);
      LinkKind kind;
      if (byte == kCommandByte) {
        Command();
      } else if (byte == kLinkOpen && LinkKindOf(Byte(p + 1), kind)) {
        Link(kind, p, p + 2);
      } else {
        Put(byte);
        ++p;
      }
    }
    if (out.size() > kPlainTextLineChars) out.resize(kPlainTextLineChars);
  }
};

}  // namespace

std::string PlainTextLine(const TextView& text, const TextLine& line, PlainTextWalk& walk) {
  // An empty line ends before it starts; nothing of it is then walked.
  const int64_t walkedEnd = static_cast<int64_t>(line.end) - TrailingSkip(text, line.end);
  LineWriter writer{
      text, walk, line.end, walkedEnd < 0 ? 0 : static_cast<uint32_t>(walkedEnd), line.start, {}};
  writer.Run();
  return writer.out;
}
