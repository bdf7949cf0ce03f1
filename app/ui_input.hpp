#pragma once
// Feeds the UI from the input devices, as a platform's UI input module would: the pointer is the
// pointer the player used last (mouse or touch screen: its position and its press; a touch screen
// points only while touched); navigation
// comes from the keyboard's arrows, enter and escape and from a gamepad's pad, left stick, south
// and east buttons, on the update they go down.

namespace app {

// Sets the current engine's UI pointer and navigation sources.
void ConnectUIToDevices();

}  // namespace app
