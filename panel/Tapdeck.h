#pragma once
// The Tapdeck program: refuses to start while another instance runs, then
// creates the main window and runs the message loop until it closes.
inline constexpr const char* TAPDECK_INSTANCE_NAME = "NORVALE_YARNOLT_TAPDECK";

// interactiveDialogs: the Qt message boxes (the program); tests keep their
// scripted dialogs. Returns the program's exit status.
int RunTapdeck(int argc, char** argv, bool interactiveDialogs);
