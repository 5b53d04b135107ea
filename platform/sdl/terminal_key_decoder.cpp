/*
 * Turns the bytes a terminal sends into key presses, pointer states and the terminal's answers
 * about itself, with libtermkey splitting the stream. Open comes first; Push then hands bytes over
 * and Next is called until it answers false, giving one event a call. Keys become set 1 codes
 * through the tables and the function key rules of the terminal's family. Between calls the
 * decoder keeps the held buttons, whether pointer reports are in pixels, and since when an
 * unfinished sequence has waited. LoneEscapeDue tells when Next has to be asked again though no
 * byte has come.
 */
#include "platform/sdl/terminal_key_decoder.h"

#include <termkey.h>

#include <cstring>

namespace platform::sdl {
namespace {

using host::KeyCode;
using Family = TerminalKeyDecoder::Family;

// An Esc byte is either the key itself or the start of a sequence; after these 50 ms without the
// rest it counts as the key.
constexpr uint64_t kLoneEscapeMicros = 50000;

struct SymbolKey {
  TermKeySym sym;
  KeyCode key;
};

// Make code and extended flag. Up and keypad 8 share 0x48 and differ in the flag alone, so a wrong
// flag gives another key.
constexpr SymbolKey kSymbols[] = {
    {TERMKEY_SYM_BACKSPACE, {0x0E, false}}, {TERMKEY_SYM_TAB, {0x0F, false}},
    {TERMKEY_SYM_ENTER, {0x1C, false}},     {TERMKEY_SYM_ESCAPE, {0x01, false}},
    {TERMKEY_SYM_SPACE, {0x39, false}},     {TERMKEY_SYM_DEL, {0x0E, false}},
    {TERMKEY_SYM_UP, {0x48, true}},         {TERMKEY_SYM_DOWN, {0x50, true}},
    {TERMKEY_SYM_LEFT, {0x4B, true}},       {TERMKEY_SYM_RIGHT, {0x4D, true}},
    {TERMKEY_SYM_BEGIN, {0x4C, false}},     {TERMKEY_SYM_FIND, {0x47, true}},
    {TERMKEY_SYM_INSERT, {0x52, true}},     {TERMKEY_SYM_DELETE, {0x53, true}},
    {TERMKEY_SYM_SELECT, {0x4F, true}},     {TERMKEY_SYM_PAGEUP, {0x49, true}},
    {TERMKEY_SYM_PAGEDOWN, {0x51, true}},   {TERMKEY_SYM_HOME, {0x47, true}},
    {TERMKEY_SYM_END, {0x4F, true}},        {TERMKEY_SYM_KP0, {0x52, false}},
    {TERMKEY_SYM_KP1, {0x4F, false}},       {TERMKEY_SYM_KP2, {0x50, false}},
    {TERMKEY_SYM_KP3, {0x51, false}},       {TERMKEY_SYM_KP4, {0x4B, false}},
    {TERMKEY_SYM_KP5, {0x4C, false}},       {TERMKEY_SYM_KP6, {0x4D, false}},
    {TERMKEY_SYM_KP7, {0x47, false}},       {TERMKEY_SYM_KP8, {0x48, false}},
    {TERMKEY_SYM_KP9, {0x49, false}},       {TERMKEY_SYM_KPENTER, {0x1C, true}},
    {TERMKEY_SYM_KPPLUS, {0x4E, false}},    {TERMKEY_SYM_KPMINUS, {0x4A, false}},
    {TERMKEY_SYM_KPMULT, {0x37, false}},    {TERMKEY_SYM_KPDIV, {0x35, true}},
    {TERMKEY_SYM_KPCOMMA, {0x53, false}},   {TERMKEY_SYM_KPPERIOD, {0x53, false}},
    {TERMKEY_SYM_KPEQUALS, {0x0D, false}},
};

// The reader's layout puts the Hungarian letters on these keys.
struct LetterKey {
  // Each letter has two entries, small and capital: 0xE1 and 0xC1 both give make code 0x28, the
  // second with Shift.
  uint32_t codePoint;
  uint8_t make;
  bool shift;
};
constexpr LetterKey kLetters[] = {
    {0xE1, 0x28, false},  {0xE9, 0x27, false},  {0xED, 0x29, false},  {0xF3, 0x0D, false},
    {0xF6, 0x0B, false},  {0x151, 0x1A, false}, {0xFA, 0x1B, false},  {0xFC, 0x0C, false},
    {0x171, 0x2B, false}, {0xC1, 0x28, true},   {0xC9, 0x27, true},   {0xCD, 0x29, true},
    {0xD3, 0x0D, true},   {0xD6, 0x0B, true},   {0x150, 0x1A, true},  {0xDA, 0x1B, true},
    {0xDC, 0x0C, true},   {0x170, 0x2B, true},
};

// The keys of "CSI n ~" (and rxvt's "CSI n ^", "CSI n @").
KeyCode TildeKey(long number) {
  // The numbers have gaps at 16 and 22, hence the separate runs: 15 gives 0x3F (F5) and 17 gives
  // 0x40 (F6). Make code 0 means no such key.
  switch (number) {
    case 1: case 7: return {0x47, true};
    case 2: return {0x52, true};
    case 3: return {0x53, true};
    case 4: case 8: return {0x4F, true};
    case 5: return {0x49, true};
    case 6: return {0x51, true};
    case 11: case 12: case 13: case 14: case 15: return {uint8_t(0x3B + number - 11), false};
    case 17: case 18: case 19: case 20: case 21: return {uint8_t(0x40 + number - 17), false};
    case 23: return {0x57, false};
    case 24: return {0x58, false};
    default: return {0, false};
  }
}

KeyCode FunctionKeyCode(int n) {
  // F1 is 0x3B and F10 is 0x44; F11 and F12 do not follow on from them and have codes of their
  // own.
  if (n >= 1 && n <= 10) return {uint8_t(0x3A + n), false};
  if (n == 11) return {0x57, false};
  if (n == 12) return {0x58, false};
  return {0, false};
}

// Function keys above F12 are how terminfo names modified ones.
bool ModifiedFunction(Family family, int n, int& base, bool& shift, bool& ctrl, bool& alt) {
  if (n <= 12) {
    base = n;
    return n >= 1;
  }
  if (family == Family::Xterm) {
    // F13-F24 Shift, F25-F36 Ctrl, F37-F48 Ctrl+Shift, F49-F60 Alt, F61- Alt+Shift.
    int group = (n - 1) / 12;
    // For n = 27 the group is 26 / 12 = 2 and the base 26 % 12 + 1 = 3, so Ctrl+F3. From 73 on the
    // group is 6, which is refused.
    base = (n - 1) % 12 + 1;
    shift = group == 1 || group == 3 || group == 5;
    ctrl = group == 2 || group == 3;
    alt = group >= 4;
    return group <= 5;
  }
  // rxvt and the Linux console: Shift+F1/F2 are F11/F12, so F13 is Shift+F3.
  if (n <= 22) {
    // Shift+F3 to Shift+F10 are 13 to 20 in both families; 21 and 22, Shift+F11 and Shift+F12, are
    // taken for rxvt alone.
    base = n - 10;
    shift = true;
    return family == Family::Rxvt || n <= 20;
  }
  if (family != Family::Rxvt) return false;
  if (n <= 34) {
    base = n - 22;
    ctrl = true;
    return true;
  }
  if (n <= 44) {
    // 35 to 44 are Ctrl+Shift+F3 to Ctrl+Shift+F12.
    base = n - 32;
    ctrl = shift = true;
    return true;
  }
  return false;
}

// Adds to the flags and clears none, so the Shift a capital letter brought from its table stays
// when the terminal reports no modifier.
void TakeModifiers(int modifiers, TerminalEvent& event) {
  event.shift = event.shift || (modifiers & TERMKEY_KEYMOD_SHIFT);
  event.alt = event.alt || (modifiers & TERMKEY_KEYMOD_ALT);
  event.ctrl = event.ctrl || (modifiers & TERMKEY_KEYMOD_CTRL);
}

bool TranslateUnicode(const TermKeyKey& key, TerminalEvent& event) {
  long c = key.code.codepoint;
  // Ctrl+H is what some terminals send for Backspace.
  if (c == 'h' && (key.modifiers & TERMKEY_KEYMOD_CTRL)) {
    // The modifiers are not taken over, so this is a plain Backspace and not Ctrl+Backspace.
    event.key = {0x0E, false};
    return true;
  }
  if (c > 0 && c < 0x80) {
    bool shift = false;
    if (!host::KeyForCharacter(static_cast<char>(c), event.key, shift)) return false;
    event.shift = shift;
    TakeModifiers(key.modifiers, event);
    return true;
  }
  for (const LetterKey& letter : kLetters)
    if (letter.codePoint == static_cast<uint32_t>(c)) {
      event.key = {letter.make, false};
      event.shift = letter.shift;
      TakeModifiers(key.modifiers, event);
      return true;
    }
  return false;
}

bool TranslateSymbol(const TermKeyKey& key, TerminalEvent& event) {
  for (const SymbolKey& s : kSymbols)
    if (s.sym == key.code.sym) {
      event.key = s.key;
      TakeModifiers(key.modifiers, event);
      return true;
    }
  return false;
}

}  // namespace

TerminalKeyDecoder::~TerminalKeyDecoder() {
  if (termKey_) termkey_destroy(termKey_);
}

bool TerminalKeyDecoder::Open(const char* term) {
  if (!term || !*term) term = "xterm";
  // Only the beginning of the name is compared, so rxvt-unicode is of the rxvt family too.
  family_ = std::strncmp(term, "rxvt", 4) == 0    ? Family::Rxvt
            : std::strncmp(term, "linux", 5) == 0 ? Family::Linux
                                                  : Family::Xterm;
  // NOSTART holds the start back until the end of this method: the hook below has to be in place
  // before the terminfo entries are read.
  int flags = TERMKEY_FLAG_NOTERMIOS | TERMKEY_FLAG_UTF8 | TERMKEY_FLAG_NOSTART;
  termKey_ = termkey_new_abstract(term, flags);
  // An unknown terminal is read by xterm's entries, but family_ stays as its name chose it.
  if (!termKey_) termKey_ = termkey_new_abstract("xterm", flags);
  if (!termKey_) return false;
  // Newer terminfo names "CSI <" the mouse key, which would make the
  // terminfo reader take SGR mouse reports for the old 3-byte ones.
  termkey_hook_terminfo_getstr(
      termKey_,
      [](const char* name, const char* value, void*) -> const char* {
        return std::strcmp(name, "key_mouse") == 0 ? nullptr : value;
      },
      nullptr);
  // The DEL byte, which many terminals send for Backspace, is then reported as Backspace.
  termkey_set_canonflags(termKey_, termkey_get_canonflags(termKey_) | TERMKEY_CANON_DELBS);
  return termkey_start(termKey_) != 0;
}

void TerminalKeyDecoder::Push(std::string_view bytes, uint64_t) {
  if (!termKey_) return;
  while (!bytes.empty()) {
    // One call may take only part of the bytes, so the remainder is offered again. The error value
    // is the largest size_t and has to be caught before remove_prefix.
    size_t taken = termkey_push_bytes(termKey_, bytes.data(), bytes.size());
    if (taken == 0 || taken == static_cast<size_t>(-1)) return;
    bytes.remove_prefix(taken);
  }
}

uint64_t TerminalKeyDecoder::LoneEscapeDue() const {
  // With nothing waiting the answer is the latest possible moment, so it does not hold back a
  // caller who looks for the earliest one.
  return waiting_ ? waitingSince_ + kLoneEscapeMicros : UINT64_MAX;
}

bool TerminalKeyDecoder::Next(TerminalEvent& event, uint64_t now) {
  if (!termKey_) return false;
  // A key without a translation is dropped and the next one read, so false does not mean that a
  // single key was unknown.
  for (;;) {
    TermKeyKey key;
    TermKeyResult result = termkey_getkey(termKey_, &key);
    if (result == TERMKEY_RES_AGAIN) {
      // The wait is counted from the first call that finds the sequence unfinished, on the
      // caller's clock, which must not run backwards. Begun at 1000000, it answers false up to
      // 1049999 and forces the key at 1050000.
      if (!waiting_) {
        waiting_ = true;
        waitingSince_ = now;
      }
      if (now - waitingSince_ < kLoneEscapeMicros) return false;
      // Takes the waiting bytes as they stand, which makes a lone Esc the Escape key.
      result = termkey_getkey_force(termKey_, &key);
    }
    waiting_ = false;
    if (result != TERMKEY_RES_KEY) return false;
    // Cleared on each round, because a dropped key may have left modifiers behind:
    // ModifiedFunction can set Shift and still answer false.
    event = TerminalEvent{};
    switch (key.type) {
      case TERMKEY_TYPE_UNICODE:
        if (TranslateUnicode(key, event)) return true;
        break;
      case TERMKEY_TYPE_KEYSYM:
        if (TranslateSymbol(key, event)) return true;
        break;
      case TERMKEY_TYPE_FUNCTION: {
        int base = 0;
        if (!ModifiedFunction(family_, key.code.number, base, event.shift, event.ctrl, event.alt))
          break;
        event.key = FunctionKeyCode(base);
        TakeModifiers(key.modifiers, event);
        return true;
      }
      case TERMKEY_TYPE_MOUSE: {
        TermKeyMouseEvent action;
        int button = 0, line = 0, column = 0;
        termkey_interpret_mouse(termKey_, &key, &action, &button, &line, &column);
        // Buttons 1-3 are left, middle, right; 4 and up the wheel.
        uint16_t bit = button == 1 ? 1 : button == 2 ? 4 : button == 3 ? 2 : 0;
        // The wheel and plain motion have no bit to change, yet they still give a Pointer event
        // with the present position and buttons.
        if (action == TERMKEY_MOUSE_PRESS) buttons_ |= bit;
        if (action == TERMKEY_MOUSE_RELEASE) buttons_ &= static_cast<uint16_t>(~bit);
        event.kind = TerminalEvent::Kind::Pointer;
        event.x = column;
        event.y = line;
        event.inPixels = pixelReports_;
        event.buttons = buttons_;
        return true;
      }
      case TERMKEY_TYPE_MODEREPORT: {
        int initial = 0, mode = 0, value = 0;
        // In the answer, 1 means the mode is set and 3 that it is permanently set. No event comes
        // of it; it only decides how later pointer positions are marked.
        termkey_interpret_modereport(termKey_, &key, &initial, &mode, &value);
        // libtermkey 0.22 loses the high byte of a mode above 1023; the low
        // byte of the one mode we ask about is enough.
        if (initial == '?' && (mode & 0xFF) == (1016 & 0xFF)) pixelReports_ = value == 1 || value == 3;
        break;
      }
      case TERMKEY_TYPE_UNKNOWN_CSI: {
        long args[16];
        // Goes in as the room in args and comes back as the number of arguments found.
        size_t count = 16;
        unsigned long command = 0;
        if (termkey_interpret_csi(termKey_, &key, args, &count, &command) != TERMKEY_RES_KEY) break;
        if (command == (('?' << 8) | 'c')) {   // device attributes; 4 is sixels
          // The first argument is the terminal's class, not a feature, so the search begins at the
          // second.
          for (size_t i = 1; i < count; ++i)
            if (args[i] == 4) {
              event.kind = TerminalEvent::Kind::SixelsOffered;
              return true;
            }
          break;
        }
        if (command == 't' && count >= 3 && args[0] == 6) {   // cell size in pixels
          event.kind = TerminalEvent::Kind::CellPixels;
          // The height comes before the width: CSI 6;20;10 t gives x = 10 and y = 20.
          event.x = static_cast<int>(args[2]);
          event.y = static_cast<int>(args[1]);
          return true;
        }
        // rxvt: "CSI n ^" Ctrl, "CSI n @" Ctrl+Shift, "CSI a" to "CSI d" Shift+arrows.
        if ((command == '^' || command == '@') && count >= 1) {
          event.key = TildeKey(args[0]);
          event.ctrl = true;
          event.shift = command == '@';
          // An unknown number leaves make at 0 and the sequence is dropped; the flags just set go
          // with it at the next round.
          if (event.key.make) return true;
        }
        if (command >= 'a' && command <= 'd') {
          static constexpr KeyCode kArrows[] = {{0x48, true}, {0x50, true}, {0x4D, true}, {0x4B, true}};
          // The letters run up, down, right, left, so c is Right and d is Left.
          event.key = kArrows[command - 'a'];
          event.shift = true;
          return true;
        }
        break;
      }
      default: break;
    }
  }
}

}  // namespace platform::sdl
