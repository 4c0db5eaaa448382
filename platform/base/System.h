#pragma once
// Small Windows API services: beep, key state, tick count. Each goes through a
// hook so that the GUI layer can supply the real thing and tests can observe
// or script it.
#include <cstdint>
#include <functional>

enum : int { VK_CONTROL = 0x11, VK_LCONTROL = 0xA2, VK_RCONTROL = 0xA3 };
enum : unsigned { MB_OK_BEEP = 0x00000000u, MB_ICONHAND_BEEP = 0x00000010u };

// Sounds the system beep (the GUI layer plays it; tests count it).
void MessageBeep(unsigned type);
unsigned BeepCount();
void SetBeepHook(std::function<void(unsigned)> hook);

// GetKeyState: negative (high bit set) while the key is down. Only the keys
// that some part of the program tracks are known: VK_LCONTROL, VK_RCONTROL.
int16_t GetKeyState(int virtualKey);
// Called by the GUI layer when it sees a key go down or up (and by tests).
void SetKeyDown(int virtualKey, bool down);

// Milliseconds since an arbitrary start; a test clock can replace it.
uint32_t GetTickCount();
void SetTickSource(std::function<uint32_t()> source);  // empty: real clock
