// A window showing the visible part of the frame buffer (or the text
// screen), host keys as scan codes, the mouse as motion counts, the real
// clock, audio out. Without a display it runs in the terminal alone.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/host/backend.h"
#include "platform/host/host_input.h"
#include "platform/host/screen_image.h"
#include "platform/host/script_player.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/terminal_keys.h"
#include "platform/video.h"

namespace platform::host {
namespace {

using sdl::PollTerminalKeys;
using sdl::StartTerminalKeys;
using sdl::StopTerminalKeys;
using sdl::ToSetOne;

constexpr uint64_t kFrameMicros = 1000000 / 60;
constexpr uint64_t kPresentMicros = 16000;
constexpr const char* kTitle = "Taviron #4";
constexpr const char* kCapturedTitle = "Taviron #4 - Ctrl+F10 releases the mouse";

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
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenWidth * options_.scale, kScreenHeight * options_.scale,
                               flags);
    if (!window_) {
      std::fprintf(stderr, "taviron4: cannot open a window (%s)\n", SDL_GetError());
      return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      std::fprintf(stderr, "taviron4: cannot draw in the window (%s)\n", SDL_GetError());
      return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_StopTextInput();
    Present();
    return true;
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
    if (!named && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
    return true;
  }

  void PollEvents() override {
    ThrottleBusyPolling();
    script_.RunDue(NowMicros());
    if (!window_) {
      PollTerminalKeys();
      return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
  }

  uint64_t NowMicros() override {
    return (SDL_GetPerformanceCounter() - start_) * 1000000 / frequency_;
  }

  void WaitFrame() override {
    uint64_t now = NowMicros();
    uint64_t next = (now / kFrameMicros + 1) * kFrameMicros;
    SleepMicros(next - now);
    Present();
  }

  void Idle(uint64_t micros) override { SleepMicros(std::min<uint64_t>(micros, 2000)); }

  void PresentIfDue() override {
    if (window_ && NowMicros() - lastPresent_ >= kPresentMicros) Present();
  }

  bool OpenAudio(const AudioFormat& format, AudioFillFn fill, void* context) override {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    fill_ = fill;
    fillContext_ = context;
    SDL_AudioSpec want{};
    want.freq = format.rate;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(format.channels);
    want.samples = 1024;
    want.callback = &SdlBackend::AudioCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio_ == 0) return false;
    channels_ = have.channels;
    SDL_PauseAudioDevice(audio_, 0);
    return true;
  }

  void CloseAudio() override {
    if (audio_) SDL_CloseAudioDevice(audio_);
    audio_ = 0;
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
  static void AudioCallback(void* self, Uint8* stream, int bytes) {
    auto* backend = static_cast<SdlBackend*>(self);
    int frames = bytes / (2 * backend->channels_);
    backend->fill_(reinterpret_cast<int16_t*>(stream), frames, backend->fillContext_);
  }

  // A loop that polls without pause would take a whole core: after many
  // polls within one millisecond, sleep for one.
  void ThrottleBusyPolling() {
    uint64_t now = NowMicros();
    if (now - burstStart_ > 1000) {
      burstStart_ = now;
      burst_ = 0;
    } else if (++burst_ > 64) {
      SDL_Delay(1);
      burstStart_ = NowMicros();
      burst_ = 0;
    }
  }

  void SleepMicros(uint64_t micros) {
    if (micros >= 1000) SDL_Delay(static_cast<Uint32>(micros / 1000));
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: HostQuit(); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: HandleKey(event.key); break;
      case SDL_MOUSEMOTION:
        if (captured_) AddMotion(event.motion.xrel, event.motion.yrel);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Release();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          Present();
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
      swallowedEnter_ = true;
      return;
    }
    if (!down && code == SDL_SCANCODE_RETURN && swallowedEnter_) {
      swallowedEnter_ = false;
      return;
    }
    if (down && code == SDL_SCANCODE_F10 && (key.keysym.mod & KMOD_CTRL) && captured_) {
      Release();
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

  void HandleButton(const SDL_MouseButtonEvent& button) {
    if (!captured_) {
      if (button.type == SDL_MOUSEBUTTONDOWN && button.button == SDL_BUTTON_LEFT) Capture();
      return;
    }
    uint16_t bit = button.button == SDL_BUTTON_LEFT    ? 1
                   : button.button == SDL_BUTTON_RIGHT ? 2
                   : button.button == SDL_BUTTON_MIDDLE ? 4
                                                        : 0;
    if (button.type == SDL_MOUSEBUTTONDOWN)
      buttons_ |= bit;
    else
      buttons_ &= static_cast<uint16_t>(~bit);
    HostMouseButtons(buttons_);
  }

  // Window pixels become frame-buffer pixels: the counts follow the hand as
  // the window is scaled.
  void AddMotion(int xrel, int yrel) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    double scale = std::max(1.0, std::min(w / double(kScreenWidth), h / double(kScreenHeight)));
    restX_ += xrel / scale;
    restY_ += yrel / scale;
    int dx = static_cast<int>(std::trunc(restX_));
    int dy = static_cast<int>(std::trunc(restY_));
    restX_ -= dx;
    restY_ -= dy;
    if (dx || dy) HostMouseMotion(dx, dy);
  }

  void Capture() {
    if (SDL_SetRelativeMouseMode(SDL_TRUE) != 0) return;
    captured_ = true;
    SDL_SetWindowTitle(window_, kCapturedTitle);
  }

  void Release() {
    if (!captured_) return;
    SDL_SetRelativeMouseMode(SDL_FALSE);
    captured_ = false;
    buttons_ = 0;
    HostMouseButtons(0);
    SDL_SetWindowTitle(window_, kTitle);
  }

  void Present() {
    if (!window_) return;
    lastPresent_ = NowMicros();
    RenderScreen(image_, true);
    if (!texture_ || textureW_ != image_.width || textureH_ != image_.height) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                   image_.width, image_.height);
      textureW_ = image_.width;
      textureH_ = image_.height;
      SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
      SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    }
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, image_.pixels.data(), image_.width * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect target{0, 0, kScreenWidth, kScreenHeight};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
  }

  Options options_;
  ScriptPlayer script_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  ScreenImage image_;
  uint64_t frequency_ = 1;
  uint64_t start_ = 0;
  uint64_t lastPresent_ = 0;
  uint64_t burstStart_ = 0;
  int burst_ = 0;
  bool fullscreen_ = false;
  bool swallowedEnter_ = false;
  bool swallowedF10_ = false;
  bool captured_ = false;
  uint16_t buttons_ = 0;
  double restX_ = 0, restY_ = 0;
  SDL_AudioDeviceID audio_ = 0;
  AudioFillFn fill_ = nullptr;
  void* fillContext_ = nullptr;
  int channels_ = 2;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(const Options& options, bool& ok) {
  auto backend = std::make_unique<SdlBackend>(options);
  ok = backend->Start();
  return backend;
}

}  // namespace platform::host
