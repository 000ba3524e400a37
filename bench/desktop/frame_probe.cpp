// Loaded into a program with LD_PRELOAD, this appends a line for each of its frames to the file FRAME_PROBE_LOG:
// when the frame began, when its work ended, whether it showed a picture, and the CPU time of all threads up to then.
// Times are nanoseconds; the clock is CLOCK_MONOTONIC.
//
// A frame begins when the program starts to read its events, and ends when it sleeps or the next begins.

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <SDL_events.h>
#include <SDL_video.h>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

struct Frame {
    long long begin = 0;
    bool readsEvents = false;
    bool shown = false;
};

thread_local Frame frame;

long long Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
}

void EndFrame() {
    if (frame.begin == 0 || frame.readsEvents) return;
    static const int log = open(std::getenv("FRAME_PROBE_LOG"), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    dprintf(log, "%lld %lld %d %lld\n", frame.begin, Read(CLOCK_MONOTONIC), frame.shown ? 1 : 0,
            Read(CLOCK_PROCESS_CPUTIME_ID));
    frame = {};
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int SDL_PollEvent(SDL_Event* event) {
    static auto* const real = Real<decltype(SDL_PollEvent)>("SDL_PollEvent");
    EndFrame();
    if (frame.begin == 0) frame = {.begin = Read(CLOCK_MONOTONIC), .readsEvents = true};
    const int found = real(event);
    frame.readsEvents = found != 0;
    return found;
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static auto* const real = Real<decltype(SDL_GL_SwapWindow)>("SDL_GL_SwapWindow");
    real(window);
    frame.shown = true;
}

extern "C" int nanosleep(const timespec* duration, timespec* left) {
    static auto* const real = Real<int(const timespec*, timespec*)>("nanosleep");
    EndFrame();
    return real(duration, left);
}
