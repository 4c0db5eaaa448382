#pragma once
// Reaching a board page's controls by the names the page template gives them
// (CheckBoxLED, ShapeGpio0, ComboBoxGpio1, ...), as the page itself makes
// them from its rows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <string>

#include "platform/qt/Forms.h"

template <class T>
T* ControlOf(const TForm* Page, const std::string& Name)
{
    T* control = dynamic_cast<T*>(Page->FindComponent(Name));
    EXPECT_NE(control, nullptr) << "no control " << Name;
    return control;
}

// A check box ticked or unticked as a user does without the mouse: the Space
// key on it, or an assistive tool's toggle action.
inline void PressSpace(TControl* Box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(Box->Widget(), &press);
    QCoreApplication::sendEvent(Box->Widget(), &release);
}

inline void ToggleByAssistiveTool(TControl* Box)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Box->Widget());
    ASSERT_TRUE(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// What an assistive tool reads as the control's name.
inline std::string AccessibleName(const TControl* Control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control->Widget());
    return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
}
