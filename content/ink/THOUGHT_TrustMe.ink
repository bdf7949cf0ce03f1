// The thought behind the lock door of TRUST_ME: it opens once the window's thought has given the key.
She asked me to trust her. ♪_01
Do I [call] her or [wait]? ♪_02
* [call]
    🔑 4
    I will call her tonight. ♪_03
* [wait]
    Not yet. ♪_04
-
-> END
