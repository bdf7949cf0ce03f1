/*
 * Gives the player a curses screen with its keys, or plain key reading from stdin when no such
 * screen is used. TerminalView redraws only cells that differ from the last grid presented, and
 * StdinKeys decodes bytes itself. Both rely on one saved copy of the terminal settings, taken
 * before either changes a mode. RestoreTerminal puts it back, whether reached from Stop, from exit
 * or from a signal.
 */
#include "app/terminal_view.hpp"

// Has to stand before the curses header, which declares the wide-character calls used below, such
// as wget_wch and setcchar, only when asked.
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace app {

namespace {

// What a signal handler needs to give the terminal back: plain data, set before the handlers can run.
volatile std::sig_atomic_t g_cursesOn = 0;
volatile std::sig_atomic_t g_termiosSaved = 0;
termios g_savedTermios{};
bool g_graceful = false;
void (*g_onInterrupt)() = nullptr;

// The first successful call wins and later ones return at once, so the copy still holds the
// settings from before Start or StdinKeys changed them.
void SaveTermios() {
    if (g_termiosSaved || !isatty(STDIN_FILENO)) return;
    if (tcgetattr(STDIN_FILENO, &g_savedTermios) == 0) g_termiosSaved = 1;
}

void RestoreTerminal() {
    if (g_cursesOn) {
        // Cleared before endwin, so a signal arriving during that call, or a later restore at
        // exit, does not enter endwin again.
        g_cursesOn = 0;
        endwin();
    }
    if (g_termiosSaved) tcsetattr(STDIN_FILENO, TCSANOW, &g_savedTermios);
}

void OnFatalSignal(int sig) {
    RestoreTerminal();
    // With the default action back in place, raising the signal again ends the process with the
    // status its parent expects for that signal.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void OnInterruptSignal(int sig) {
    if (g_graceful && g_onInterrupt) {
        g_onInterrupt();
        return;
    }
    OnFatalSignal(sig);
}

std::optional<Key> KeyOfChar(wint_t c) {
    switch (c) {
        case ' ': return Key::Named(Key::Kind::Space);
        case '\n':
        case '\r': return Key::Named(Key::Kind::Enter);
        case '\t': return Key::Named(Key::Kind::Tab);
        case 27: return Key::Named(Key::Kind::Escape);
        default: break;
    }
    // Letters are folded to lower case, so a typed "Q" acts as "q" and label keys work with caps
    // lock on.
    if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '[' || c == ']')
        return Key::Char(static_cast<char>(c));
    return std::nullopt;
}

}  // namespace

void RestoreTerminalAtExit() { RestoreTerminal(); }

void InstallSignalHandlers(bool graceful, void (*onInterrupt)()) {
    SaveTermios();
    // A call to exit from anywhere runs this too.
    static const bool registered = std::atexit(RestoreTerminalAtExit) == 0;
    (void)registered;
    // Both values are set before the handlers are installed, since a signal may arrive straight
    // after.
    g_graceful = graceful;
    g_onInterrupt = onInterrupt;
    std::signal(SIGINT, OnInterruptSignal);
    std::signal(SIGTERM, OnInterruptSignal);
    std::signal(SIGSEGV, OnFatalSignal);
    std::signal(SIGABRT, OnFatalSignal);
}

// -----------------------------------------------------------------------------------------------
bool TerminalView::Start() {
    if (active_) return true;
    // Output and input must both be terminals: the view draws on one and reads keys and settings
    // from the other. On false the caller falls back to lines and StdinKeys.
    if (!isatty(STDOUT_FILENO) || !isatty(STDIN_FILENO)) return false;
    const char* term = std::getenv("TERM");
    if (!term || !*term || std::string_view(term) == "dumb") return false;
    SaveTermios();
    std::setlocale(LC_ALL, "");
    // Esc is a key of its own here: wait only briefly for the rest of an escape sequence.
    set_escdelay(25);
    // newterm returns null when the terminal can't be set up, where initscr would end the program,
    // so the fallback remains possible.
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (!screen) return false;
    set_term(screen);
    g_cursesOn = 1;
    active_ = true;
    // cbreak delivers keys without waiting for Enter, and nonl leaves Enter as a carriage return,
    // which KeyOfChar accepts. keypad turns arrow sequences into KEY_ codes; nodelay makes reading
    // return ERR when nothing waits, which is what ends the loop in ReadKeys.
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    curs_set(0);
    colours_ = has_colors();
    if (colours_) {
        start_color();
        // Lets -1 stand for the terminal's own background, which Draw uses for cells without a
        // background colour.
        use_default_colors();
        palette256_ = COLORS >= 256;
    }
    shown_ = CellGrid();
    return true;
}

void TerminalView::Stop() {
    if (!active_) return;
    active_ = false;
    RestoreTerminal();
}

void TerminalView::Size(int& cols, int& rows) const {
    cols = rows = 0;
    if (active_) getmaxyx(stdscr, rows, cols);
}

