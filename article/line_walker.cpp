/*
 * Turns one displayed line into a list of items, while a PageWalk carries links from line to line.
 * Run goes through the bytes from left to right and gives each position to Character, Command or
 * Link, which move p past what they took. Link adds a piece and its caption, then either leaves
 * the link open for the next line or has Close set the target and roles of its pieces.
 * StartPageWalk must come first and the lines must follow in page order, since Close looks back at
 * earlier links. FinishPageWalk tells whether a link stayed open.
 */
#include "article/line_walker.h"

#include "article/line_table.h"
#include "article/text_window.h"

namespace {

constexpr size_t kShortTargetBytes = 16;
constexpr size_t kMessageTargetBytes = 18;  // "!" and the message
constexpr size_t kPopupTargetBytes = 64;    // "!!" and the label

// One walk of one line.
struct Walker {
  const TextView& text;
  PageWalk& page;
  LineWalk& walk;
  uint32_t p = 0;

  uint8_t Byte(uint32_t position) const { return text.Byte(position); }

  void Add(LineItemType type, uint32_t position, uint16_t value = 0, int16_t x = 0,
           uint8_t byte = 0) {
    LineItem item;
    item.type = type;
    item.position = position;
    item.value = value;
    item.x = x;
    item.byte = byte;
    walk.items.push_back(item);
  }

  void Character(uint8_t b) {
    int16_t x = walk.cursor.PlaceCharacter(b);
    Add(LineItemType::Character, p, 0, x, b);
    ++p;
  }

  // The command at p (p + 1 holds its letter, which is taken even beyond
  // the walked end, and its extra bytes follow).
  void Command() {
    uint32_t at = p;
    uint8_t letter = Byte(p + 1);
    // p moves on before the letter is examined, so unknown letters and bad operands are skipped as
    // well. Operands are read relative to at.
    p += CommandLength(letter);
    uint8_t colour;
    if (CommandColour(letter, colour)) {
      Add(LineItemType::Colour, at, colour, 0, letter);
      return;
    }
    switch (letter) {
      case 'I':
      case 'i': Add(LineItemType::Italic, at, letter == 'I'); break;
      case 'C':
      case 'c': Add(LineItemType::StrikeThrough, at, letter == 'C'); break;
      case '/': Add(LineItemType::CrossOutStart, at, 0, walk.cursor.NextCellX()); break;
      case '\\': Add(LineItemType::CrossOutEnd, at, 0, walk.cursor.NextCellX()); break;
      case 'F': {
        uint8_t digit = Byte(at + 2);
        // Any other digit gives no item and the font stays as it is.
        if (digit >= '1' && digit <= '8') Add(LineItemType::Font, at, digit - '0');
        break;
      }
      case 'P':
        Add(LineItemType::Picture, at, static_cast<uint16_t>(ThreeDigitNumber(text, at + 2)),
            PictureCellX());
        break;
      case kInitialLetterCommand: {
        uint8_t initial = Byte(at + 2);
        Add(LineItemType::InitialLetter, at, static_cast<uint16_t>(InitialLetterPicture(initial)),
            PictureCellX(), initial);
        break;
      }
      default:  // L, l and unknown letters: nothing to draw
        break;
    }
  }

  // Pictures stand at the next cell without the justification's pixels.
  int16_t PictureCellX() const {
    // With cell 4 and originX 0 this is 8 * (4 + 1) = 40, whatever cursor.extra holds.
    return static_cast<int16_t>(kCellWidth * (walk.cursor.cell + 1) + walk.cursor.originX);
  }

