// The thought behind the lock door of CARE: it opens with the key the doctor's visit gives.
The same white door, the same care. ♪_01
-> END
