// The program as a player runs it: a key script playing the demo to its end, a WAV recording of
// the mix, and the terminal given back when the program is killed by a signal in the middle of its
// full-screen view.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/sink.hpp"
#include "program_run.hpp"

namespace {

namespace fs = std::filesystem;

using namespace app_test;

TEST(Program, KeyScriptPlaysTheDemoToItsEndAndQuits) {
    const fs::path dir = TempDir("script");
    // A tap every second until the story waits for its thoughts; the window's label, its first word
    // (the key TRUST_ME and the hidden choice), TRUST_ME's label and its second word, CARE's label;
    // taps again, the unlocked middle choice, taps to the lock door the day leaves by, then q and y
    // before the day has left. The day's lock door of ALL_OR_NOTHING takes a label ([c]) from the start.
    std::ofstream keys(dir / "keys.txt");
    keys << "# taps\n";
    for (int i = 0; i < 7; ++i) keys << 60 + 50 * i << " space\n";
    keys << "450 a\n750 e\n1000 d\n1150 f\n1300 b\n";
    for (int i = 0; i < 6; ++i) keys << 1350 + 50 * i << " space\n";
    keys << "1700 f\n";
    for (int i = 0; i < 7; ++i) keys << 1760 + 50 * i << " space\n";
    keys << "2100 q\n2101 y\n";
    keys.close();
    const int status = RunProgram("--scene Tusquel-redoProto --lines --dt 0.02 --frames 4000 --seed 1 --data-dir '" + (dir / "data").string() +
                                      "' --keys '" + (dir / "keys.txt").string() + "'",
                                  dir / "out.txt", dir / "err.txt");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string out = ReadFile(dir / "out.txt");
    const std::vector<std::string> expected = {
        "== Tusquel-redoProto ==",
        "Doctor : Good morning, Junon.",
        "Junon : Is it morning already?",
        "Doctor : Listen to me, just this once.",
        "> Window",
        "Rain again, on the window.",
        "Do I remember or forget?",
        "I remember why I should call.",
        "She trusts me, still.",
        "Junon : That door again.",
        "> TrustMe",
        "She asked me to trust her.",
        "Do I call her or wait?",
        "Junon : The diner smells of coffee.",
        "> Care",
        "The same white door, the same care.",
        "Doctor : Will you call her tonight?",
        "  [e] Yes",
        "  [f] Maybe, if I remember why",
        "  [g] No",
        "> Maybe, if I remember why",
        "Junon : I remember why I should.",
        "Doctor : We will talk again tomorrow.",
        "Junon : I remember now.",
        "Junon : Tomorrow, then.",
        "Junon : Something is missing. Something before the rain.",
        "Quit the game? y = yes, any other key = no",
    };
    std::size_t at = 0;
    for (const std::string& line : expected) {
        const std::size_t found = out.find(line + "\n", at);
        ASSERT_NE(found, std::string::npos) << "missing in order: " << line << "\n" << out;
        at = found + line.size();
    }
    // It stopped on the y, long before the frame limit.
    const std::string log = ReadFile(dir / "err.txt");
    EXPECT_NE(log.find("Stopped after 2101 frames in scene Tusquel-redoProto"), std::string::npos);
    // One line says where the sound went; no device is not an error.
    EXPECT_TRUE(log.find("Audio: the mix plays on the audio device (") != std::string::npos ||
                log.find("Audio: no audio device (") != std::string::npos)
        << log;
    // A fresh data folder has no options file yet: the game says so once and writes one.
    const std::string firstStart = "Error: Optionfile not found ";
    const std::size_t optionsLine = log.find(firstStart);
    EXPECT_NE(optionsLine, std::string::npos) << log;
    EXPECT_EQ(log.find("Error", optionsLine == std::string::npos ? 0 : optionsLine + firstStart.size()),
              std::string::npos)
        << log;
    EXPECT_EQ(log.substr(0, optionsLine).find("Error"), std::string::npos) << log;
    fs::remove_all(dir);
}

// The stored save image is damaged: the platform's dialog comes first, its buttons take their keys
// like every other button, a retry meets the same damage, and deleting starts the game afresh; the
// damaged image is kept aside and, once the menu has made a screenplay, a whole one is stored in its
// place.
TEST(Program, ADamagedSaveImageAsksThePlayerBeforeTheGame) {
    const fs::path dir = TempDir("corrupt");
    fs::create_directories(dir / "data");
    const std::string damaged("\x07\x00\x00\x00garbage", 11);
    std::ofstream(dir / "data" / "LocalSave.sav", std::ios::binary) << damaged;
    std::ofstream(dir / "keys.txt") << "30 a\n60 b\n1400 e\n1450 g\n1520 i\n";
    const int status = RunProgram("--lines --dt 0.02 --frames 1600 --data-dir '" + (dir / "data").string() + "' --keys '" +
                                      (dir / "keys.txt").string() + "'",
                                  dir / "out.txt", dir / "err.txt");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string out = ReadFile(dir / "out.txt");
    const std::string message = "The saved game is damaged and cannot be read.";
    EXPECT_EQ(MissingInOrder(out, {message, "  [a] Retry", "  [b] Delete and start afresh", "> Retry",
                                   "> Delete and start afresh", "== Logos ==", "== Menu ==", "> New screenplay",
                                   "> Create"}),
              "")
        << out;
    // The retry read the same damage and asked again.
    const std::string log = ReadFile(dir / "err.txt");
    const std::string failed = "Load Failed: DataCorrupted";
    ASSERT_NE(log.find(failed), std::string::npos) << log;
    EXPECT_NE(log.find(failed, log.find(failed) + 1), std::string::npos) << log;
    EXPECT_LT(out.find("> Delete and start afresh"), out.find("== Logos ==")) << "the game waited for the answer\n" << out;
    EXPECT_EQ(ReadFile(dir / "data" / "LocalSave.sav.bad"), damaged);
    EXPECT_EQ(ReadFile(dir / "data" / "LocalSave.sav").substr(0, 4), std::string("\x01\x00\x00\x00", 4));
    fs::remove_all(dir);
}

// The error lines of a run's log, but for the options file a fresh data folder does not have yet
// (each scene's hub reads it until the options are first saved).
std::vector<std::string> UnexpectedErrors(const std::string& log) {
    return app_test::UnexpectedErrors(log, {"Error: Optionfile not found "});
}

// The crash hub's memory items take no pointer events: the hub picks one by a tap where it stands.
// The item in play carries a label, and its key aims there and taps, which opens its memory.
TEST(Program, AMemoryItemOfTheCrashIsPickedByItsLabel) {
    const fs::path dir = TempDir("crash-item");
    // The crash holds on its what-happened door until it is clicked; the item's window comes after.
    std::ofstream(dir / "keys.txt") << "400 a\n900 b\n";
    ASSERT_EQ(RunProgram("--scene HubMemories-CrashScene --lines --dt 0.05 --frames 1400 --data-dir '" +
                             (dir / "data").string() + "' --keys '" + (dir / "keys.txt").string() + "'",
                         dir / "out.txt", dir / "err.txt"),
              0);
    const std::string out = ReadFile(dir / "out.txt");
    EXPECT_EQ(MissingInOrder(out, {"[b] PeppermintBox (in the scene)", "> WhatHappened", "What happened?",
                                   "> PeppermintBox", "== Memory_Bird =="}),
              "")
        << out;
}

// The road a player takes: a first start with no data boots through the logos, the sync and the
// loading into the menu, creates a screenplay on the screenplayer's startup page, plays its opening
// into the last day, pauses, resumes, stops writing back to the startup page and logs out; a second
// start finds the screenplay in the saves bar and continues it at its checkpoint through the writer.
TEST(Program, AFirstStartCreatesAScreenplayAndASecondContinuesItThroughTheMenu) {
    const fs::path dir = TempDir("road");
    const std::string common = "--lines --dt 0.02 --frames 6000 --seed 1 --data-dir '" + (dir / "data").string() + "' --keys '";
    std::ofstream(dir / "first.txt") << "# the dock's screenplayer, a new screenplay under the proposed name\n"
                                        "1300 e\n1350 g\n1420 i\n"
                                        "# the opening's caption, the day, the pause menu and back\n"
                                        "3500 space\n4000 esc\n4100 c\n"
                                        "# the pause menu again: stop writing, confirmed, then log out\n"
                                        "4400 esc\n4500 d\n4560 a\n4700 j\n4760 a\n";
    ASSERT_EQ(RunProgram(common + (dir / "first.txt").string() + "'", dir / "out1.txt", dir / "err1.txt"), 0);
    const std::string first = ReadFile(dir / "out1.txt");
    EXPECT_EQ(MissingInOrder(first, {"== PlatformStart ==", "== Logos ==", "== Sync ==", "== Loading ==", "== Menu ==",
                                     "JUNON OS", "  [e] Screenplayer", "> Screenplayer", "  [g] New screenplay",
                                     "> New screenplay", "Name your screenplay", "  [g] Mirevand 01", "  [i] Create",
                                     "> Create", "== Opening ==", "Tap to start", "== Tusquel-redoProto ==",
                                     "Doctor : Good morning, Junon.", "  [c] Resume writing", "> Resume writing",
                                     "  [d] Stop writing", "> Stop writing", "> Yes",
                                     "Welcome back. Your screenplays are waiting.", "Mirevand 01", "> Log out",
                                     "Quit the game?", "> Yes"}),
              "")
        << first;
    const std::string log1 = ReadFile(dir / "err1.txt");
    EXPECT_NE(log1.find("Load scene from start"), std::string::npos) << log1;
    EXPECT_NE(log1.find("Stopped after 4762 frames in scene Tusquel-redoProto"), std::string::npos) << log1;
    EXPECT_EQ(UnexpectedErrors(log1), std::vector<std::string>{}) << log1;

    std::ofstream(dir / "second.txt") << "1300 e\n1350 g\n1450 g\n1900 q\n1901 y\n";
    ASSERT_EQ(RunProgram(common + (dir / "second.txt").string() + "'", dir / "out2.txt", dir / "err2.txt"), 0);
    const std::string second = ReadFile(dir / "out2.txt");
    EXPECT_EQ(MissingInOrder(second, {"== Menu ==", "> Screenplayer", "Welcome back. Your screenplays are waiting.",
                                      "  [g] Resume writing", "> Resume writing", "== Tusquel-redoProto ==",
                                      "Doctor : Good morning, Junon."}),
              "")
        << second;
    EXPECT_NE(second.find("> Mirevand 01 "), std::string::npos) << second;
    EXPECT_EQ(second.find("== Opening =="), std::string::npos) << second;
    const std::string log2 = ReadFile(dir / "err2.txt");
    EXPECT_NE(log2.find("Load scene from point :LastDay"), std::string::npos) << log2;
    EXPECT_EQ(UnexpectedErrors(log2), std::vector<std::string>{}) << log2;
    fs::remove_all(dir);
}

TEST(Program, AnUnknownKeyInTheScriptIsAnErrorNamingTheLine) {
    const fs::path dir = TempDir("badkeys");
    std::ofstream(dir / "keys.txt") << "10 space\n20 jump\n";
    const int status = RunProgram("--lines --dt 0.02 --frames 5 --data-dir '" + (dir / "data").string() + "' --keys '" +
                                      (dir / "keys.txt").string() + "'",
                                  dir / "out.txt", dir / "err.txt");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(ReadFile(dir / "err.txt").find("keys.txt line 2: unknown key \"jump\""), std::string::npos)
        << ReadFile(dir / "err.txt");
    fs::remove_all(dir);
}

TEST(Program, WavFileRecordsTheMixForTheGameTime) {
    const fs::path dir = TempDir("wav");
    const int status = RunProgram("--lines --dt 0.02 --frames 100 --data-dir '" + (dir / "data").string() + "' --wav '" +
                                      (dir / "mix.wav").string() + "'",
                                  dir / "out.txt", dir / "err.txt");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::vector<float> samples;
    unsigned rate = 0, channels = 0;
    ASSERT_TRUE(engine::audio::readWavFile((dir / "mix.wav").string(), &samples, &rate, &channels));
    EXPECT_EQ(rate, 48000u);
    EXPECT_EQ(channels, 2u);
    // Two seconds of game time, to within one 10 ms block.
    EXPECT_NEAR(static_cast<double>(samples.size()) / 2.0, 96000.0, 480.0);
    EXPECT_NE(ReadFile(dir / "err.txt").find("Audio: the mix is recorded to"), std::string::npos);
    fs::remove_all(dir);
}

#ifdef APP_TEST_SDL2
// The device road, on SDL's file-writing driver: the mix is queued to a device that consumes it.
TEST(Program, TheMixGoesToTheAudioDeviceWhenOneOpens) {
    const fs::path dir = TempDir("device");
    const std::string env = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + (dir / "device.raw").string() + "' ";
    const std::string cmd = env + "GAME_LOG=console '" GAME_APP "' --lines --frames 30 --data-dir '" +
                            (dir / "data").string() + "' </dev/null >/dev/null 2>'" + (dir / "err.txt").string() + "'";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(ReadFile(dir / "err.txt").find("Audio: the mix plays on the audio device (disk)"), std::string::npos)
        << ReadFile(dir / "err.txt");
    EXPECT_GT(fs::file_size(dir / "device.raw"), 0u);
    fs::remove_all(dir);
}
#endif

TEST(Program, AWavFileThatCannotBeWrittenIsAnError) {
    const fs::path dir = TempDir("badwav");
    const int status = RunProgram("--lines --dt 0.02 --frames 5 --data-dir '" + (dir / "data").string() +
                                      "' --wav /nonexistent/dir/mix.wav",
                                  dir / "out.txt", dir / "err.txt");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(ReadFile(dir / "err.txt").find("cannot write the WAV file /nonexistent/dir/mix.wav"), std::string::npos);
    fs::remove_all(dir);
}

// The program in a pseudo-terminal of its own, read from the master side.
struct PtyChild {
    pid_t pid = -1;
    int master = -1;
    std::string output;

