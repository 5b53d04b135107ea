// A window showing the visible part of the frame buffer (or the text
// screen), host keys as scan codes, the mouse (platform/sdl/sdl_pointer.h),
// the real clock, audio out. Without a display it runs in the terminal
// alone.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/host/backend.h"
#include "platform/host/clocked_audio_sink.h"
#include "platform/host/host_input.h"
#include "platform/host/poll_pace.h"
#include "platform/host/screen_image.h"
#include "platform/host/script_player.h"
#include "platform/host/terminal.h"
#include "platform/mouse.h"
#include "platform/sdl/frame_wait.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_pointer.h"
#include "platform/sdl/terminal_keys.h"
#include "platform/sdl/window_layout.h"
#include "platform/sdl/window_presents.h"
#include "platform/timer.h"
#include "platform/video.h"

namespace platform::host {
namespace {

using sdl::Borders;
using sdl::Box;
using sdl::FitPicture;
using sdl::FittingScale;
using sdl::PlaceWindow;
using sdl::PollTerminalKeys;
using sdl::StartTerminalKeys;
using sdl::StopTerminalKeys;
using sdl::TerminalKeysDue;
using sdl::ToSetOne;
using sdl::WaitForNextFrame;
using sdl::WaitTerminalKeys;

constexpr const char* kTitle = "Taviron #4";
// A pause between polls lasts a moment at least, and ends by the longest
// sleep whatever else comes.
constexpr uint64_t kMomentMicros = 1000;
constexpr uint64_t kLongestSleepMicros = 100000;
constexpr uint64_t kHostLookMicros = 1000;

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(const Options& options) : options_(options) {}

  bool Start() {
    if (!script_.Load(options_)) return false;
    frequency_ = SDL_GetPerformanceFrequency();
    if (SDL_InitSubSystem(SDL_INIT_TIMER) != 0) return false;
    start_ = SDL_GetPerformanceCounter();
    if (!OpenDisplay()) {
      // No window: the terminal is the screen and the keyboard. Without a
      // terminal either, nobody can type, which is a closed window.
      if (!StartTerminalKeys()) HostQuit();
      return true;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN |
                   (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The click that brings the window to the front is a click too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    fullscreen_ = options_.fullscreen;
    const int scale = WindowScale(0, Borders{});
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenWidth * scale, kScreenHeight * scale, flags);
    if (!window_) {
      std::fprintf(stderr, "taviron4: cannot open a window (%s)\n", SDL_GetError());
      return false;
    }
    // The renderer may make the window anew, so it comes before the window
    // is shown and placed.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      std::fprintf(stderr, "taviron4: cannot draw in the window (%s)\n", SDL_GetError());
      return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_ShowWindow(window_);
    if (!options_.fullscreen) FitWindowToDisplay();
    pointer_.Attach(window_);
    SDL_StopTextInput();
    Present(true);
    return true;
  }

  // --scale, or the largest whole scale at which the window, with the
  // window manager's frame, fits the usable area of the display.
  int WindowScale(int display, const Borders& borders) {
    if (options_.scale > 0) return options_.scale;
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(display, &area) != 0) return 1;
    return FittingScale(Box{area.x, area.y, area.w, area.h}, borders);
  }

  // Once the window is shown its frame is known: the scale is chosen again
  // with it, and the window centred on its display with the title bar on
  // the desktop.
  void FitWindowToDisplay() {
    const Borders borders = WindowBorders();
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(display, &area) != 0) return;
    const int scale = WindowScale(display, borders);
    const Box placed = PlaceWindow(Box{area.x, area.y, area.w, area.h}, kScreenWidth * scale,
                                   kScreenHeight * scale, borders);
    SDL_SetWindowSize(window_, placed.width, placed.height);
    SDL_SetWindowPosition(window_, placed.x, placed.y);
  }

  // The window manager tells the frame's size a moment after the window is
  // shown; a window without a frame has waited a quarter of a second.
  Borders WindowBorders() {
    Borders borders;
    for (int waited = 0; waited <= 250; waited += 10) {
      SDL_PumpEvents();
      if (SDL_GetWindowBordersSize(window_, &borders.top, &borders.left, &borders.bottom,
                                   &borders.right) == 0 &&
          (borders.top || borders.left || borders.bottom || borders.right))
        return borders;
      SDL_Delay(10);
    }
    return Borders{};
  }

