#!/usr/bin/env python3
"""Writes a generated script the size of the last day for the replay benchmark: beats of spoken
lines and story commands, each ending on a choice of two or three, the third offered by a
variable. The key-named and persisted variables of a last-day script are declared. Deterministic.
usage: gen_last_day.py OUT.ink [BEATS]"""
import sys

KEYS = ["all_or_nothing", "trust_me", "i_feel_nothing", "care", "not_this_time", "from_the_ground_up",
        "youre_hurt_too", "unbroken_pieces", "not_enough", "still_with_me", "light_in_the_dark", "unfair",
        "your_fault"]


def beat(k, last):
    nxt = "END" if last else f"beat_{k + 1}"
    return "\n".join([
        f"=== beat_{k} ===",
        f"🎥 {k % 5} 1",
        f"Doctor : The hour is {k}, Junon. ♪_{k:03}_a",
        "~ counter = counter + 1",
        "⌚ 200",
        f"Junon : I remember the road to {k}. ♪_{k:03}_b -300",
        f"{{trust_me: Junon : I trust you, {k}. ♪_{k:03}_c}}",
        f"{{care && counter > {k}: Doctor : Take care. ♪_{k:03}_d}}",
        "🏃 0",
        f"Doctor : Tell me what you see. ♪_{k:03}_e 500",
        f"* [Agree {k} ♪_{k:03}_f]",
        "  ~ met_diane = true",
        f"  Junon : Yes. ♪_{k:03}_g",
        f"  -> {nxt}",
        f"* [Refuse {k} ♪_{k:03}_h]",
        "  ~ refused = refused + 1",
        f"  Junon : No. ♪_{k:03}_i",
        f"  -> {nxt}",
        f"* {{refused > 2}} [Wait {k} ♪_{k:03}_j]",
        f"  -> {nxt}",
        ""])


def main():
    out = sys.argv[1]
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 220
    with open(out, "w") as f:
        for key in KEYS:
            f.write(f"VAR {key} = false\n")
        f.write("VAR met_diane = false\nVAR counter = 0\nVAR refused = 0\n-> beat_0\n\n")
        for k in range(n):
            f.write(beat(k, k == n - 1) + "\n")


if __name__ == "__main__":
    main()
