#pragma once
// The class library's critical section: a lock the same thread may take
// again while it holds it.
#include <mutex>

class TCriticalSection {
public:
    void Acquire() { m_mutex.lock(); }
    void Release() { m_mutex.unlock(); }
    void Enter() { Acquire(); }
    void Leave() { Release(); }

private:
    std::recursive_mutex m_mutex;
};
