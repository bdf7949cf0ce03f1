#!/usr/bin/env python3
"""Writes the large benchmark story: scenes with text, variables, functions, sequences, lists,
tunnels, threads and choices, each scene leading to the next. Deterministic output.
usage: gen_story.py OUT.ink [SCENES]  |  gen_story.py OUT.ink --dialogue [BEATS]"""
import sys

def scene(k, last):
    nxt = "END" if last else f"scene_{k + 1}"
    lines = [f"=== scene_{k} ===",
             "~ visited = visited + 1",
             f"~ temp here = {k}",
             f"Scene {k} opens: {{name}} carries {{gold}} gold and {{inventory}}. #scene_{k}",
             f"{{~The wind howls|Rain falls|The sun burns}} over the road to {k}.",
             f"{{&First|Second|Third}} time the bell rings in place {k}.",
             f"{{stopping:A stranger appears.|The stranger waits.|Nobody is here.}}",
             f"~ gold = gold + bonus(here % 7)",
             f"{{gold > {k * 3}: You feel rich.|You feel poor.}} Status: {{describe(gold)}}.",
             f"~ inventory += LIST_VALUE(items.lamp) + (here % 5) > 3 ? items.coin : items.rope" if False else
             f"{{here % 5 == 0: <- gather_thread}}",
             f"~ inventory += pick(here)",
             f"You count {{LIST_COUNT(inventory)}} kinds of things, the last is {{LIST_MAX(inventory)}}.",
             f"~ brave = here % 3 == 0",
             f"{{brave: -> aside -> }}The journey continues from {k}.",
             f"Distance so far: {{visited * 10}} miles, or {{visited * 1.61 / 10.0}} tens of kilometres.",
             f"Text line A of scene {k}, with a {{name}} and a {{gold}}.",
             f"Text line B of scene {k}: <>",
             f"glued onto the same line.",
             f"Text line C of scene {k}, {{not brave: cautious|bold}}.",
             f"* [Take the left road from {k}] You take the left road. -> {nxt}",
             f"* [Take the right road from {k}] You take the right road. #right",
             f"  -> {nxt}",
             f"* {{brave}} [Run ahead] -> {nxt}",
             ""]
    return "\n".join(lines)

def dialogue(out, n):
    """A script the size of one conversation: short exchanges, a choice after every two lines."""
    with open(out, "w") as f:
        f.write("VAR trust = 0\nVAR met = false\n-> beat_0\n\n")
        for k in range(n):
            nxt = "END" if k == n - 1 else f"beat_{k + 1}"
            f.write(f"=== beat_{k} ===\n"
                    f"{{met: Again, you say.|You meet.}} Trust is {{trust}}. #voice_{k}\n"
                    f"{{~Silence.|A pause.|She looks away.}} Line {k}.\n"
                    f"* [Agree {k}]\n  ~ trust = trust + 1\n  -> {nxt}\n"
                    f"* [Refuse {k}]\n  ~ met = true\n  -> {nxt}\n\n")

def main():
    out = sys.argv[1]
    if len(sys.argv) > 2 and sys.argv[2] == "--dialogue":
        dialogue(out, int(sys.argv[3]) if len(sys.argv) > 3 else 220)
        return
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 400
    head = """VAR gold = 0
VAR visited = 0
VAR name = "Traveller"
VAR brave = false
LIST items = lamp, rope, key, map, coin, (bread)
VAR inventory = (bread)

-> scene_0

=== function bonus(x) ===
~ return x * 2 + 1

=== function describe(n) ===
{
- n > 500: wealthy
- n > 100: comfortable
- else: poor
}

=== function pick(x) ===
{
- x % 5 == 0: ~ return items.lamp
- x % 5 == 1: ~ return items.rope
- x % 5 == 2: ~ return items.key
- x % 5 == 3: ~ return items.map
- else: ~ return items.coin
}

=== aside ===
An aside: the brave traveller pauses.
->->

=== gather_thread ===
A thread of thought passes by.
-> DONE

"""
    with open(out, "w") as f:
        f.write(head)
        for k in range(n):
            f.write(scene(k, k == n - 1))

if __name__ == "__main__":
    main()
