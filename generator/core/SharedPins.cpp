/*
 * Finds the pin locations shared by two or more differently named written pins and turns them into
 * warning text. FindSharedPins collects the pins that have a location and one of three directions,
 * and groups them by location, ignoring letter case. It keeps groups with at least two distinct
 * names, ordered by the board position of each group's first pin. SharedPinSentence and
 * SharedPinsWarning then put them into words.
 */
#include "generator/core/SharedPins.h"

#include <algorithm>
#include <utility>

#include "generator/core/MainBoard.h"

namespace {
// A pin counts only when it has a location and one of the three directions.
bool IsWritten(const TPin* pPin)
{
    if (!pPin || pPin->GetLocation().empty())
        return false;
    const uint8_t direction = pPin->GetDirection();
    return direction == PIN_DIR_INOUT || direction == PIN_DIR_INPUT || direction == PIN_DIR_OUTPUT;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Locations compare without regard to the case of their letters.
int CompareLocations(const std::string& A, const std::string& B)
{
    const std::size_t n = std::min(A.size(), B.size());
    for (std::size_t i = 0; i < n; ++i)
        if (Upper(A[i]) != Upper(B[i]))
            return Upper(A[i]) < Upper(B[i]) ? -1 : 1;
    return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}
}  // namespace

std::vector<TSharedPin> FindSharedPins(const TMainBoard& Board)
{
    // Every written pin in board order, then sorted by location (board order
    // within one location): the pins of one location stand together.
    std::vector<const TPin*> pins;
    for (int c = 0; c < Board.GetConnectorCount(); ++c) {
        const TConnector* connector = Board.GetConnector(c);
        for (int p = 0; p < connector->GetPinCount(); ++p)
            if (IsWritten(connector->GetPin(p)))
                pins.push_back(connector->GetPin(p));
    }
    std::vector<std::size_t> order(pins.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Ties go to the smaller index, so the pins of one location keep board order and order[first]
    // below is the group's earliest pin.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int location = CompareLocations(pins[a]->GetLocation(), pins[b]->GetLocation());
        return location != 0 ? location < 0 : a < b;
    });
    // The locations with two or more distinct names, by their first pin.
    std::vector<std::pair<std::size_t, TSharedPin>> shared;
    for (std::size_t first = 0, next = 0; first < order.size(); first = next) {
        const std::string& location = pins[order[first]]->GetLocation();
        next = first + 1;
        // The run ends at the first pin with another location; its length is next - first.
        while (next < order.size() && CompareLocations(pins[order[next]]->GetLocation(), location) == 0)
            ++next;
        if (next - first < 2)
            continue;
        // The location is spelled as on the group's first pin in board order, so "a1" and "A1"
        // report whichever comes first.
        TSharedPin pin{location, {}};
        for (std::size_t i = first; i < next; ++i) {
            const std::string& name = pins[order[i]]->GetName();
            // Names are compared exactly, so a name placed twice at one location counts once and
            // gives no entry on its own, while "a" and "A" count as two.
            if (std::find(pin.Signals.begin(), pin.Signals.end(), name) == pin.Signals.end())
                pin.Signals.push_back(name);
        }
        if (pin.Signals.size() >= 2)
            shared.emplace_back(order[first], std::move(pin));
    }
    // Groups are ordered by the board position of their first pin, not by location.
    std::sort(shared.begin(), shared.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TSharedPin> locations;
    locations.reserve(shared.size());
    for (auto& entry : shared)
        locations.push_back(std::move(entry.second));
    return locations;
}

std::string SharedPinSentence(const TSharedPin& Pin)
{
    std::string signals;
    for (std::size_t i = 0; i < Pin.Signals.size(); ++i) {
        // Joins the names as "A", "A and B" or "A, B and C".
        if (i > 0)
            signals += i + 1 == Pin.Signals.size() ? " and " : ", ";
        signals += Pin.Signals[i];
    }
    return "PIN_" + Pin.Location + " is assigned to " + signals + ".";
}

std::string SharedPinsWarning(const std::vector<std::string>& Sentences)
{
    // No sentences give an empty text. One sentence shares a line with the advice; several get a
    // line each, with the advice after them.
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