  // A real display only: SDL's stand-in drivers draw nowhere.
  bool OpenDisplay() {
    bool named = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!named && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "taviron4: no display (%s); running in the terminal\n", SDL_GetError());
      return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    standIn_ = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (!named && standIn_) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
    return true;
  }

  // Asking the host for input is a system call: it is asked at most once a
  // millisecond however often the program polls, and at once after a sleep.
  void PollEvents() override {
    PacePolls();
    const uint64_t now = NowMicros();
    sink_.Feed(now);
    script_.RunDue(now);
    if (!hostLookDue_ && now - lastHostLook_ < kHostLookMicros) return;
    lastHostLook_ = now;
    hostLookDue_ = false;
    if (!window_) {
      PollTerminalKeys();
      return;
    }
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(event);
  }

  uint64_t NowMicros() override {
    return (SDL_GetPerformanceCounter() - start_) * 1000000 / frequency_;
  }

  void WaitFrame() override {
    WaitForNextFrame([this] { return NowMicros(); },
                     [](uint64_t micros) { SDL_Delay(static_cast<Uint32>((micros + 999) / 1000)); });
    if (window_ && presents_.Changed(NowMicros())) Present();
  }

  void Idle(uint64_t micros) override { SleepMicros(std::min<uint64_t>(micros, 2000)); }

  void PresentIfDue() override {
    if (window_ && presents_.Due(NowMicros())) Present();
  }

  // The device in the asked format, converted by SDL to the hardware's.
  // Without one, a run that records its audio (--audio-out) plays to a
  // sink on the real clock instead, so that it can record all the same.
  bool OpenAudio(const AudioFormat& format, DeviceFillFn fill, void* context,
                 int& blockFrames) override {
    if (OpenAudioDevice(format, fill, context, blockFrames)) return true;
    if (options_.audioOut.empty()) return false;
    std::fprintf(stderr, "taviron4: no audio device (%s); the audio goes to %s alone\n",
                 SDL_GetError(), options_.audioOut.c_str());
    sink_.Open(format, fill, context, NowMicros());
    blockFrames = ClockedAudioSink::kBlockFrames;
    return true;
  }

  void StartAudio() override {
    if (audio_) SDL_PauseAudioDevice(audio_, 0);
  }

  void CloseAudio() override {
    if (audio_) SDL_CloseAudioDevice(audio_);
    audio_ = 0;
    sink_.Close();
  }

  void LockAudio() override {
    if (audio_) SDL_LockAudioDevice(audio_);
  }
  void UnlockAudio() override {
    if (audio_) SDL_UnlockAudioDevice(audio_);
  }

  void Shutdown(int&) override {
    CloseAudio();
    StopTerminalKeys();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

 private:
  bool OpenAudioDevice(const AudioFormat& format, DeviceFillFn fill, void* context,
                       int& blockFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    fill_ = fill;
    fillContext_ = context;
    SDL_AudioSpec want{};
    want.freq = format.rate;
    want.format = format.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    want.channels = static_cast<Uint8>(format.channels);
    want.samples = 1024;
    want.callback = &SdlBackend::AudioCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio_ == 0) return false;
    frameBytes_ = format.channels * (format.bits / 8);
    blockFrames = have.samples;
    return true;
  }

  static void AudioCallback(void* self, Uint8* stream, int bytes) {
    auto* backend = static_cast<SdlBackend*>(self);
    backend->fill_(stream, bytes / backend->frameBytes_, backend->fillContext_);
  }

  // A loop that polls without pause would take a whole core: one that only
  // waits sleeps until something can be new, one at work for a moment.
  void PacePolls() {
    const uint64_t now = NowMicros();
    switch (pace_.Poll(now)) {
      case PollPace::Pause::None: return;
      case PollPace::Pause::Moment: SleepMicros(kMomentMicros); break;
      case PollPace::Pause::UntilNews: SleepUntilNews(now); break;
    }
    pace_.Paused(NowMicros());
    hostLookDue_ = true;
  }

  // The first moment at which a waiting program has something to see:
  // the next tick, the next second of the time of day, the next step of
  // the script, a present or a terminal picture held back by its pace, an
  // Esc from the terminal that counts alone.
  uint64_t NextNews(uint64_t now) {
    uint64_t news = std::min({NextTickMicros(now), NextSecondMicros(now), TerminalRefreshDue(now),
                              TerminalKeysDue()});
    if (!script_.Finished(now)) news = std::min(news, script_.NextDue());
    if (window_) news = std::min(news, presents_.NextDue(now));
    return news;
  }

  // Sleeps until the next news, or until the host has input: the window's
  // events, the terminal's keys. SDL's stand-in drivers have no input to
  // wait for.
  void SleepUntilNews(uint64_t now) {
    const uint64_t news = NextNews(now);
    const uint64_t micros =
        std::clamp<uint64_t>(news > now ? news - now : 0, kMomentMicros, kLongestSleepMicros);
    if (!window_)
      WaitTerminalKeys(micros);
    else if (standIn_)
      SleepMicros(micros + 999);
    else
      SDL_WaitEventTimeout(nullptr, static_cast<int>((micros + 999) / 1000));
  }

  void SleepMicros(uint64_t micros) {
    if (micros >= 1000) SDL_Delay(static_cast<Uint32>(micros / 1000));
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: HostQuit(); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: HandleKey(event.key); break;
      case SDL_MOUSEMOTION: pointer_.Motion(event.motion); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: pointer_.Button(event.button); break;
      case SDL_RENDER_DEVICE_RESET:
        // The textures are lost: the picture goes up whole into a new one.
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        Present(true);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointer_.Release();
        if (event.window.event == SDL_WINDOWEVENT_ENTER) pointer_.FollowHost();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          Present(true);
        break;
      default: break;
    }
  }

  void HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    bool down = key.type == SDL_KEYDOWN;
    SDL_Scancode code = key.keysym.scancode;
    if (down && code == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT)) {
      fullscreen_ = !fullscreen_;
      SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      if (!fullscreen_) FitWindowToDisplay();
      swallowedEnter_ = true;
      return;
    }
    if (!down && code == SDL_SCANCODE_RETURN && swallowedEnter_) {
      swallowedEnter_ = false;
      return;
    }
    if (down && code == SDL_SCANCODE_F10 && (key.keysym.mod & KMOD_CTRL)) {
      pointer_.ToggleCapture();
      swallowedF10_ = true;
      return;
    }
    if (!down && code == SDL_SCANCODE_F10 && swallowedF10_) {
      swallowedF10_ = false;
      return;
    }
    KeyCode set1;
    if (ToSetOne(code, set1)) HostKey(set1.make, set1.extended, down);
  }

  // Shows the screen when it changed since the last present. Only the rows
  // that differ from the picture shown go up, and none when it is the same
  // (a colour of the table that no pixel uses changes nothing). again: the
  // window itself needs drawing anew (shown, exposed, resized).
  void Present(bool again = false) {
    if (!window_) return;
    const uint64_t now = NowMicros();
    const bool recolour = texture_ && presents_.OnlyColoursChanged(now);
    presents_.Presented(now);
    pointer_.SetProgramPointerShown(InGraphicsMode() && MouseDriverPresent());
    const bool changed = recolour ? RecolourShown() : TakeNewPicture();
    if (!texture_ || (!changed && !again)) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The picture (or the text screen, drawn 640 x 400) fills the same
    // place: a whole multiple of 640 x 480, centred.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Box picture = FitPicture(width, height);
    SDL_Rect target{picture.x, picture.y, picture.width, picture.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
  }

  // The colours alone changed: the rows of the picture shown that use one
  // of them are drawn anew, and go up.
  bool RecolourShown() {
    const RowSpan rows = RecolourRows(shown_, shownColours_);
    shownColours_ = CurrentColours();
    UploadRows(shown_, rows);
    return rows.count > 0;
  }

  // The screen drawn anew; the rows that differ from the picture shown go
  // up, all of them into a texture of a new size.
  bool TakeNewPicture() {
    RenderScreen(image_, true);
    shownColours_ = CurrentColours();
    RowSpan rows = DifferingRows(image_, shown_);
    if (!texture_ || textureW_ != image_.width || textureH_ != image_.height) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                   image_.width, image_.height);
      textureW_ = image_.width;
      textureH_ = image_.height;
      rows = RowSpan{0, image_.height};
    }
    if (!texture_) return false;
    UploadRows(image_, rows);
    std::swap(image_, shown_);
    return rows.count > 0;
  }

  void UploadRows(const ScreenImage& image, const RowSpan& rows) {
    if (rows.count == 0) return;
    const SDL_Rect band{0, rows.first, image.width, rows.count};
    SDL_UpdateTexture(texture_, &band, &image.pixels[static_cast<size_t>(rows.first) * image.width],
                      image.width * 4);
  }

  Options options_;
  ScriptPlayer script_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  ScreenImage image_;
  ScreenImage shown_;   // the picture the texture holds
  ColourTable shownColours_{};   // the colour table it was drawn with
  sdl::WindowPresents presents_;
  PollPace pace_;
  uint64_t frequency_ = 1;
  uint64_t start_ = 0;
  uint64_t lastHostLook_ = 0;
  bool hostLookDue_ = true;
  bool standIn_ = false;   // SDL's offscreen or dummy driver
  bool fullscreen_ = false;
  bool swallowedEnter_ = false;
  bool swallowedF10_ = false;
  sdl::SdlPointer pointer_;
  SDL_AudioDeviceID audio_ = 0;
  ClockedAudioSink sink_;  // no device, but the audio is recorded
  DeviceFillFn fill_ = nullptr;
  void* fillContext_ = nullptr;
  int frameBytes_ = 4;
};

}  // namespace

}  // namespace platform::host

// The module's entry (platform/host/backend.h, WindowBackendEntry).
extern "C" platform::host::Backend* MakeWindowBackend(const platform::Options& options, bool& ok) {
  auto* backend = new platform::host::SdlBackend(options);
  ok = backend->Start();
  return backend;
}
