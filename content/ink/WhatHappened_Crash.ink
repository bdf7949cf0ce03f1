// The what-happened thought of the crash.
What happened? ♪_01
▶
-> END
