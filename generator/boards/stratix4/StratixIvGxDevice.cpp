/*
 * Fixes the Stratix IV family and package details on a board and picks its device from BoardType 0
 * or 1.
 */
#include "generator/boards/stratix4/StratixIvGxDevice.h"

bool SetStratixIvGxDevice(TMainBoard* pBoard, uint8_t BoardType)
{
    static const char* const kDevices[] = {"EP4SGX230KF40C2", "EP4SGX530KH40C2"};
    pBoard->m_Family = "Stratix IV";
    pBoard->m_nPinCount = 1517;
    pBoard->m_Package = "FBGA";
    pBoard->m_nSpeedGrade = 2;
    if (BoardType >= 2)
        return false;
    pBoard->m_Device = kDevices[BoardType];
    return true;
}
