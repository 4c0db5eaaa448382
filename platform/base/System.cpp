/*
 * Keeps the beep count, key states and tick source as process-wide state, read by the
 * Windows-style calls and set by the GUI layer or tests.
 */
#include "platform/base/System.h"

#include <chrono>
#include <map>

namespace {
unsigned g_beeps = 0;
std::function<void(unsigned)> g_beepHook;
// Keys never set read as up, since operator[] inserts false.
std::map<int, bool> g_keys;
std::function<uint32_t()> g_ticks;
}  // namespace

void MessageBeep(unsigned type)
{
    ++g_beeps;
    if (g_beepHook)
        g_beepHook(type);
}

unsigned BeepCount() { return g_beeps; }
void SetBeepHook(std::function<void(unsigned)> hook) { g_beepHook = std::move(hook); }

int16_t GetKeyState(int virtualKey)
{
    // VK_CONTROL is down when either the left or the right control key is.
    if (virtualKey == VK_CONTROL)
        return static_cast<int16_t>((g_keys[VK_LCONTROL] || g_keys[VK_RCONTROL]) ? 0x8000 : 0);
    return static_cast<int16_t>(g_keys[virtualKey] ? 0x8000 : 0);
}

void SetKeyDown(int virtualKey, bool down) { g_keys[virtualKey] = down; }

uint32_t GetTickCount()
{
    if (g_ticks)
        return g_ticks();
    using namespace std::chrono;
    // Truncated to 32 bits, the count wraps after about 49.7 days.
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SetTickSource(std::function<uint32_t()> source) { g_ticks = std::move(source); }