std::vector<Key> TerminalView::ReadKeys() {
    std::vector<Key> keys;
    if (!active_) return keys;
    for (;;) {
        wint_t ch = 0;
        const int r = wget_wch(stdscr, &ch);
        if (r == ERR) break;
        // Function keys come as codes in a number range of their own and must not reach KeyOfChar,
        // which would take them for characters.
        if (r == KEY_CODE_YES) {
            switch (ch) {
                case KEY_UP: keys.push_back(Key::Named(Key::Kind::Up)); break;
                case KEY_DOWN: keys.push_back(Key::Named(Key::Kind::Down)); break;
                case KEY_LEFT: keys.push_back(Key::Named(Key::Kind::Left)); break;
                case KEY_RIGHT: keys.push_back(Key::Named(Key::Kind::Right)); break;
                case KEY_ENTER: keys.push_back(Key::Named(Key::Kind::Enter)); break;
                default: break;  // a resize comes back through Size
            }
            continue;
        }
        if (auto k = KeyOfChar(ch)) keys.push_back(*k);
    }
    return keys;
}

void TerminalView::Draw(int col, int row, const Cell& cell) {
    if (cell.ch == 0) return;  // the right half of a wide character drawn with its left half
    attr_t attrs = A_NORMAL;
    if (cell.attr & kBold) attrs |= A_BOLD;
    if (cell.attr & kReverse) attrs |= A_REVERSE;
    if (cell.attr & kUnderline) attrs |= A_UNDERLINE;
    int pair = 0;
    if (colours_) {
        const int fg = palette256_ ? ToPalette256(cell.fg) : ToPalette8(cell.fg);
        const int bg = cell.bg == kNoColour ? -1 : palette256_ ? ToPalette256(cell.bg) : ToPalette8(cell.bg);
        // alloc_pair reuses a pair that already has these colours. If it fails, pair 0 still draws
        // the character, in the default colours.
        pair = alloc_pair(fg, bg);
        if (pair < 0) pair = 0;
    }
    wchar_t text[2] = {static_cast<wchar_t>(cell.ch), 0};
    cchar_t cc;
    // The pair number goes through the last pointer, an ncurses extension, because the short
    // argument before it can't hold large pair numbers.
    setcchar(&cc, text, attrs, 0, &pair);
    mvadd_wch(row, col, &cc);
}

void TerminalView::Present(const CellGrid& grid) {
    if (!active_) return;
    // After a size change the old cells can't be compared by position. `full` is tested first in
    // the loop, so shown_ is not indexed with the new grid's coordinates.
    const bool full = shown_.width() != grid.width() || shown_.height() != grid.height();
    if (full) {
        clearok(stdscr, TRUE);
        erase();
    }
    for (int r = 0; r < grid.height(); ++r)
        for (int c = 0; c < grid.width(); ++c) {
            const Cell& cell = grid.at(c, r);
            if (!full && shown_.at(c, r) == cell) continue;
            // The last cell of the screen is drawn too: curses keeps the cursor from scrolling.
            Draw(c, r, cell);
        }
    shown_ = grid;
    refresh();
}

// -----------------------------------------------------------------------------------------------
StdinKeys::StdinKeys() {
    // Piped input has no terminal modes to change; raw_ stays false and the destructor leaves the
    // settings alone.
    if (!isatty(STDIN_FILENO)) return;
    SaveTermios();
    termios t{};
    if (tcgetattr(STDIN_FILENO, &t) != 0) return;
    // Without ICANON keys arrive before Enter is pressed, and without ECHO they don't mix with the
    // printed lines. VMIN and VTIME at 0 let read return at once when nothing waits.
    t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    raw_ = tcsetattr(STDIN_FILENO, TCSANOW, &t) == 0;
}

StdinKeys::~StdinKeys() {
    if (raw_ && g_termiosSaved) tcsetattr(STDIN_FILENO, TCSANOW, &g_savedTermios);
}

std::vector<Key> StdinKeys::Read() {
    std::vector<Key> keys;
    // Drains what is waiting without blocking the frame. eof_ is kept because a closed pipe goes
    // on reporting itself readable, and each later call would read it again.
    while (!eof_) {
        fd_set set;
        FD_ZERO(&set);
        FD_SET(STDIN_FILENO, &set);
        timeval zero{0, 0};
        if (select(STDIN_FILENO + 1, &set, nullptr, nullptr, &zero) <= 0) break;
        unsigned char buf[64];
        const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            eof_ = true;
            break;
        }
        for (ssize_t i = 0; i < n; ++i) {
            // The arrows arrive as ESC [ A..D (or ESC O A..D).
            if (buf[i] == 27 && i + 2 < n && (buf[i + 1] == '[' || buf[i + 1] == 'O') && buf[i + 2] >= 'A' &&
                buf[i + 2] <= 'D') {
                // Indexed by the final letter A to D, where right comes before left: ESC [ C gives
                // index 2, Right. An ESC without such a tail falls through to KeyOfChar and counts
                // as the Escape key.
                static constexpr Key::Kind kArrows[] = {Key::Kind::Up, Key::Kind::Down, Key::Kind::Right,
                                                        Key::Kind::Left};
                keys.push_back(Key::Named(kArrows[buf[i + 2] - 'A']));
                i += 2;
                continue;
            }
            if (auto k = KeyOfChar(buf[i])) keys.push_back(*k);
        }
    }
    return keys;
}

}  // namespace app