  // A link piece whose caption starts at captionStart (after the kind
  // character, or at the line's first walked byte for a continued link).
  LineWalkError Link(LinkKind kind, uint32_t captionStart, bool continued) {
    RowCursor& cursor = walk.cursor;
    uint32_t end = walk.end;
    uint32_t c = captionStart;
    // Leading spaces take up cells but stay outside the caption, so they are not part of the
    // clickable piece. The bound is walk.end and not walkedEnd, so a link may reach into the
    // trailing bytes that are not displayed.
    for (; c <= end && Byte(c) == ' '; ++c) ++cursor.cell;
    uint32_t stop = c;
    while (stop <= end && Byte(stop) != kTargetMark && Byte(stop) != kCarriageReturn) ++stop;

    LinkPiece piece;
    piece.kind = kind;
    piece.captionStart = c;
    piece.captionLength = static_cast<uint16_t>(stop - c);
    piece.rowTop = walk.rowTop;
    piece.top = walk.rowTop;
    piece.captionX = cursor.NextCellX();
    piece.left = static_cast<int16_t>(piece.captionX - 1);
    // Items and later code refer to the piece by index, because a push_back may move the vector's
    // elements.
    size_t index = page.links.size();
    page.links.push_back(piece);

    Add(LineItemType::LinkStart, c, static_cast<uint16_t>(index));
    int firstCell = cursor.cell + 1;
    int spacing = 0;
    for (uint32_t q = c; q < stop; ++q) {
      uint8_t b = Byte(q);
      // With cursor.cell 4, firstCell is 5: the first byte stands at 40 and the second at 48, each
      // plus originX, extra and the spacing collected from the bytes before it.
      auto x = static_cast<int16_t>(kCellWidth * (firstCell + (q - c)) + cursor.originX +
                                    cursor.extra + spacing);
      Add(LineItemType::Character, q, 0, x, b);
      walk.items.back().inCaption = true;
      spacing += cursor.CaptionSpacing(b);
    }
    page.links[index].width = static_cast<int16_t>(kCellWidth * piece.captionLength + spacing);
    Add(LineItemType::LinkEnd, stop, static_cast<uint16_t>(index));
    // Leaves the cursor on the caption's last cell: firstCell 5 and three bytes give 7. An empty
    // caption gives firstCell - 1, the cell before it.
    cursor.cell = firstCell + piece.captionLength - 1;

    // The closing pair takes two bytes, so close must stay below end. If the target mark or the
    // pair is not on this line, the link counts as open and the next line is read as more caption.
    uint32_t close = stop + 1;
    while (close < end && !(Byte(close) == kLinkClose && Byte(close + 1) == kLinkClose)) ++close;
    if (close >= end) {  // open: the caption goes on in the next line
      p = end + 1;
      if (!continued) {
        page.openKind = kind;
        page.openFirstPiece = index;
      }
      // openLines is 1 after the first open line and 2 after the second, so a third line that does
      // not close the link is the error.
      if (page.openLines == 2) return LineWalkError::LinkOverThreeLines;
      ++page.openLines;
      return LineWalkError::None;
    }
    // Text after the link must also clear the spacing inside the caption, which the cell number
    // does not hold.
    cursor.extra += spacing;
    Close(TargetBytes(stop + 1, close));
    p = close + 2;
    return LineWalkError::None;
  }

  std::string TargetBytes(uint32_t from, uint32_t to) const {
    std::string bytes;
    for (uint32_t q = from; q < to; ++q) bytes += static_cast<char>(Byte(q));
    return bytes;
  }

  // The link whose pieces run from page.openFirstPiece (when it was open)
  // or is the last piece gets its target and roles.
  void Close(std::string target) {
    // A link that closes on the line where it began has openLines 0 and is simply the last piece.
    // An open link is followed by no other on its line, so its pieces are adjacent, three at most.
    size_t first = page.openLines > 0 ? page.openFirstPiece : page.links.size() - 1;
    size_t pieces = page.links.size() - first;
    page.openLines = 0;

    uint8_t role = kNotChained;
    // Copies the target of an earlier piece as Close left it, or gives an empty string when the
    // page has no piece that far back.
    auto earlierTarget = [&](size_t back) {
      return first >= back ? page.links[first - back].target : std::string();
    };
    const std::string up(1, static_cast<char>(kChainUp));
    const std::string down(1, static_cast<char>(kChainDown));
    size_t n = target.size();
    // The double mark is tested before the single one, which would match it too. For example,
    // "PLAN" with one kChainDown becomes PLAN as the first of two, and a following link whose
    // target is just kChainUp takes PLAN from it.
    if (n >= 2 && target.compare(n - 2, 2, down + down) == 0) {
      target.resize(n - 2);
      role = kFirstOfThree;
    } else if (n >= 1 && target.compare(n - 1, 1, down) == 0) {
      target.resize(n - 1);
      role = kFirstOfTwo;
    } else if (target == up) {
      target = earlierTarget(1);
      role = kSecondOfTwo;
    } else if (target == down + up) {
      target = earlierTarget(1);
      role = kMiddleOfThree;
    } else if (target == up + up) {
      target = earlierTarget(2);
      role = kLastOfThree;
    }
    // The '~' goes before the limit is chosen, so it neither hides a "!" behind it nor counts
    // towards the length.
    bool lowered = !target.empty() && target[0] == '~';
    if (lowered) target.erase(0, 1);
    // "!!" is tested first because it also starts with "!". The limits include these marks: a
    // plain target of 20 bytes is cut to 16, a message keeps "!" and 17 bytes.
    size_t limit = target.starts_with("!!")  ? kPopupTargetBytes
                   : target.starts_with("!") ? kMessageTargetBytes
                                             : kShortTargetBytes;
    if (target.size() > limit) target.resize(limit);

    static constexpr uint8_t kSpanRoles[3][3] = {
        {0, 0, 0}, {kFirstOfTwo, kSecondOfTwo, 0}, {kFirstOfThree, kMiddleOfThree, kLastOfThree}};
    for (size_t i = 0; i < pieces; ++i) {
      LinkPiece& piece = page.links[first + i];
      piece.closed = true;
      piece.target = target;
      // The chain marks decide the role only for a link of one piece. With two or three pieces the
      // roles come from their order, which ties the lines of one caption together.
      piece.role = pieces == 1 ? role : kSpanRoles[pieces - 1][i];
      if (lowered) piece.top = static_cast<int16_t>(piece.rowTop + 8);
    }
  }

