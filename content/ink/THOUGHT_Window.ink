// The thought behind the window of the doctor's office: an open door, which gives the key of the other.
Rain again, on the window. ♪_01
Do I [remember] or [forget]? ♪_02
* [remember]
    🔑 4
    I remember why I should call. ♪_03
* [forget]
    Better not to think about it. ♪_04
-
🗝️ TRUST_ME
She trusts me, still. ♪_05
-> END
