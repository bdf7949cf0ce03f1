#pragma once
// The platform object as the first scene makes it: the phone's platform with its sync loop, the
// two message dialogs of the game service (error, and the conflict between the cloud and the local
// copy), the two save-problem dialogs and the on-screen pause button, all as interface buttons on a
// canvas of their own, kept for the whole run.

namespace Durvik::Porting {

class MobileManager;

// Makes the object (once: a second call finds the first) and starts the sign-in.
MobileManager* CreatePlatformObject();

}  // namespace Durvik::Porting
