#pragma once
// The full-screen terminal front end (ncurses): shows a cell grid, redrawing only the cells that
// changed since the last one shown, and reads the keys typed. The terminal is given back as it was
// on every way out: Stop, the end of the program, and SIGINT, SIGTERM, SIGSEGV and SIGABRT, whose
// handlers restore it and raise the signal again.

#include <vector>

#include "app/cell_grid.hpp"
#include "app/keys.hpp"

namespace app {

class TerminalView {
public:
    TerminalView() = default;
    ~TerminalView() { Stop(); }
    TerminalView(const TerminalView&) = delete;
    TerminalView& operator=(const TerminalView&) = delete;

    // Takes over the terminal on stdout (keys from stdin); false, with nothing changed, when
    // there is no usable terminal.
    bool Start();
    void Stop();
    bool active() const { return active_; }

    void Size(int& cols, int& rows) const;
    // Keys typed since the last call.
    std::vector<Key> ReadKeys();
    void Present(const CellGrid& grid);

private:
    void Draw(int col, int row, const Cell& cell);
    bool active_ = false;
    bool colours_ = false;
    bool palette256_ = false;
    CellGrid shown_;
};

// Keys from stdin off a terminal view (a pipe, or a terminal in line mode): read without waiting;
// a terminal is put in raw mode, and given back by the destructor and the signal handlers.
class StdinKeys {
public:
    StdinKeys();
    ~StdinKeys();
    StdinKeys(const StdinKeys&) = delete;
    StdinKeys& operator=(const StdinKeys&) = delete;
    std::vector<Key> Read();

private:
    bool raw_ = false;
    bool eof_ = false;
};

// Handlers that give the terminal back before the process dies of SIGSEGV or SIGABRT (raised
// again after), and for SIGINT and SIGTERM either the same (`graceful` false) or a call to
// `onInterrupt` from the handler, which must only set a flag.
void InstallSignalHandlers(bool graceful, void (*onInterrupt)());

}  // namespace app
