#pragma once
// Reaching a board page's controls by the names the page template gives them
// (CheckBoxLED, ShapeGpio0, ComboBoxGpio1, ...), as the page itself makes
// them from its rows.
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/Forms.h"

template <class T>
T* ControlOf(const TForm* Page, const std::string& Name)
{
    T* control = dynamic_cast<T*>(Page->FindComponent(Name));
    EXPECT_NE(control, nullptr) << "no control " << Name;
    return control;
}
