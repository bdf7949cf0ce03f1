// The what-happened thought of the crash.
What happened?
▶
-> END
