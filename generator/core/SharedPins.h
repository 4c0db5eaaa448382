#pragma once
// FPGA locations that more than one written signal uses. A board's data can
// put two signals on one pin (two components wired to the same FPGA pin, or
// a card on an expansion connector whose pin an on-board component also
// uses); Quartus cannot fit such a project. The pages warn about them after a
// successful Generate.
//
// A written signal is a pin the settings file assigns a location to: an
// input, output or inout pin with a location. Locations are compared without
// regard to letter case. Pins of one name count as one signal, so a bus that
// two components share under one name (an I2C bus) is not reported.
#include <string>
#include <vector>

class TMainBoard;

struct TSharedPin {
    std::string Location;              // as the first pin on it writes it
    std::vector<std::string> Signals;  // two or more distinct names, in board order
};

// The shared locations in the order their first pin is met (connectors in
// board order, positions in connector order).
std::vector<TSharedPin> FindSharedPins(const TMainBoard& Board);

// "PIN_AF12 is assigned to HEX0_DP and FL_DQ[7]." (three or more signals:
// "A, B and C").
std::string SharedPinSentence(const TSharedPin& Pin);

// The warning box's text for the sentences of the shared pins (one a line),
// followed by what the user can do; empty when there are none.
std::string SharedPinsWarning(const std::vector<std::string>& Sentences);
