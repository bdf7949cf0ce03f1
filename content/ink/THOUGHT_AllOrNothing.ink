// The thought behind the lock door of ALL_OR_NOTHING: it opens with the key its memory gives.
All or nothing, you said, and the bird stayed. ♪_01
-> END