  LineWalkError Run() {
    uint32_t walkedEnd = walk.walkedEnd;
    p = walk.start + walk.prefix.length;
    // A link left open above goes on at the first byte after the prefix. A line with nothing to
    // walk adds no piece and does not count towards the three lines.
    if (page.openLines > 0 && p <= walkedEnd) {
      LineWalkError error = Link(page.openKind, p, true);
      if (error != LineWalkError::None) return error;
    }
    while (p <= walkedEnd) {
      uint8_t b = Byte(p);
      LinkKind kind;
      if (b == kCommandByte) {
        Command();
      } else if (b == kLinkOpen && LinkKindOf(Byte(p + 1), kind)) {
        LineWalkError error = Link(kind, p + 2, false);
        if (error != LineWalkError::None) return error;
      } else {
        // A kLinkOpen byte whose next byte names no link kind also lands here and is drawn as a
        // character.
        Character(b);
      }
    }
    return LineWalkError::None;
  }
};

}  // namespace

void StartPageWalk(PageWalk& page) {
  page.links.clear();
  page.openLines = 0;
  page.openKind = LinkKind::Button;
  page.openFirstPiece = 0;
}

const char* LineWalkErrorText(LineWalkError error) {
  switch (error) {
    case LineWalkError::LinkOverThreeLines:
      return "Bez\xA0rat"
             "lan, vagy t\x94"
             "bb, mint 3 soros Hyper Text!";
    case LineWalkError::PageEndsInLink:
      return "V\x82get \x82rt az oldal, a Hyper Text meg m\x82g mindig nincs bez\xA0rva";
    default: return "";
  }
}

LineWalkError WalkLine(const TextView& text, const TextLine& line, const LinePlacement& placement,
                       PageWalk& page, LineWalk& walk) {
  // The caller may reuse one LineWalk: the items are cleared here and each other field is set anew
  // below.
  walk.items.clear();
  walk.start = line.start;
  walk.end = line.end;
  walk.prefix = ReadLinePrefix(text, line.start);
  walk.titleStyle = walk.prefix.TitleStyle();
  walk.rowTop = static_cast<int16_t>(kRowTopBase + kCellHeight * placement.row + placement.originY);
  walk.columnLeft =
      static_cast<int16_t>(kCellWidth * (placement.firstCell + 1) + placement.originX);
  walk.cursor = StartRow(placement, walk.prefix);
  // An empty line ends before it starts; the walk then takes nothing.
  int64_t walkedEnd = static_cast<int64_t>(line.end) - TrailingSkip(text, line.end);
  // The subtraction is signed so that a skip larger than line.end cannot wrap to a huge position.
  // 0 lies before the first text position, 1, so nothing is walked.
  walk.walkedEnd = walkedEnd < 0 ? 0 : static_cast<uint32_t>(walkedEnd);
  Walker walker{text, page, walk};
  return walker.Run();
}

LineWalkError WalkLine(int line, const LinePlacement& placement, PageWalk& page, LineWalk& walk) {
  if (line >= 1 && line < LineCount())
    return WalkLine(CurrentText(), {LineStart(line), LineEnd(line)}, placement, page, walk);
  walk = LineWalk{};
  return LineWalkError::None;
}

LineWalkError FinishPageWalk(const PageWalk& page) {
  return page.openLines > 0 ? LineWalkError::PageEndsInLink : LineWalkError::None;
}