    explicit PtyChild(const fs::path& data) {
        winsize size{24, 80, 0, 0};
        pid = forkpty(&master, nullptr, nullptr, &size);
        if (pid == 0) {
            setenv("TERM", "xterm-256color", 1);
            unsetenv("GAME_LOG");
            const std::string dataDir = data.string();
            execl(GAME_APP, GAME_APP, "--scene", "Tusquel-redoProto", "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~PtyChild() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (master >= 0) close(master);
    }
    // Reads until `what` has been seen or the time is up.
    bool ReadUntil(const std::string& what, int millis) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(millis);
        while (output.find(what) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buf[4096];
            const ssize_t n = read(master, buf, sizeof buf);
            if (n <= 0) return output.find(what) != std::string::npos;
            output.append(buf, static_cast<std::size_t>(n));
        }
        return true;
    }
    void ReadToEnd(int millis) { ReadUntil(std::string("\x01\x02never"), millis); }
};

TEST(Program, TerminalIsGivenBackWhenKilledBySignal) {
    for (int sig : {SIGSEGV, SIGABRT, SIGTERM, SIGINT}) {
        SCOPED_TRACE(testing::Message() << "signal " << sig);
        const fs::path dir = TempDir("signal" + std::to_string(sig));
        PtyChild child(dir / "data");
        ASSERT_GT(child.pid, 0);
        // The full-screen view is up and the first line is on it.
        ASSERT_TRUE(child.ReadUntil("Junon.", 20000)) << child.output;
        termios during{};
        ASSERT_EQ(tcgetattr(child.master, &during), 0);
        EXPECT_EQ(during.c_lflag & ICANON, 0u) << "the view should have the terminal in its own mode";
        const std::size_t before = child.output.size();
        ASSERT_EQ(kill(child.pid, sig), 0);
        int status = 0;
        child.ReadToEnd(2000);
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        child.pid = -1;
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), sig);
        // Back from the alternate screen, the cursor shown, the line discipline as it was.
        const std::string after = child.output.substr(before);
        EXPECT_NE(after.find("\x1b[?1049l"), std::string::npos);
        EXPECT_NE(after.find("\x1b[?25h"), std::string::npos);
        termios now{};
        ASSERT_EQ(tcgetattr(child.master, &now), 0);
        EXPECT_NE(now.c_lflag & ICANON, 0u);
        EXPECT_NE(now.c_lflag & ECHO, 0u);
        fs::remove_all(dir);
    }
}

}  // namespace
