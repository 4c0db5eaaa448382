#include "generator/core/SharedPins.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "generator/core/MainBoard.h"

namespace {
bool IsWritten(const TPin* pPin)
{
    if (!pPin || pPin->GetLocation().empty())
        return false;
    const uint8_t direction = pPin->GetDirection();
    return direction == PIN_DIR_INOUT || direction == PIN_DIR_INPUT || direction == PIN_DIR_OUTPUT;
}

std::string UpperCase(std::string Text)
{
    for (char& c : Text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Text;
}
}  // namespace

std::vector<TSharedPin> FindSharedPins(const TMainBoard& Board)
{
    std::vector<TSharedPin> locations;  // every written location, in the order met
    std::unordered_map<std::string, std::size_t> index;
    for (int c = 0; c < Board.GetConnectorCount(); ++c) {
        const TConnector* connector = Board.GetConnector(c);
        for (int p = 0; p < connector->GetPinCount(); ++p) {
            const TPin* pin = connector->GetPin(p);
            if (!IsWritten(pin))
                continue;
            auto [it, added] = index.try_emplace(UpperCase(pin->GetLocation()), locations.size());
            if (added)
                locations.push_back({pin->GetLocation(), {}});
            std::vector<std::string>& signals = locations[it->second].Signals;
            if (std::find(signals.begin(), signals.end(), pin->GetName()) == signals.end())
                signals.push_back(pin->GetName());
        }
    }
    std::erase_if(locations, [](const TSharedPin& location) { return location.Signals.size() < 2; });
    return locations;
}

std::string SharedPinSentence(const TSharedPin& Pin)
{
    std::string signals;
    for (std::size_t i = 0; i < Pin.Signals.size(); ++i) {
        if (i > 0)
            signals += i + 1 == Pin.Signals.size() ? " and " : ", ";
        signals += Pin.Signals[i];
    }
    return "PIN_" + Pin.Location + " is assigned to " + signals + ".";
}

std::string SharedPinsWarning(const std::vector<std::string>& Sentences)
{
    if (Sentences.empty())
        return std::string();
    const std::string advice = "Quartus will not fit this project until each pin has one signal: untick one of the "
                               "components or choose another card.";
    if (Sentences.size() == 1)
        return Sentences.front() + " " + advice;
    std::string text;
    for (const std::string& sentence : Sentences)
        text += sentence + "\r\n";
    return text + advice;
}
