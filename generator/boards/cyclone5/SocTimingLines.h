#pragma once
// Clock lines of the timing file that the Cyclone V SoC boards share: the
// VGA, audio, video-in and SDRAM clocks the boards' descriptions write when
// those components are ticked.
namespace SocTimingLines {
extern const char* const VgaBlock;
extern const char* const AudioBlock;
extern const char* const VideoInLine;
extern const char* const DramClockLine;
}  // namespace SocTimingLines
