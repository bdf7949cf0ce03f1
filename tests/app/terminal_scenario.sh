#!/usr/bin/env bash
# The program in a real terminal (a tmux pane of 80 x 24) on the last day: it starts, shows the
# first line in the dialogue box, takes a tap and shows the next line, asks before quitting, and
# leaves the terminal usable. Usage: terminal_scenario.sh GAME_APP DATA_DIR
set -euo pipefail
APP=$1
DATA=$2
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }
SOCKET=$(mktemp -u /tmp/app-scenario-XXXXXX)
T="tmux -S $SOCKET -f /dev/null"
trap '$T kill-server 2>/dev/null || true; rm -f "$SOCKET"' EXIT
$T new-session -d -s play -x 80 -y 24 \
  "TERM=xterm-256color GAME_LOG=file '$APP' --scene Tusquel-redoProto --data-dir '$DATA'; echo \"exit=\$?\"; stty -a | tr '\n' ' '; echo; echo SHELL-READY; sleep 30"
screen() { $T capture-pane -t play -p; }
wait_for() {
  for _ in $(seq 1 200); do
    if screen | grep -q -- "$1"; then return 0; fi
    sleep 0.1
  done
  echo "never shown: $1"; screen; exit 1
}
wait_for "Good morning, Junon."
# In the box: the dialogue box lies along the bottom of the screen, above the status line.
in_box() { local row; row=$(screen | grep -n -- "$1" | head -1 | cut -d: -f1); [ -n "$row" ] && [ "$row" -ge 17 ]; }
in_box "Doctor : Good morning, Junon\." || { echo "the line is not in the dialogue box"; screen; exit 1; }
screen | grep -q "Tusquel-redoProto · chapter" || { echo "no status line"; screen; exit 1; }
# A tap while the line still may not be skipped is lost, as on the phone: tap again, as a player
# would, until the next line shows.
shown=0
for _ in 1 2 3 4 5; do
  sleep 1
  $T send-keys -t play Space
  for _ in $(seq 1 15); do
    if screen | grep -q "Is it morning already?"; then shown=1; break; fi
    sleep 0.1
  done
  [ $shown = 1 ] && break
done
[ $shown = 1 ] || { echo "the tap did not bring the next line"; screen; exit 1; }
in_box "Junon : Is it morning already?" || { echo "the next line is not in the box"; screen; exit 1; }
# Too small a terminal: a notice instead of the view, and the view again once it is big enough.
$T resize-window -t play -x 36 -y 10
wait_for "terminal too small"
$T resize-window -t play -x 80 -y 24
wait_for "Tusquel-redoProto · chapter"
$T send-keys -t play q
wait_for "Quit the game? y = yes"
$T send-keys -t play y
wait_for SHELL-READY
out=$(screen)
echo "$out" | grep -q "exit=0" || { echo "the program did not exit cleanly"; echo "$out"; exit 1; }
echo "$out" | grep -q " icanon " || { echo "the terminal was left without its line editing"; echo "$out"; exit 1; }
echo "$out" | grep -q " echo " || { echo "the terminal was left without echo"; echo "$out"; exit 1; }
echo "$out" | grep -q "Good morning" && { echo "the game's screen was left behind"; echo "$out"; exit 1; }
echo "terminal scenario: ok"
