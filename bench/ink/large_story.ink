VAR gold = 0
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

=== scene_0 ===
~ visited = visited + 1
~ temp here = 0
Scene 0 opens: {name} carries {gold} gold and {inventory}. #scene_0
{~The wind howls|Rain falls|The sun burns} over the road to 0.
{&First|Second|Third} time the bell rings in place 0.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 0: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 0.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 0, with a {name} and a {gold}.
Text line B of scene 0: <>
glued onto the same line.
Text line C of scene 0, {not brave: cautious|bold}.
* [Take the left road from 0] You take the left road. -> scene_1
* [Take the right road from 0] You take the right road. #right
  -> scene_1
* {brave} [Run ahead] -> scene_1
=== scene_1 ===
~ visited = visited + 1
~ temp here = 1
Scene 1 opens: {name} carries {gold} gold and {inventory}. #scene_1
{~The wind howls|Rain falls|The sun burns} over the road to 1.
{&First|Second|Third} time the bell rings in place 1.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 3: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 1.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 1, with a {name} and a {gold}.
Text line B of scene 1: <>
glued onto the same line.
Text line C of scene 1, {not brave: cautious|bold}.
* [Take the left road from 1] You take the left road. -> scene_2
* [Take the right road from 1] You take the right road. #right
  -> scene_2
* {brave} [Run ahead] -> scene_2
=== scene_2 ===
~ visited = visited + 1
~ temp here = 2
Scene 2 opens: {name} carries {gold} gold and {inventory}. #scene_2
{~The wind howls|Rain falls|The sun burns} over the road to 2.
{&First|Second|Third} time the bell rings in place 2.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 6: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 2.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 2, with a {name} and a {gold}.
Text line B of scene 2: <>
glued onto the same line.
Text line C of scene 2, {not brave: cautious|bold}.
* [Take the left road from 2] You take the left road. -> scene_3
* [Take the right road from 2] You take the right road. #right
  -> scene_3
* {brave} [Run ahead] -> scene_3
=== scene_3 ===
~ visited = visited + 1
~ temp here = 3
Scene 3 opens: {name} carries {gold} gold and {inventory}. #scene_3
{~The wind howls|Rain falls|The sun burns} over the road to 3.
{&First|Second|Third} time the bell rings in place 3.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 9: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 3.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 3, with a {name} and a {gold}.
Text line B of scene 3: <>
glued onto the same line.
Text line C of scene 3, {not brave: cautious|bold}.
* [Take the left road from 3] You take the left road. -> scene_4
* [Take the right road from 3] You take the right road. #right
  -> scene_4
* {brave} [Run ahead] -> scene_4
=== scene_4 ===
~ visited = visited + 1
~ temp here = 4
Scene 4 opens: {name} carries {gold} gold and {inventory}. #scene_4
{~The wind howls|Rain falls|The sun burns} over the road to 4.
{&First|Second|Third} time the bell rings in place 4.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 12: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 4.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 4, with a {name} and a {gold}.
Text line B of scene 4: <>
glued onto the same line.
Text line C of scene 4, {not brave: cautious|bold}.
* [Take the left road from 4] You take the left road. -> scene_5
* [Take the right road from 4] You take the right road. #right
  -> scene_5
* {brave} [Run ahead] -> scene_5
=== scene_5 ===
~ visited = visited + 1
~ temp here = 5
Scene 5 opens: {name} carries {gold} gold and {inventory}. #scene_5
{~The wind howls|Rain falls|The sun burns} over the road to 5.
{&First|Second|Third} time the bell rings in place 5.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 15: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 5.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 5, with a {name} and a {gold}.
Text line B of scene 5: <>
glued onto the same line.
Text line C of scene 5, {not brave: cautious|bold}.
* [Take the left road from 5] You take the left road. -> scene_6
* [Take the right road from 5] You take the right road. #right
  -> scene_6
* {brave} [Run ahead] -> scene_6
=== scene_6 ===
~ visited = visited + 1
~ temp here = 6
Scene 6 opens: {name} carries {gold} gold and {inventory}. #scene_6
{~The wind howls|Rain falls|The sun burns} over the road to 6.
{&First|Second|Third} time the bell rings in place 6.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 18: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 6.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 6, with a {name} and a {gold}.
Text line B of scene 6: <>
glued onto the same line.
Text line C of scene 6, {not brave: cautious|bold}.
* [Take the left road from 6] You take the left road. -> scene_7
* [Take the right road from 6] You take the right road. #right
  -> scene_7
* {brave} [Run ahead] -> scene_7
=== scene_7 ===
~ visited = visited + 1
~ temp here = 7
Scene 7 opens: {name} carries {gold} gold and {inventory}. #scene_7
{~The wind howls|Rain falls|The sun burns} over the road to 7.
{&First|Second|Third} time the bell rings in place 7.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 21: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 7.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 7, with a {name} and a {gold}.
Text line B of scene 7: <>
glued onto the same line.
Text line C of scene 7, {not brave: cautious|bold}.
* [Take the left road from 7] You take the left road. -> scene_8
* [Take the right road from 7] You take the right road. #right
  -> scene_8
* {brave} [Run ahead] -> scene_8
=== scene_8 ===
~ visited = visited + 1
~ temp here = 8
Scene 8 opens: {name} carries {gold} gold and {inventory}. #scene_8
{~The wind howls|Rain falls|The sun burns} over the road to 8.
{&First|Second|Third} time the bell rings in place 8.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 24: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 8.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 8, with a {name} and a {gold}.
Text line B of scene 8: <>
glued onto the same line.
Text line C of scene 8, {not brave: cautious|bold}.
* [Take the left road from 8] You take the left road. -> scene_9
* [Take the right road from 8] You take the right road. #right
  -> scene_9
* {brave} [Run ahead] -> scene_9
=== scene_9 ===
~ visited = visited + 1
~ temp here = 9
Scene 9 opens: {name} carries {gold} gold and {inventory}. #scene_9
{~The wind howls|Rain falls|The sun burns} over the road to 9.
{&First|Second|Third} time the bell rings in place 9.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 27: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 9.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 9, with a {name} and a {gold}.
Text line B of scene 9: <>
glued onto the same line.
Text line C of scene 9, {not brave: cautious|bold}.
* [Take the left road from 9] You take the left road. -> scene_10
* [Take the right road from 9] You take the right road. #right
  -> scene_10
* {brave} [Run ahead] -> scene_10
=== scene_10 ===
~ visited = visited + 1
~ temp here = 10
Scene 10 opens: {name} carries {gold} gold and {inventory}. #scene_10
{~The wind howls|Rain falls|The sun burns} over the road to 10.
{&First|Second|Third} time the bell rings in place 10.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 30: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 10.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 10, with a {name} and a {gold}.
Text line B of scene 10: <>
glued onto the same line.
Text line C of scene 10, {not brave: cautious|bold}.
* [Take the left road from 10] You take the left road. -> scene_11
* [Take the right road from 10] You take the right road. #right
  -> scene_11
* {brave} [Run ahead] -> scene_11
=== scene_11 ===
~ visited = visited + 1
~ temp here = 11
Scene 11 opens: {name} carries {gold} gold and {inventory}. #scene_11
{~The wind howls|Rain falls|The sun burns} over the road to 11.
{&First|Second|Third} time the bell rings in place 11.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 33: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 11.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 11, with a {name} and a {gold}.
Text line B of scene 11: <>
glued onto the same line.
Text line C of scene 11, {not brave: cautious|bold}.
* [Take the left road from 11] You take the left road. -> scene_12
* [Take the right road from 11] You take the right road. #right
  -> scene_12
* {brave} [Run ahead] -> scene_12
=== scene_12 ===
~ visited = visited + 1
~ temp here = 12
Scene 12 opens: {name} carries {gold} gold and {inventory}. #scene_12
{~The wind howls|Rain falls|The sun burns} over the road to 12.
{&First|Second|Third} time the bell rings in place 12.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 36: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 12.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 12, with a {name} and a {gold}.
Text line B of scene 12: <>
glued onto the same line.
Text line C of scene 12, {not brave: cautious|bold}.
* [Take the left road from 12] You take the left road. -> scene_13
* [Take the right road from 12] You take the right road. #right
  -> scene_13
* {brave} [Run ahead] -> scene_13
=== scene_13 ===
~ visited = visited + 1
~ temp here = 13
Scene 13 opens: {name} carries {gold} gold and {inventory}. #scene_13
{~The wind howls|Rain falls|The sun burns} over the road to 13.
{&First|Second|Third} time the bell rings in place 13.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 39: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 13.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 13, with a {name} and a {gold}.
Text line B of scene 13: <>
glued onto the same line.
Text line C of scene 13, {not brave: cautious|bold}.
* [Take the left road from 13] You take the left road. -> scene_14
* [Take the right road from 13] You take the right road. #right
  -> scene_14
* {brave} [Run ahead] -> scene_14
=== scene_14 ===
~ visited = visited + 1
~ temp here = 14
Scene 14 opens: {name} carries {gold} gold and {inventory}. #scene_14
{~The wind howls|Rain falls|The sun burns} over the road to 14.
{&First|Second|Third} time the bell rings in place 14.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 42: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 14.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 14, with a {name} and a {gold}.
Text line B of scene 14: <>
glued onto the same line.
Text line C of scene 14, {not brave: cautious|bold}.
* [Take the left road from 14] You take the left road. -> scene_15
* [Take the right road from 14] You take the right road. #right
  -> scene_15
* {brave} [Run ahead] -> scene_15
=== scene_15 ===
~ visited = visited + 1
~ temp here = 15
Scene 15 opens: {name} carries {gold} gold and {inventory}. #scene_15
{~The wind howls|Rain falls|The sun burns} over the road to 15.
{&First|Second|Third} time the bell rings in place 15.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 45: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 15.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 15, with a {name} and a {gold}.
Text line B of scene 15: <>
glued onto the same line.
Text line C of scene 15, {not brave: cautious|bold}.
* [Take the left road from 15] You take the left road. -> scene_16
* [Take the right road from 15] You take the right road. #right
  -> scene_16
* {brave} [Run ahead] -> scene_16
=== scene_16 ===
~ visited = visited + 1
~ temp here = 16
Scene 16 opens: {name} carries {gold} gold and {inventory}. #scene_16
{~The wind howls|Rain falls|The sun burns} over the road to 16.
{&First|Second|Third} time the bell rings in place 16.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 48: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 16.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 16, with a {name} and a {gold}.
Text line B of scene 16: <>
glued onto the same line.
Text line C of scene 16, {not brave: cautious|bold}.
* [Take the left road from 16] You take the left road. -> scene_17
* [Take the right road from 16] You take the right road. #right
  -> scene_17
* {brave} [Run ahead] -> scene_17
=== scene_17 ===
~ visited = visited + 1
~ temp here = 17
Scene 17 opens: {name} carries {gold} gold and {inventory}. #scene_17
{~The wind howls|Rain falls|The sun burns} over the road to 17.
{&First|Second|Third} time the bell rings in place 17.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 51: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 17.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 17, with a {name} and a {gold}.
Text line B of scene 17: <>
glued onto the same line.
Text line C of scene 17, {not brave: cautious|bold}.
* [Take the left road from 17] You take the left road. -> scene_18
* [Take the right road from 17] You take the right road. #right
  -> scene_18
* {brave} [Run ahead] -> scene_18
=== scene_18 ===
~ visited = visited + 1
~ temp here = 18
Scene 18 opens: {name} carries {gold} gold and {inventory}. #scene_18
{~The wind howls|Rain falls|The sun burns} over the road to 18.
{&First|Second|Third} time the bell rings in place 18.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 54: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 18.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 18, with a {name} and a {gold}.
Text line B of scene 18: <>
glued onto the same line.
Text line C of scene 18, {not brave: cautious|bold}.
* [Take the left road from 18] You take the left road. -> scene_19
* [Take the right road from 18] You take the right road. #right
  -> scene_19
* {brave} [Run ahead] -> scene_19
=== scene_19 ===
~ visited = visited + 1
~ temp here = 19
Scene 19 opens: {name} carries {gold} gold and {inventory}. #scene_19
{~The wind howls|Rain falls|The sun burns} over the road to 19.
{&First|Second|Third} time the bell rings in place 19.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 57: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 19.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 19, with a {name} and a {gold}.
Text line B of scene 19: <>
glued onto the same line.
Text line C of scene 19, {not brave: cautious|bold}.
* [Take the left road from 19] You take the left road. -> scene_20
* [Take the right road from 19] You take the right road. #right
  -> scene_20
* {brave} [Run ahead] -> scene_20
=== scene_20 ===
~ visited = visited + 1
~ temp here = 20
Scene 20 opens: {name} carries {gold} gold and {inventory}. #scene_20
{~The wind howls|Rain falls|The sun burns} over the road to 20.
{&First|Second|Third} time the bell rings in place 20.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 60: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 20.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 20, with a {name} and a {gold}.
Text line B of scene 20: <>
glued onto the same line.
Text line C of scene 20, {not brave: cautious|bold}.
* [Take the left road from 20] You take the left road. -> scene_21
* [Take the right road from 20] You take the right road. #right
  -> scene_21
* {brave} [Run ahead] -> scene_21
=== scene_21 ===
~ visited = visited + 1
~ temp here = 21
Scene 21 opens: {name} carries {gold} gold and {inventory}. #scene_21
{~The wind howls|Rain falls|The sun burns} over the road to 21.
{&First|Second|Third} time the bell rings in place 21.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 63: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 21.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 21, with a {name} and a {gold}.
Text line B of scene 21: <>
glued onto the same line.
Text line C of scene 21, {not brave: cautious|bold}.
* [Take the left road from 21] You take the left road. -> scene_22
* [Take the right road from 21] You take the right road. #right
  -> scene_22
* {brave} [Run ahead] -> scene_22
=== scene_22 ===
~ visited = visited + 1
~ temp here = 22
Scene 22 opens: {name} carries {gold} gold and {inventory}. #scene_22
{~The wind howls|Rain falls|The sun burns} over the road to 22.
{&First|Second|Third} time the bell rings in place 22.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 66: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 22.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 22, with a {name} and a {gold}.
Text line B of scene 22: <>
glued onto the same line.
Text line C of scene 22, {not brave: cautious|bold}.
* [Take the left road from 22] You take the left road. -> scene_23
* [Take the right road from 22] You take the right road. #right
  -> scene_23
* {brave} [Run ahead] -> scene_23
=== scene_23 ===
~ visited = visited + 1
~ temp here = 23
Scene 23 opens: {name} carries {gold} gold and {inventory}. #scene_23
{~The wind howls|Rain falls|The sun burns} over the road to 23.
{&First|Second|Third} time the bell rings in place 23.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 69: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 23.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 23, with a {name} and a {gold}.
Text line B of scene 23: <>
glued onto the same line.
Text line C of scene 23, {not brave: cautious|bold}.
* [Take the left road from 23] You take the left road. -> scene_24
* [Take the right road from 23] You take the right road. #right
  -> scene_24
* {brave} [Run ahead] -> scene_24
=== scene_24 ===
~ visited = visited + 1
~ temp here = 24
Scene 24 opens: {name} carries {gold} gold and {inventory}. #scene_24
{~The wind howls|Rain falls|The sun burns} over the road to 24.
{&First|Second|Third} time the bell rings in place 24.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 72: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 24.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 24, with a {name} and a {gold}.
Text line B of scene 24: <>
glued onto the same line.
Text line C of scene 24, {not brave: cautious|bold}.
* [Take the left road from 24] You take the left road. -> scene_25
* [Take the right road from 24] You take the right road. #right
  -> scene_25
* {brave} [Run ahead] -> scene_25
=== scene_25 ===
~ visited = visited + 1
~ temp here = 25
Scene 25 opens: {name} carries {gold} gold and {inventory}. #scene_25
{~The wind howls|Rain falls|The sun burns} over the road to 25.
{&First|Second|Third} time the bell rings in place 25.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 75: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 25.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 25, with a {name} and a {gold}.
Text line B of scene 25: <>
glued onto the same line.
Text line C of scene 25, {not brave: cautious|bold}.
* [Take the left road from 25] You take the left road. -> scene_26
* [Take the right road from 25] You take the right road. #right
  -> scene_26
* {brave} [Run ahead] -> scene_26
=== scene_26 ===
~ visited = visited + 1
~ temp here = 26
Scene 26 opens: {name} carries {gold} gold and {inventory}. #scene_26
{~The wind howls|Rain falls|The sun burns} over the road to 26.
{&First|Second|Third} time the bell rings in place 26.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 78: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 26.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 26, with a {name} and a {gold}.
Text line B of scene 26: <>
glued onto the same line.
Text line C of scene 26, {not brave: cautious|bold}.
* [Take the left road from 26] You take the left road. -> scene_27
* [Take the right road from 26] You take the right road. #right
  -> scene_27
* {brave} [Run ahead] -> scene_27
=== scene_27 ===
~ visited = visited + 1
~ temp here = 27
Scene 27 opens: {name} carries {gold} gold and {inventory}. #scene_27
{~The wind howls|Rain falls|The sun burns} over the road to 27.
{&First|Second|Third} time the bell rings in place 27.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 81: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 27.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 27, with a {name} and a {gold}.
Text line B of scene 27: <>
glued onto the same line.
Text line C of scene 27, {not brave: cautious|bold}.
* [Take the left road from 27] You take the left road. -> scene_28
* [Take the right road from 27] You take the right road. #right
  -> scene_28
* {brave} [Run ahead] -> scene_28
=== scene_28 ===
~ visited = visited + 1
~ temp here = 28
Scene 28 opens: {name} carries {gold} gold and {inventory}. #scene_28
{~The wind howls|Rain falls|The sun burns} over the road to 28.
{&First|Second|Third} time the bell rings in place 28.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 84: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 28.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 28, with a {name} and a {gold}.
Text line B of scene 28: <>
glued onto the same line.
Text line C of scene 28, {not brave: cautious|bold}.
* [Take the left road from 28] You take the left road. -> scene_29
* [Take the right road from 28] You take the right road. #right
  -> scene_29
* {brave} [Run ahead] -> scene_29
=== scene_29 ===
~ visited = visited + 1
~ temp here = 29
Scene 29 opens: {name} carries {gold} gold and {inventory}. #scene_29
{~The wind howls|Rain falls|The sun burns} over the road to 29.
{&First|Second|Third} time the bell rings in place 29.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 87: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 29.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 29, with a {name} and a {gold}.
Text line B of scene 29: <>
glued onto the same line.
Text line C of scene 29, {not brave: cautious|bold}.
* [Take the left road from 29] You take the left road. -> scene_30
* [Take the right road from 29] You take the right road. #right
  -> scene_30
* {brave} [Run ahead] -> scene_30
=== scene_30 ===
~ visited = visited + 1
~ temp here = 30
Scene 30 opens: {name} carries {gold} gold and {inventory}. #scene_30
{~The wind howls|Rain falls|The sun burns} over the road to 30.
{&First|Second|Third} time the bell rings in place 30.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 90: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 30.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 30, with a {name} and a {gold}.
Text line B of scene 30: <>
glued onto the same line.
Text line C of scene 30, {not brave: cautious|bold}.
* [Take the left road from 30] You take the left road. -> scene_31
* [Take the right road from 30] You take the right road. #right
  -> scene_31
* {brave} [Run ahead] -> scene_31
=== scene_31 ===
~ visited = visited + 1
~ temp here = 31
Scene 31 opens: {name} carries {gold} gold and {inventory}. #scene_31
{~The wind howls|Rain falls|The sun burns} over the road to 31.
{&First|Second|Third} time the bell rings in place 31.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 93: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 31.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 31, with a {name} and a {gold}.
Text line B of scene 31: <>
glued onto the same line.
Text line C of scene 31, {not brave: cautious|bold}.
* [Take the left road from 31] You take the left road. -> scene_32
* [Take the right road from 31] You take the right road. #right
  -> scene_32
* {brave} [Run ahead] -> scene_32
=== scene_32 ===
~ visited = visited + 1
~ temp here = 32
Scene 32 opens: {name} carries {gold} gold and {inventory}. #scene_32
{~The wind howls|Rain falls|The sun burns} over the road to 32.
{&First|Second|Third} time the bell rings in place 32.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 96: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 32.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 32, with a {name} and a {gold}.
Text line B of scene 32: <>
glued onto the same line.
Text line C of scene 32, {not brave: cautious|bold}.
* [Take the left road from 32] You take the left road. -> scene_33
* [Take the right road from 32] You take the right road. #right
  -> scene_33
* {brave} [Run ahead] -> scene_33
=== scene_33 ===
~ visited = visited + 1
~ temp here = 33
Scene 33 opens: {name} carries {gold} gold and {inventory}. #scene_33
{~The wind howls|Rain falls|The sun burns} over the road to 33.
{&First|Second|Third} time the bell rings in place 33.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 99: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 33.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 33, with a {name} and a {gold}.
Text line B of scene 33: <>
glued onto the same line.
Text line C of scene 33, {not brave: cautious|bold}.
* [Take the left road from 33] You take the left road. -> scene_34
* [Take the right road from 33] You take the right road. #right
  -> scene_34
* {brave} [Run ahead] -> scene_34
=== scene_34 ===
~ visited = visited + 1
~ temp here = 34
Scene 34 opens: {name} carries {gold} gold and {inventory}. #scene_34
{~The wind howls|Rain falls|The sun burns} over the road to 34.
{&First|Second|Third} time the bell rings in place 34.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 102: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 34.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 34, with a {name} and a {gold}.
Text line B of scene 34: <>
glued onto the same line.
Text line C of scene 34, {not brave: cautious|bold}.
* [Take the left road from 34] You take the left road. -> scene_35
* [Take the right road from 34] You take the right road. #right
  -> scene_35
* {brave} [Run ahead] -> scene_35
=== scene_35 ===
~ visited = visited + 1
~ temp here = 35
Scene 35 opens: {name} carries {gold} gold and {inventory}. #scene_35
{~The wind howls|Rain falls|The sun burns} over the road to 35.
{&First|Second|Third} time the bell rings in place 35.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 105: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 35.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 35, with a {name} and a {gold}.
Text line B of scene 35: <>
glued onto the same line.
Text line C of scene 35, {not brave: cautious|bold}.
* [Take the left road from 35] You take the left road. -> scene_36
* [Take the right road from 35] You take the right road. #right
  -> scene_36
* {brave} [Run ahead] -> scene_36
=== scene_36 ===
~ visited = visited + 1
~ temp here = 36
Scene 36 opens: {name} carries {gold} gold and {inventory}. #scene_36
{~The wind howls|Rain falls|The sun burns} over the road to 36.
{&First|Second|Third} time the bell rings in place 36.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 108: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 36.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 36, with a {name} and a {gold}.
Text line B of scene 36: <>
glued onto the same line.
Text line C of scene 36, {not brave: cautious|bold}.
* [Take the left road from 36] You take the left road. -> scene_37
* [Take the right road from 36] You take the right road. #right
  -> scene_37
* {brave} [Run ahead] -> scene_37
=== scene_37 ===
~ visited = visited + 1
~ temp here = 37
Scene 37 opens: {name} carries {gold} gold and {inventory}. #scene_37
{~The wind howls|Rain falls|The sun burns} over the road to 37.
{&First|Second|Third} time the bell rings in place 37.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 111: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 37.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 37, with a {name} and a {gold}.
Text line B of scene 37: <>
glued onto the same line.
Text line C of scene 37, {not brave: cautious|bold}.
* [Take the left road from 37] You take the left road. -> scene_38
* [Take the right road from 37] You take the right road. #right
  -> scene_38
* {brave} [Run ahead] -> scene_38
=== scene_38 ===
~ visited = visited + 1
~ temp here = 38
Scene 38 opens: {name} carries {gold} gold and {inventory}. #scene_38
{~The wind howls|Rain falls|The sun burns} over the road to 38.
{&First|Second|Third} time the bell rings in place 38.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 114: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 38.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 38, with a {name} and a {gold}.
Text line B of scene 38: <>
glued onto the same line.
Text line C of scene 38, {not brave: cautious|bold}.
* [Take the left road from 38] You take the left road. -> scene_39
* [Take the right road from 38] You take the right road. #right
  -> scene_39
* {brave} [Run ahead] -> scene_39
=== scene_39 ===
~ visited = visited + 1
~ temp here = 39
Scene 39 opens: {name} carries {gold} gold and {inventory}. #scene_39
{~The wind howls|Rain falls|The sun burns} over the road to 39.
{&First|Second|Third} time the bell rings in place 39.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 117: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 39.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 39, with a {name} and a {gold}.
Text line B of scene 39: <>
glued onto the same line.
Text line C of scene 39, {not brave: cautious|bold}.
* [Take the left road from 39] You take the left road. -> scene_40
* [Take the right road from 39] You take the right road. #right
  -> scene_40
* {brave} [Run ahead] -> scene_40
=== scene_40 ===
~ visited = visited + 1
~ temp here = 40
Scene 40 opens: {name} carries {gold} gold and {inventory}. #scene_40
{~The wind howls|Rain falls|The sun burns} over the road to 40.
{&First|Second|Third} time the bell rings in place 40.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 120: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 40.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 40, with a {name} and a {gold}.
Text line B of scene 40: <>
glued onto the same line.
Text line C of scene 40, {not brave: cautious|bold}.
* [Take the left road from 40] You take the left road. -> scene_41
* [Take the right road from 40] You take the right road. #right
  -> scene_41
* {brave} [Run ahead] -> scene_41
=== scene_41 ===
~ visited = visited + 1
~ temp here = 41
Scene 41 opens: {name} carries {gold} gold and {inventory}. #scene_41
{~The wind howls|Rain falls|The sun burns} over the road to 41.
{&First|Second|Third} time the bell rings in place 41.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 123: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 41.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 41, with a {name} and a {gold}.
Text line B of scene 41: <>
glued onto the same line.
Text line C of scene 41, {not brave: cautious|bold}.
* [Take the left road from 41] You take the left road. -> scene_42
* [Take the right road from 41] You take the right road. #right
  -> scene_42
* {brave} [Run ahead] -> scene_42
=== scene_42 ===
~ visited = visited + 1
~ temp here = 42
Scene 42 opens: {name} carries {gold} gold and {inventory}. #scene_42
{~The wind howls|Rain falls|The sun burns} over the road to 42.
{&First|Second|Third} time the bell rings in place 42.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 126: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 42.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 42, with a {name} and a {gold}.
Text line B of scene 42: <>
glued onto the same line.
Text line C of scene 42, {not brave: cautious|bold}.
* [Take the left road from 42] You take the left road. -> scene_43
* [Take the right road from 42] You take the right road. #right
  -> scene_43
* {brave} [Run ahead] -> scene_43
=== scene_43 ===
~ visited = visited + 1
~ temp here = 43
Scene 43 opens: {name} carries {gold} gold and {inventory}. #scene_43
{~The wind howls|Rain falls|The sun burns} over the road to 43.
{&First|Second|Third} time the bell rings in place 43.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 129: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 43.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 43, with a {name} and a {gold}.
Text line B of scene 43: <>
glued onto the same line.
Text line C of scene 43, {not brave: cautious|bold}.
* [Take the left road from 43] You take the left road. -> scene_44
* [Take the right road from 43] You take the right road. #right
  -> scene_44
* {brave} [Run ahead] -> scene_44
=== scene_44 ===
~ visited = visited + 1
~ temp here = 44
Scene 44 opens: {name} carries {gold} gold and {inventory}. #scene_44
{~The wind howls|Rain falls|The sun burns} over the road to 44.
{&First|Second|Third} time the bell rings in place 44.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 132: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 44.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 44, with a {name} and a {gold}.
Text line B of scene 44: <>
glued onto the same line.
Text line C of scene 44, {not brave: cautious|bold}.
* [Take the left road from 44] You take the left road. -> scene_45
* [Take the right road from 44] You take the right road. #right
  -> scene_45
* {brave} [Run ahead] -> scene_45
=== scene_45 ===
~ visited = visited + 1
~ temp here = 45
Scene 45 opens: {name} carries {gold} gold and {inventory}. #scene_45
{~The wind howls|Rain falls|The sun burns} over the road to 45.
{&First|Second|Third} time the bell rings in place 45.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 135: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 45.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 45, with a {name} and a {gold}.
Text line B of scene 45: <>
glued onto the same line.
Text line C of scene 45, {not brave: cautious|bold}.
* [Take the left road from 45] You take the left road. -> scene_46
* [Take the right road from 45] You take the right road. #right
  -> scene_46
* {brave} [Run ahead] -> scene_46
=== scene_46 ===
~ visited = visited + 1
~ temp here = 46
Scene 46 opens: {name} carries {gold} gold and {inventory}. #scene_46
{~The wind howls|Rain falls|The sun burns} over the road to 46.
{&First|Second|Third} time the bell rings in place 46.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 138: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 46.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 46, with a {name} and a {gold}.
Text line B of scene 46: <>
glued onto the same line.
Text line C of scene 46, {not brave: cautious|bold}.
* [Take the left road from 46] You take the left road. -> scene_47
* [Take the right road from 46] You take the right road. #right
  -> scene_47
* {brave} [Run ahead] -> scene_47
=== scene_47 ===
~ visited = visited + 1
~ temp here = 47
Scene 47 opens: {name} carries {gold} gold and {inventory}. #scene_47
{~The wind howls|Rain falls|The sun burns} over the road to 47.
{&First|Second|Third} time the bell rings in place 47.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 141: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 47.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 47, with a {name} and a {gold}.
Text line B of scene 47: <>
glued onto the same line.
Text line C of scene 47, {not brave: cautious|bold}.
* [Take the left road from 47] You take the left road. -> scene_48
* [Take the right road from 47] You take the right road. #right
  -> scene_48
* {brave} [Run ahead] -> scene_48
=== scene_48 ===
~ visited = visited + 1
~ temp here = 48
Scene 48 opens: {name} carries {gold} gold and {inventory}. #scene_48
{~The wind howls|Rain falls|The sun burns} over the road to 48.
{&First|Second|Third} time the bell rings in place 48.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 144: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 48.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 48, with a {name} and a {gold}.
Text line B of scene 48: <>
glued onto the same line.
Text line C of scene 48, {not brave: cautious|bold}.
* [Take the left road from 48] You take the left road. -> scene_49
* [Take the right road from 48] You take the right road. #right
  -> scene_49
* {brave} [Run ahead] -> scene_49
=== scene_49 ===
~ visited = visited + 1
~ temp here = 49
Scene 49 opens: {name} carries {gold} gold and {inventory}. #scene_49
{~The wind howls|Rain falls|The sun burns} over the road to 49.
{&First|Second|Third} time the bell rings in place 49.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 147: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 49.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 49, with a {name} and a {gold}.
Text line B of scene 49: <>
glued onto the same line.
Text line C of scene 49, {not brave: cautious|bold}.
* [Take the left road from 49] You take the left road. -> scene_50
* [Take the right road from 49] You take the right road. #right
  -> scene_50
* {brave} [Run ahead] -> scene_50
=== scene_50 ===
~ visited = visited + 1
~ temp here = 50
Scene 50 opens: {name} carries {gold} gold and {inventory}. #scene_50
{~The wind howls|Rain falls|The sun burns} over the road to 50.
{&First|Second|Third} time the bell rings in place 50.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 150: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 50.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 50, with a {name} and a {gold}.
Text line B of scene 50: <>
glued onto the same line.
Text line C of scene 50, {not brave: cautious|bold}.
* [Take the left road from 50] You take the left road. -> scene_51
* [Take the right road from 50] You take the right road. #right
  -> scene_51
* {brave} [Run ahead] -> scene_51
=== scene_51 ===
~ visited = visited + 1
~ temp here = 51
Scene 51 opens: {name} carries {gold} gold and {inventory}. #scene_51
{~The wind howls|Rain falls|The sun burns} over the road to 51.
{&First|Second|Third} time the bell rings in place 51.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 153: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 51.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 51, with a {name} and a {gold}.
Text line B of scene 51: <>
glued onto the same line.
Text line C of scene 51, {not brave: cautious|bold}.
* [Take the left road from 51] You take the left road. -> scene_52
* [Take the right road from 51] You take the right road. #right
  -> scene_52
* {brave} [Run ahead] -> scene_52
=== scene_52 ===
~ visited = visited + 1
~ temp here = 52
Scene 52 opens: {name} carries {gold} gold and {inventory}. #scene_52
{~The wind howls|Rain falls|The sun burns} over the road to 52.
{&First|Second|Third} time the bell rings in place 52.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 156: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 52.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 52, with a {name} and a {gold}.
Text line B of scene 52: <>
glued onto the same line.
Text line C of scene 52, {not brave: cautious|bold}.
* [Take the left road from 52] You take the left road. -> scene_53
* [Take the right road from 52] You take the right road. #right
  -> scene_53
* {brave} [Run ahead] -> scene_53
=== scene_53 ===
~ visited = visited + 1
~ temp here = 53
Scene 53 opens: {name} carries {gold} gold and {inventory}. #scene_53
{~The wind howls|Rain falls|The sun burns} over the road to 53.
{&First|Second|Third} time the bell rings in place 53.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 159: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 53.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 53, with a {name} and a {gold}.
Text line B of scene 53: <>
glued onto the same line.
Text line C of scene 53, {not brave: cautious|bold}.
* [Take the left road from 53] You take the left road. -> scene_54
* [Take the right road from 53] You take the right road. #right
  -> scene_54
* {brave} [Run ahead] -> scene_54
=== scene_54 ===
~ visited = visited + 1
~ temp here = 54
Scene 54 opens: {name} carries {gold} gold and {inventory}. #scene_54
{~The wind howls|Rain falls|The sun burns} over the road to 54.
{&First|Second|Third} time the bell rings in place 54.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 162: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 54.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 54, with a {name} and a {gold}.
Text line B of scene 54: <>
glued onto the same line.
Text line C of scene 54, {not brave: cautious|bold}.
* [Take the left road from 54] You take the left road. -> scene_55
* [Take the right road from 54] You take the right road. #right
  -> scene_55
* {brave} [Run ahead] -> scene_55
=== scene_55 ===
~ visited = visited + 1
~ temp here = 55
Scene 55 opens: {name} carries {gold} gold and {inventory}. #scene_55
{~The wind howls|Rain falls|The sun burns} over the road to 55.
{&First|Second|Third} time the bell rings in place 55.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 165: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 55.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 55, with a {name} and a {gold}.
Text line B of scene 55: <>
glued onto the same line.
Text line C of scene 55, {not brave: cautious|bold}.
* [Take the left road from 55] You take the left road. -> scene_56
* [Take the right road from 55] You take the right road. #right
  -> scene_56
* {brave} [Run ahead] -> scene_56
=== scene_56 ===
~ visited = visited + 1
~ temp here = 56
Scene 56 opens: {name} carries {gold} gold and {inventory}. #scene_56
{~The wind howls|Rain falls|The sun burns} over the road to 56.
{&First|Second|Third} time the bell rings in place 56.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 168: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 56.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 56, with a {name} and a {gold}.
Text line B of scene 56: <>
glued onto the same line.
Text line C of scene 56, {not brave: cautious|bold}.
* [Take the left road from 56] You take the left road. -> scene_57
* [Take the right road from 56] You take the right road. #right
  -> scene_57
* {brave} [Run ahead] -> scene_57
=== scene_57 ===
~ visited = visited + 1
~ temp here = 57
Scene 57 opens: {name} carries {gold} gold and {inventory}. #scene_57
{~The wind howls|Rain falls|The sun burns} over the road to 57.
{&First|Second|Third} time the bell rings in place 57.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 171: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 57.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 57, with a {name} and a {gold}.
Text line B of scene 57: <>
glued onto the same line.
Text line C of scene 57, {not brave: cautious|bold}.
* [Take the left road from 57] You take the left road. -> scene_58
* [Take the right road from 57] You take the right road. #right
  -> scene_58
* {brave} [Run ahead] -> scene_58
=== scene_58 ===
~ visited = visited + 1
~ temp here = 58
Scene 58 opens: {name} carries {gold} gold and {inventory}. #scene_58
{~The wind howls|Rain falls|The sun burns} over the road to 58.
{&First|Second|Third} time the bell rings in place 58.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 174: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 58.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 58, with a {name} and a {gold}.
Text line B of scene 58: <>
glued onto the same line.
Text line C of scene 58, {not brave: cautious|bold}.
* [Take the left road from 58] You take the left road. -> scene_59
* [Take the right road from 58] You take the right road. #right
  -> scene_59
* {brave} [Run ahead] -> scene_59
=== scene_59 ===
~ visited = visited + 1
~ temp here = 59
Scene 59 opens: {name} carries {gold} gold and {inventory}. #scene_59
{~The wind howls|Rain falls|The sun burns} over the road to 59.
{&First|Second|Third} time the bell rings in place 59.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 177: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 59.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 59, with a {name} and a {gold}.
Text line B of scene 59: <>
glued onto the same line.
Text line C of scene 59, {not brave: cautious|bold}.
* [Take the left road from 59] You take the left road. -> scene_60
* [Take the right road from 59] You take the right road. #right
  -> scene_60
* {brave} [Run ahead] -> scene_60
=== scene_60 ===
~ visited = visited + 1
~ temp here = 60
Scene 60 opens: {name} carries {gold} gold and {inventory}. #scene_60
{~The wind howls|Rain falls|The sun burns} over the road to 60.
{&First|Second|Third} time the bell rings in place 60.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 180: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 60.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 60, with a {name} and a {gold}.
Text line B of scene 60: <>
glued onto the same line.
Text line C of scene 60, {not brave: cautious|bold}.
* [Take the left road from 60] You take the left road. -> scene_61
* [Take the right road from 60] You take the right road. #right
  -> scene_61
* {brave} [Run ahead] -> scene_61
=== scene_61 ===
~ visited = visited + 1
~ temp here = 61
Scene 61 opens: {name} carries {gold} gold and {inventory}. #scene_61
{~The wind howls|Rain falls|The sun burns} over the road to 61.
{&First|Second|Third} time the bell rings in place 61.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 183: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 61.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 61, with a {name} and a {gold}.
Text line B of scene 61: <>
glued onto the same line.
Text line C of scene 61, {not brave: cautious|bold}.
* [Take the left road from 61] You take the left road. -> scene_62
* [Take the right road from 61] You take the right road. #right
  -> scene_62
* {brave} [Run ahead] -> scene_62
=== scene_62 ===
~ visited = visited + 1
~ temp here = 62
Scene 62 opens: {name} carries {gold} gold and {inventory}. #scene_62
{~The wind howls|Rain falls|The sun burns} over the road to 62.
{&First|Second|Third} time the bell rings in place 62.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 186: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 62.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 62, with a {name} and a {gold}.
Text line B of scene 62: <>
glued onto the same line.
Text line C of scene 62, {not brave: cautious|bold}.
* [Take the left road from 62] You take the left road. -> scene_63
* [Take the right road from 62] You take the right road. #right
  -> scene_63
* {brave} [Run ahead] -> scene_63
=== scene_63 ===
~ visited = visited + 1
~ temp here = 63
Scene 63 opens: {name} carries {gold} gold and {inventory}. #scene_63
{~The wind howls|Rain falls|The sun burns} over the road to 63.
{&First|Second|Third} time the bell rings in place 63.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 189: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 63.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 63, with a {name} and a {gold}.
Text line B of scene 63: <>
glued onto the same line.
Text line C of scene 63, {not brave: cautious|bold}.
* [Take the left road from 63] You take the left road. -> scene_64
* [Take the right road from 63] You take the right road. #right
  -> scene_64
* {brave} [Run ahead] -> scene_64
=== scene_64 ===
~ visited = visited + 1
~ temp here = 64
Scene 64 opens: {name} carries {gold} gold and {inventory}. #scene_64
{~The wind howls|Rain falls|The sun burns} over the road to 64.
{&First|Second|Third} time the bell rings in place 64.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 192: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 64.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 64, with a {name} and a {gold}.
Text line B of scene 64: <>
glued onto the same line.
Text line C of scene 64, {not brave: cautious|bold}.
* [Take the left road from 64] You take the left road. -> scene_65
* [Take the right road from 64] You take the right road. #right
  -> scene_65
* {brave} [Run ahead] -> scene_65
=== scene_65 ===
~ visited = visited + 1
~ temp here = 65
Scene 65 opens: {name} carries {gold} gold and {inventory}. #scene_65
{~The wind howls|Rain falls|The sun burns} over the road to 65.
{&First|Second|Third} time the bell rings in place 65.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 195: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 65.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 65, with a {name} and a {gold}.
Text line B of scene 65: <>
glued onto the same line.
Text line C of scene 65, {not brave: cautious|bold}.
* [Take the left road from 65] You take the left road. -> scene_66
* [Take the right road from 65] You take the right road. #right
  -> scene_66
* {brave} [Run ahead] -> scene_66
=== scene_66 ===
~ visited = visited + 1
~ temp here = 66
Scene 66 opens: {name} carries {gold} gold and {inventory}. #scene_66
{~The wind howls|Rain falls|The sun burns} over the road to 66.
{&First|Second|Third} time the bell rings in place 66.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 198: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 66.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 66, with a {name} and a {gold}.
Text line B of scene 66: <>
glued onto the same line.
Text line C of scene 66, {not brave: cautious|bold}.
* [Take the left road from 66] You take the left road. -> scene_67
* [Take the right road from 66] You take the right road. #right
  -> scene_67
* {brave} [Run ahead] -> scene_67
=== scene_67 ===
~ visited = visited + 1
~ temp here = 67
Scene 67 opens: {name} carries {gold} gold and {inventory}. #scene_67
{~The wind howls|Rain falls|The sun burns} over the road to 67.
{&First|Second|Third} time the bell rings in place 67.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 201: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 67.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 67, with a {name} and a {gold}.
Text line B of scene 67: <>
glued onto the same line.
Text line C of scene 67, {not brave: cautious|bold}.
* [Take the left road from 67] You take the left road. -> scene_68
* [Take the right road from 67] You take the right road. #right
  -> scene_68
* {brave} [Run ahead] -> scene_68
=== scene_68 ===
~ visited = visited + 1
~ temp here = 68
Scene 68 opens: {name} carries {gold} gold and {inventory}. #scene_68
{~The wind howls|Rain falls|The sun burns} over the road to 68.
{&First|Second|Third} time the bell rings in place 68.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 204: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 68.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 68, with a {name} and a {gold}.
Text line B of scene 68: <>
glued onto the same line.
Text line C of scene 68, {not brave: cautious|bold}.
* [Take the left road from 68] You take the left road. -> scene_69
* [Take the right road from 68] You take the right road. #right
  -> scene_69
* {brave} [Run ahead] -> scene_69
=== scene_69 ===
~ visited = visited + 1
~ temp here = 69
Scene 69 opens: {name} carries {gold} gold and {inventory}. #scene_69
{~The wind howls|Rain falls|The sun burns} over the road to 69.
{&First|Second|Third} time the bell rings in place 69.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 207: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 69.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 69, with a {name} and a {gold}.
Text line B of scene 69: <>
glued onto the same line.
Text line C of scene 69, {not brave: cautious|bold}.
* [Take the left road from 69] You take the left road. -> scene_70
* [Take the right road from 69] You take the right road. #right
  -> scene_70
* {brave} [Run ahead] -> scene_70
=== scene_70 ===
~ visited = visited + 1
~ temp here = 70
Scene 70 opens: {name} carries {gold} gold and {inventory}. #scene_70
{~The wind howls|Rain falls|The sun burns} over the road to 70.
{&First|Second|Third} time the bell rings in place 70.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 210: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 70.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 70, with a {name} and a {gold}.
Text line B of scene 70: <>
glued onto the same line.
Text line C of scene 70, {not brave: cautious|bold}.
* [Take the left road from 70] You take the left road. -> scene_71
* [Take the right road from 70] You take the right road. #right
  -> scene_71
* {brave} [Run ahead] -> scene_71
=== scene_71 ===
~ visited = visited + 1
~ temp here = 71
Scene 71 opens: {name} carries {gold} gold and {inventory}. #scene_71
{~The wind howls|Rain falls|The sun burns} over the road to 71.
{&First|Second|Third} time the bell rings in place 71.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 213: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 71.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 71, with a {name} and a {gold}.
Text line B of scene 71: <>
glued onto the same line.
Text line C of scene 71, {not brave: cautious|bold}.
* [Take the left road from 71] You take the left road. -> scene_72
* [Take the right road from 71] You take the right road. #right
  -> scene_72
* {brave} [Run ahead] -> scene_72
=== scene_72 ===
~ visited = visited + 1
~ temp here = 72
Scene 72 opens: {name} carries {gold} gold and {inventory}. #scene_72
{~The wind howls|Rain falls|The sun burns} over the road to 72.
{&First|Second|Third} time the bell rings in place 72.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 216: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 72.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 72, with a {name} and a {gold}.
Text line B of scene 72: <>
glued onto the same line.
Text line C of scene 72, {not brave: cautious|bold}.
* [Take the left road from 72] You take the left road. -> scene_73
* [Take the right road from 72] You take the right road. #right
  -> scene_73
* {brave} [Run ahead] -> scene_73
=== scene_73 ===
~ visited = visited + 1
~ temp here = 73
Scene 73 opens: {name} carries {gold} gold and {inventory}. #scene_73
{~The wind howls|Rain falls|The sun burns} over the road to 73.
{&First|Second|Third} time the bell rings in place 73.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 219: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 73.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 73, with a {name} and a {gold}.
Text line B of scene 73: <>
glued onto the same line.
Text line C of scene 73, {not brave: cautious|bold}.
* [Take the left road from 73] You take the left road. -> scene_74
* [Take the right road from 73] You take the right road. #right
  -> scene_74
* {brave} [Run ahead] -> scene_74
=== scene_74 ===
~ visited = visited + 1
~ temp here = 74
Scene 74 opens: {name} carries {gold} gold and {inventory}. #scene_74
{~The wind howls|Rain falls|The sun burns} over the road to 74.
{&First|Second|Third} time the bell rings in place 74.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 222: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 74.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 74, with a {name} and a {gold}.
Text line B of scene 74: <>
glued onto the same line.
Text line C of scene 74, {not brave: cautious|bold}.
* [Take the left road from 74] You take the left road. -> scene_75
* [Take the right road from 74] You take the right road. #right
  -> scene_75
* {brave} [Run ahead] -> scene_75
=== scene_75 ===
~ visited = visited + 1
~ temp here = 75
Scene 75 opens: {name} carries {gold} gold and {inventory}. #scene_75
{~The wind howls|Rain falls|The sun burns} over the road to 75.
{&First|Second|Third} time the bell rings in place 75.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 225: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 75.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 75, with a {name} and a {gold}.
Text line B of scene 75: <>
glued onto the same line.
Text line C of scene 75, {not brave: cautious|bold}.
* [Take the left road from 75] You take the left road. -> scene_76
* [Take the right road from 75] You take the right road. #right
  -> scene_76
* {brave} [Run ahead] -> scene_76
=== scene_76 ===
~ visited = visited + 1
~ temp here = 76
Scene 76 opens: {name} carries {gold} gold and {inventory}. #scene_76
{~The wind howls|Rain falls|The sun burns} over the road to 76.
{&First|Second|Third} time the bell rings in place 76.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 228: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 76.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 76, with a {name} and a {gold}.
Text line B of scene 76: <>
glued onto the same line.
Text line C of scene 76, {not brave: cautious|bold}.
* [Take the left road from 76] You take the left road. -> scene_77
* [Take the right road from 76] You take the right road. #right
  -> scene_77
* {brave} [Run ahead] -> scene_77
=== scene_77 ===
~ visited = visited + 1
~ temp here = 77
Scene 77 opens: {name} carries {gold} gold and {inventory}. #scene_77
{~The wind howls|Rain falls|The sun burns} over the road to 77.
{&First|Second|Third} time the bell rings in place 77.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 231: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 77.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 77, with a {name} and a {gold}.
Text line B of scene 77: <>
glued onto the same line.
Text line C of scene 77, {not brave: cautious|bold}.
* [Take the left road from 77] You take the left road. -> scene_78
* [Take the right road from 77] You take the right road. #right
  -> scene_78
* {brave} [Run ahead] -> scene_78
=== scene_78 ===
~ visited = visited + 1
~ temp here = 78
Scene 78 opens: {name} carries {gold} gold and {inventory}. #scene_78
{~The wind howls|Rain falls|The sun burns} over the road to 78.
{&First|Second|Third} time the bell rings in place 78.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 234: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 78.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 78, with a {name} and a {gold}.
Text line B of scene 78: <>
glued onto the same line.
Text line C of scene 78, {not brave: cautious|bold}.
* [Take the left road from 78] You take the left road. -> scene_79
* [Take the right road from 78] You take the right road. #right
  -> scene_79
* {brave} [Run ahead] -> scene_79
=== scene_79 ===
~ visited = visited + 1
~ temp here = 79
Scene 79 opens: {name} carries {gold} gold and {inventory}. #scene_79
{~The wind howls|Rain falls|The sun burns} over the road to 79.
{&First|Second|Third} time the bell rings in place 79.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 237: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 79.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 79, with a {name} and a {gold}.
Text line B of scene 79: <>
glued onto the same line.
Text line C of scene 79, {not brave: cautious|bold}.
* [Take the left road from 79] You take the left road. -> scene_80
* [Take the right road from 79] You take the right road. #right
  -> scene_80
* {brave} [Run ahead] -> scene_80
=== scene_80 ===
~ visited = visited + 1
~ temp here = 80
Scene 80 opens: {name} carries {gold} gold and {inventory}. #scene_80
{~The wind howls|Rain falls|The sun burns} over the road to 80.
{&First|Second|Third} time the bell rings in place 80.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 240: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 80.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 80, with a {name} and a {gold}.
Text line B of scene 80: <>
glued onto the same line.
Text line C of scene 80, {not brave: cautious|bold}.
* [Take the left road from 80] You take the left road. -> scene_81
* [Take the right road from 80] You take the right road. #right
  -> scene_81
* {brave} [Run ahead] -> scene_81
=== scene_81 ===
~ visited = visited + 1
~ temp here = 81
Scene 81 opens: {name} carries {gold} gold and {inventory}. #scene_81
{~The wind howls|Rain falls|The sun burns} over the road to 81.
{&First|Second|Third} time the bell rings in place 81.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 243: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 81.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 81, with a {name} and a {gold}.
Text line B of scene 81: <>
glued onto the same line.
Text line C of scene 81, {not brave: cautious|bold}.
* [Take the left road from 81] You take the left road. -> scene_82
* [Take the right road from 81] You take the right road. #right
  -> scene_82
* {brave} [Run ahead] -> scene_82
=== scene_82 ===
~ visited = visited + 1
~ temp here = 82
Scene 82 opens: {name} carries {gold} gold and {inventory}. #scene_82
{~The wind howls|Rain falls|The sun burns} over the road to 82.
{&First|Second|Third} time the bell rings in place 82.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 246: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 82.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 82, with a {name} and a {gold}.
Text line B of scene 82: <>
glued onto the same line.
Text line C of scene 82, {not brave: cautious|bold}.
* [Take the left road from 82] You take the left road. -> scene_83
* [Take the right road from 82] You take the right road. #right
  -> scene_83
* {brave} [Run ahead] -> scene_83
=== scene_83 ===
~ visited = visited + 1
~ temp here = 83
Scene 83 opens: {name} carries {gold} gold and {inventory}. #scene_83
{~The wind howls|Rain falls|The sun burns} over the road to 83.
{&First|Second|Third} time the bell rings in place 83.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 249: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 83.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 83, with a {name} and a {gold}.
Text line B of scene 83: <>
glued onto the same line.
Text line C of scene 83, {not brave: cautious|bold}.
* [Take the left road from 83] You take the left road. -> scene_84
* [Take the right road from 83] You take the right road. #right
  -> scene_84
* {brave} [Run ahead] -> scene_84
=== scene_84 ===
~ visited = visited + 1
~ temp here = 84
Scene 84 opens: {name} carries {gold} gold and {inventory}. #scene_84
{~The wind howls|Rain falls|The sun burns} over the road to 84.
{&First|Second|Third} time the bell rings in place 84.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 252: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 84.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 84, with a {name} and a {gold}.
Text line B of scene 84: <>
glued onto the same line.
Text line C of scene 84, {not brave: cautious|bold}.
* [Take the left road from 84] You take the left road. -> scene_85
* [Take the right road from 84] You take the right road. #right
  -> scene_85
* {brave} [Run ahead] -> scene_85
=== scene_85 ===
~ visited = visited + 1
~ temp here = 85
Scene 85 opens: {name} carries {gold} gold and {inventory}. #scene_85
{~The wind howls|Rain falls|The sun burns} over the road to 85.
{&First|Second|Third} time the bell rings in place 85.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 255: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 85.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 85, with a {name} and a {gold}.
Text line B of scene 85: <>
glued onto the same line.
Text line C of scene 85, {not brave: cautious|bold}.
* [Take the left road from 85] You take the left road. -> scene_86
* [Take the right road from 85] You take the right road. #right
  -> scene_86
* {brave} [Run ahead] -> scene_86
=== scene_86 ===
~ visited = visited + 1
~ temp here = 86
Scene 86 opens: {name} carries {gold} gold and {inventory}. #scene_86
{~The wind howls|Rain falls|The sun burns} over the road to 86.
{&First|Second|Third} time the bell rings in place 86.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 258: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 86.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 86, with a {name} and a {gold}.
Text line B of scene 86: <>
glued onto the same line.
Text line C of scene 86, {not brave: cautious|bold}.
* [Take the left road from 86] You take the left road. -> scene_87
* [Take the right road from 86] You take the right road. #right
  -> scene_87
* {brave} [Run ahead] -> scene_87
=== scene_87 ===
~ visited = visited + 1
~ temp here = 87
Scene 87 opens: {name} carries {gold} gold and {inventory}. #scene_87
{~The wind howls|Rain falls|The sun burns} over the road to 87.
{&First|Second|Third} time the bell rings in place 87.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 261: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 87.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 87, with a {name} and a {gold}.
Text line B of scene 87: <>
glued onto the same line.
Text line C of scene 87, {not brave: cautious|bold}.
* [Take the left road from 87] You take the left road. -> scene_88
* [Take the right road from 87] You take the right road. #right
  -> scene_88
* {brave} [Run ahead] -> scene_88
=== scene_88 ===
~ visited = visited + 1
~ temp here = 88
Scene 88 opens: {name} carries {gold} gold and {inventory}. #scene_88
{~The wind howls|Rain falls|The sun burns} over the road to 88.
{&First|Second|Third} time the bell rings in place 88.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 264: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 88.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 88, with a {name} and a {gold}.
Text line B of scene 88: <>
glued onto the same line.
Text line C of scene 88, {not brave: cautious|bold}.
* [Take the left road from 88] You take the left road. -> scene_89
* [Take the right road from 88] You take the right road. #right
  -> scene_89
* {brave} [Run ahead] -> scene_89
=== scene_89 ===
~ visited = visited + 1
~ temp here = 89
Scene 89 opens: {name} carries {gold} gold and {inventory}. #scene_89
{~The wind howls|Rain falls|The sun burns} over the road to 89.
{&First|Second|Third} time the bell rings in place 89.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 267: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 89.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 89, with a {name} and a {gold}.
Text line B of scene 89: <>
glued onto the same line.
Text line C of scene 89, {not brave: cautious|bold}.
* [Take the left road from 89] You take the left road. -> scene_90
* [Take the right road from 89] You take the right road. #right
  -> scene_90
* {brave} [Run ahead] -> scene_90
=== scene_90 ===
~ visited = visited + 1
~ temp here = 90
Scene 90 opens: {name} carries {gold} gold and {inventory}. #scene_90
{~The wind howls|Rain falls|The sun burns} over the road to 90.
{&First|Second|Third} time the bell rings in place 90.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 270: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 90.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 90, with a {name} and a {gold}.
Text line B of scene 90: <>
glued onto the same line.
Text line C of scene 90, {not brave: cautious|bold}.
* [Take the left road from 90] You take the left road. -> scene_91
* [Take the right road from 90] You take the right road. #right
  -> scene_91
* {brave} [Run ahead] -> scene_91
=== scene_91 ===
~ visited = visited + 1
~ temp here = 91
Scene 91 opens: {name} carries {gold} gold and {inventory}. #scene_91
{~The wind howls|Rain falls|The sun burns} over the road to 91.
{&First|Second|Third} time the bell rings in place 91.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 273: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 91.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 91, with a {name} and a {gold}.
Text line B of scene 91: <>
glued onto the same line.
Text line C of scene 91, {not brave: cautious|bold}.
* [Take the left road from 91] You take the left road. -> scene_92
* [Take the right road from 91] You take the right road. #right
  -> scene_92
* {brave} [Run ahead] -> scene_92
=== scene_92 ===
~ visited = visited + 1
~ temp here = 92
Scene 92 opens: {name} carries {gold} gold and {inventory}. #scene_92
{~The wind howls|Rain falls|The sun burns} over the road to 92.
{&First|Second|Third} time the bell rings in place 92.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 276: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 92.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 92, with a {name} and a {gold}.
Text line B of scene 92: <>
glued onto the same line.
Text line C of scene 92, {not brave: cautious|bold}.
* [Take the left road from 92] You take the left road. -> scene_93
* [Take the right road from 92] You take the right road. #right
  -> scene_93
* {brave} [Run ahead] -> scene_93
=== scene_93 ===
~ visited = visited + 1
~ temp here = 93
Scene 93 opens: {name} carries {gold} gold and {inventory}. #scene_93
{~The wind howls|Rain falls|The sun burns} over the road to 93.
{&First|Second|Third} time the bell rings in place 93.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 279: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 93.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 93, with a {name} and a {gold}.
Text line B of scene 93: <>
glued onto the same line.
Text line C of scene 93, {not brave: cautious|bold}.
* [Take the left road from 93] You take the left road. -> scene_94
* [Take the right road from 93] You take the right road. #right
  -> scene_94
* {brave} [Run ahead] -> scene_94
=== scene_94 ===
~ visited = visited + 1
~ temp here = 94
Scene 94 opens: {name} carries {gold} gold and {inventory}. #scene_94
{~The wind howls|Rain falls|The sun burns} over the road to 94.
{&First|Second|Third} time the bell rings in place 94.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 282: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 94.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 94, with a {name} and a {gold}.
Text line B of scene 94: <>
glued onto the same line.
Text line C of scene 94, {not brave: cautious|bold}.
* [Take the left road from 94] You take the left road. -> scene_95
* [Take the right road from 94] You take the right road. #right
  -> scene_95
* {brave} [Run ahead] -> scene_95
=== scene_95 ===
~ visited = visited + 1
~ temp here = 95
Scene 95 opens: {name} carries {gold} gold and {inventory}. #scene_95
{~The wind howls|Rain falls|The sun burns} over the road to 95.
{&First|Second|Third} time the bell rings in place 95.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 285: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 95.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 95, with a {name} and a {gold}.
Text line B of scene 95: <>
glued onto the same line.
Text line C of scene 95, {not brave: cautious|bold}.
* [Take the left road from 95] You take the left road. -> scene_96
* [Take the right road from 95] You take the right road. #right
  -> scene_96
* {brave} [Run ahead] -> scene_96
=== scene_96 ===
~ visited = visited + 1
~ temp here = 96
Scene 96 opens: {name} carries {gold} gold and {inventory}. #scene_96
{~The wind howls|Rain falls|The sun burns} over the road to 96.
{&First|Second|Third} time the bell rings in place 96.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 288: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 96.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 96, with a {name} and a {gold}.
Text line B of scene 96: <>
glued onto the same line.
Text line C of scene 96, {not brave: cautious|bold}.
* [Take the left road from 96] You take the left road. -> scene_97
* [Take the right road from 96] You take the right road. #right
  -> scene_97
* {brave} [Run ahead] -> scene_97
=== scene_97 ===
~ visited = visited + 1
~ temp here = 97
Scene 97 opens: {name} carries {gold} gold and {inventory}. #scene_97
{~The wind howls|Rain falls|The sun burns} over the road to 97.
{&First|Second|Third} time the bell rings in place 97.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 291: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 97.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 97, with a {name} and a {gold}.
Text line B of scene 97: <>
glued onto the same line.
Text line C of scene 97, {not brave: cautious|bold}.
* [Take the left road from 97] You take the left road. -> scene_98
* [Take the right road from 97] You take the right road. #right
  -> scene_98
* {brave} [Run ahead] -> scene_98
=== scene_98 ===
~ visited = visited + 1
~ temp here = 98
Scene 98 opens: {name} carries {gold} gold and {inventory}. #scene_98
{~The wind howls|Rain falls|The sun burns} over the road to 98.
{&First|Second|Third} time the bell rings in place 98.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 294: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 98.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 98, with a {name} and a {gold}.
Text line B of scene 98: <>
glued onto the same line.
Text line C of scene 98, {not brave: cautious|bold}.
* [Take the left road from 98] You take the left road. -> scene_99
* [Take the right road from 98] You take the right road. #right
  -> scene_99
* {brave} [Run ahead] -> scene_99
=== scene_99 ===
~ visited = visited + 1
~ temp here = 99
Scene 99 opens: {name} carries {gold} gold and {inventory}. #scene_99
{~The wind howls|Rain falls|The sun burns} over the road to 99.
{&First|Second|Third} time the bell rings in place 99.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 297: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 99.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 99, with a {name} and a {gold}.
Text line B of scene 99: <>
glued onto the same line.
Text line C of scene 99, {not brave: cautious|bold}.
* [Take the left road from 99] You take the left road. -> scene_100
* [Take the right road from 99] You take the right road. #right
  -> scene_100
* {brave} [Run ahead] -> scene_100
=== scene_100 ===
~ visited = visited + 1
~ temp here = 100
Scene 100 opens: {name} carries {gold} gold and {inventory}. #scene_100
{~The wind howls|Rain falls|The sun burns} over the road to 100.
{&First|Second|Third} time the bell rings in place 100.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 300: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 100.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 100, with a {name} and a {gold}.
Text line B of scene 100: <>
glued onto the same line.
Text line C of scene 100, {not brave: cautious|bold}.
* [Take the left road from 100] You take the left road. -> scene_101
* [Take the right road from 100] You take the right road. #right
  -> scene_101
* {brave} [Run ahead] -> scene_101
=== scene_101 ===
~ visited = visited + 1
~ temp here = 101
Scene 101 opens: {name} carries {gold} gold and {inventory}. #scene_101
{~The wind howls|Rain falls|The sun burns} over the road to 101.
{&First|Second|Third} time the bell rings in place 101.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 303: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 101.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 101, with a {name} and a {gold}.
Text line B of scene 101: <>
glued onto the same line.
Text line C of scene 101, {not brave: cautious|bold}.
* [Take the left road from 101] You take the left road. -> scene_102
* [Take the right road from 101] You take the right road. #right
  -> scene_102
* {brave} [Run ahead] -> scene_102
=== scene_102 ===
~ visited = visited + 1
~ temp here = 102
Scene 102 opens: {name} carries {gold} gold and {inventory}. #scene_102
{~The wind howls|Rain falls|The sun burns} over the road to 102.
{&First|Second|Third} time the bell rings in place 102.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 306: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 102.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 102, with a {name} and a {gold}.
Text line B of scene 102: <>
glued onto the same line.
Text line C of scene 102, {not brave: cautious|bold}.
* [Take the left road from 102] You take the left road. -> scene_103
* [Take the right road from 102] You take the right road. #right
  -> scene_103
* {brave} [Run ahead] -> scene_103
=== scene_103 ===
~ visited = visited + 1
~ temp here = 103
Scene 103 opens: {name} carries {gold} gold and {inventory}. #scene_103
{~The wind howls|Rain falls|The sun burns} over the road to 103.
{&First|Second|Third} time the bell rings in place 103.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 309: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 103.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 103, with a {name} and a {gold}.
Text line B of scene 103: <>
glued onto the same line.
Text line C of scene 103, {not brave: cautious|bold}.
* [Take the left road from 103] You take the left road. -> scene_104
* [Take the right road from 103] You take the right road. #right
  -> scene_104
* {brave} [Run ahead] -> scene_104
=== scene_104 ===
~ visited = visited + 1
~ temp here = 104
Scene 104 opens: {name} carries {gold} gold and {inventory}. #scene_104
{~The wind howls|Rain falls|The sun burns} over the road to 104.
{&First|Second|Third} time the bell rings in place 104.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 312: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 104.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 104, with a {name} and a {gold}.
Text line B of scene 104: <>
glued onto the same line.
Text line C of scene 104, {not brave: cautious|bold}.
* [Take the left road from 104] You take the left road. -> scene_105
* [Take the right road from 104] You take the right road. #right
  -> scene_105
* {brave} [Run ahead] -> scene_105
=== scene_105 ===
~ visited = visited + 1
~ temp here = 105
Scene 105 opens: {name} carries {gold} gold and {inventory}. #scene_105
{~The wind howls|Rain falls|The sun burns} over the road to 105.
{&First|Second|Third} time the bell rings in place 105.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 315: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 105.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 105, with a {name} and a {gold}.
Text line B of scene 105: <>
glued onto the same line.
Text line C of scene 105, {not brave: cautious|bold}.
* [Take the left road from 105] You take the left road. -> scene_106
* [Take the right road from 105] You take the right road. #right
  -> scene_106
* {brave} [Run ahead] -> scene_106
=== scene_106 ===
~ visited = visited + 1
~ temp here = 106
Scene 106 opens: {name} carries {gold} gold and {inventory}. #scene_106
{~The wind howls|Rain falls|The sun burns} over the road to 106.
{&First|Second|Third} time the bell rings in place 106.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 318: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 106.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 106, with a {name} and a {gold}.
Text line B of scene 106: <>
glued onto the same line.
Text line C of scene 106, {not brave: cautious|bold}.
* [Take the left road from 106] You take the left road. -> scene_107
* [Take the right road from 106] You take the right road. #right
  -> scene_107
* {brave} [Run ahead] -> scene_107
=== scene_107 ===
~ visited = visited + 1
~ temp here = 107
Scene 107 opens: {name} carries {gold} gold and {inventory}. #scene_107
{~The wind howls|Rain falls|The sun burns} over the road to 107.
{&First|Second|Third} time the bell rings in place 107.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 321: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 107.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 107, with a {name} and a {gold}.
Text line B of scene 107: <>
glued onto the same line.
Text line C of scene 107, {not brave: cautious|bold}.
* [Take the left road from 107] You take the left road. -> scene_108
* [Take the right road from 107] You take the right road. #right
  -> scene_108
* {brave} [Run ahead] -> scene_108
=== scene_108 ===
~ visited = visited + 1
~ temp here = 108
Scene 108 opens: {name} carries {gold} gold and {inventory}. #scene_108
{~The wind howls|Rain falls|The sun burns} over the road to 108.
{&First|Second|Third} time the bell rings in place 108.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 324: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 108.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 108, with a {name} and a {gold}.
Text line B of scene 108: <>
glued onto the same line.
Text line C of scene 108, {not brave: cautious|bold}.
* [Take the left road from 108] You take the left road. -> scene_109
* [Take the right road from 108] You take the right road. #right
  -> scene_109
* {brave} [Run ahead] -> scene_109
=== scene_109 ===
~ visited = visited + 1
~ temp here = 109
Scene 109 opens: {name} carries {gold} gold and {inventory}. #scene_109
{~The wind howls|Rain falls|The sun burns} over the road to 109.
{&First|Second|Third} time the bell rings in place 109.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 327: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 109.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 109, with a {name} and a {gold}.
Text line B of scene 109: <>
glued onto the same line.
Text line C of scene 109, {not brave: cautious|bold}.
* [Take the left road from 109] You take the left road. -> scene_110
* [Take the right road from 109] You take the right road. #right
  -> scene_110
* {brave} [Run ahead] -> scene_110
=== scene_110 ===
~ visited = visited + 1
~ temp here = 110
Scene 110 opens: {name} carries {gold} gold and {inventory}. #scene_110
{~The wind howls|Rain falls|The sun burns} over the road to 110.
{&First|Second|Third} time the bell rings in place 110.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 330: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 110.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 110, with a {name} and a {gold}.
Text line B of scene 110: <>
glued onto the same line.
Text line C of scene 110, {not brave: cautious|bold}.
* [Take the left road from 110] You take the left road. -> scene_111
* [Take the right road from 110] You take the right road. #right
  -> scene_111
* {brave} [Run ahead] -> scene_111
=== scene_111 ===
~ visited = visited + 1
~ temp here = 111
Scene 111 opens: {name} carries {gold} gold and {inventory}. #scene_111
{~The wind howls|Rain falls|The sun burns} over the road to 111.
{&First|Second|Third} time the bell rings in place 111.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 333: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 111.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 111, with a {name} and a {gold}.
Text line B of scene 111: <>
glued onto the same line.
Text line C of scene 111, {not brave: cautious|bold}.
* [Take the left road from 111] You take the left road. -> scene_112
* [Take the right road from 111] You take the right road. #right
  -> scene_112
* {brave} [Run ahead] -> scene_112
=== scene_112 ===
~ visited = visited + 1
~ temp here = 112
Scene 112 opens: {name} carries {gold} gold and {inventory}. #scene_112
{~The wind howls|Rain falls|The sun burns} over the road to 112.
{&First|Second|Third} time the bell rings in place 112.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 336: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 112.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 112, with a {name} and a {gold}.
Text line B of scene 112: <>
glued onto the same line.
Text line C of scene 112, {not brave: cautious|bold}.
* [Take the left road from 112] You take the left road. -> scene_113
* [Take the right road from 112] You take the right road. #right
  -> scene_113
* {brave} [Run ahead] -> scene_113
=== scene_113 ===
~ visited = visited + 1
~ temp here = 113
Scene 113 opens: {name} carries {gold} gold and {inventory}. #scene_113
{~The wind howls|Rain falls|The sun burns} over the road to 113.
{&First|Second|Third} time the bell rings in place 113.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 339: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 113.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 113, with a {name} and a {gold}.
Text line B of scene 113: <>
glued onto the same line.
Text line C of scene 113, {not brave: cautious|bold}.
* [Take the left road from 113] You take the left road. -> scene_114
* [Take the right road from 113] You take the right road. #right
  -> scene_114
* {brave} [Run ahead] -> scene_114
=== scene_114 ===
~ visited = visited + 1
~ temp here = 114
Scene 114 opens: {name} carries {gold} gold and {inventory}. #scene_114
{~The wind howls|Rain falls|The sun burns} over the road to 114.
{&First|Second|Third} time the bell rings in place 114.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 342: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 114.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 114, with a {name} and a {gold}.
Text line B of scene 114: <>
glued onto the same line.
Text line C of scene 114, {not brave: cautious|bold}.
* [Take the left road from 114] You take the left road. -> scene_115
* [Take the right road from 114] You take the right road. #right
  -> scene_115
* {brave} [Run ahead] -> scene_115
=== scene_115 ===
~ visited = visited + 1
~ temp here = 115
Scene 115 opens: {name} carries {gold} gold and {inventory}. #scene_115
{~The wind howls|Rain falls|The sun burns} over the road to 115.
{&First|Second|Third} time the bell rings in place 115.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 345: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 115.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 115, with a {name} and a {gold}.
Text line B of scene 115: <>
glued onto the same line.
Text line C of scene 115, {not brave: cautious|bold}.
* [Take the left road from 115] You take the left road. -> scene_116
* [Take the right road from 115] You take the right road. #right
  -> scene_116
* {brave} [Run ahead] -> scene_116
=== scene_116 ===
~ visited = visited + 1
~ temp here = 116
Scene 116 opens: {name} carries {gold} gold and {inventory}. #scene_116
{~The wind howls|Rain falls|The sun burns} over the road to 116.
{&First|Second|Third} time the bell rings in place 116.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 348: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 116.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 116, with a {name} and a {gold}.
Text line B of scene 116: <>
glued onto the same line.
Text line C of scene 116, {not brave: cautious|bold}.
* [Take the left road from 116] You take the left road. -> scene_117
* [Take the right road from 116] You take the right road. #right
  -> scene_117
* {brave} [Run ahead] -> scene_117
=== scene_117 ===
~ visited = visited + 1
~ temp here = 117
Scene 117 opens: {name} carries {gold} gold and {inventory}. #scene_117
{~The wind howls|Rain falls|The sun burns} over the road to 117.
{&First|Second|Third} time the bell rings in place 117.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 351: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 117.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 117, with a {name} and a {gold}.
Text line B of scene 117: <>
glued onto the same line.
Text line C of scene 117, {not brave: cautious|bold}.
* [Take the left road from 117] You take the left road. -> scene_118
* [Take the right road from 117] You take the right road. #right
  -> scene_118
* {brave} [Run ahead] -> scene_118
=== scene_118 ===
~ visited = visited + 1
~ temp here = 118
Scene 118 opens: {name} carries {gold} gold and {inventory}. #scene_118
{~The wind howls|Rain falls|The sun burns} over the road to 118.
{&First|Second|Third} time the bell rings in place 118.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 354: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 118.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 118, with a {name} and a {gold}.
Text line B of scene 118: <>
glued onto the same line.
Text line C of scene 118, {not brave: cautious|bold}.
* [Take the left road from 118] You take the left road. -> scene_119
* [Take the right road from 118] You take the right road. #right
  -> scene_119
* {brave} [Run ahead] -> scene_119
=== scene_119 ===
~ visited = visited + 1
~ temp here = 119
Scene 119 opens: {name} carries {gold} gold and {inventory}. #scene_119
{~The wind howls|Rain falls|The sun burns} over the road to 119.
{&First|Second|Third} time the bell rings in place 119.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 357: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 119.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 119, with a {name} and a {gold}.
Text line B of scene 119: <>
glued onto the same line.
Text line C of scene 119, {not brave: cautious|bold}.
* [Take the left road from 119] You take the left road. -> scene_120
* [Take the right road from 119] You take the right road. #right
  -> scene_120
* {brave} [Run ahead] -> scene_120
=== scene_120 ===
~ visited = visited + 1
~ temp here = 120
Scene 120 opens: {name} carries {gold} gold and {inventory}. #scene_120
{~The wind howls|Rain falls|The sun burns} over the road to 120.
{&First|Second|Third} time the bell rings in place 120.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 360: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 120.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 120, with a {name} and a {gold}.
Text line B of scene 120: <>
glued onto the same line.
Text line C of scene 120, {not brave: cautious|bold}.
* [Take the left road from 120] You take the left road. -> scene_121
* [Take the right road from 120] You take the right road. #right
  -> scene_121
* {brave} [Run ahead] -> scene_121
=== scene_121 ===
~ visited = visited + 1
~ temp here = 121
Scene 121 opens: {name} carries {gold} gold and {inventory}. #scene_121
{~The wind howls|Rain falls|The sun burns} over the road to 121.
{&First|Second|Third} time the bell rings in place 121.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 363: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 121.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 121, with a {name} and a {gold}.
Text line B of scene 121: <>
glued onto the same line.
Text line C of scene 121, {not brave: cautious|bold}.
* [Take the left road from 121] You take the left road. -> scene_122
* [Take the right road from 121] You take the right road. #right
  -> scene_122
* {brave} [Run ahead] -> scene_122
=== scene_122 ===
~ visited = visited + 1
~ temp here = 122
Scene 122 opens: {name} carries {gold} gold and {inventory}. #scene_122
{~The wind howls|Rain falls|The sun burns} over the road to 122.
{&First|Second|Third} time the bell rings in place 122.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 366: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 122.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 122, with a {name} and a {gold}.
Text line B of scene 122: <>
glued onto the same line.
Text line C of scene 122, {not brave: cautious|bold}.
* [Take the left road from 122] You take the left road. -> scene_123
* [Take the right road from 122] You take the right road. #right
  -> scene_123
* {brave} [Run ahead] -> scene_123
=== scene_123 ===
~ visited = visited + 1
~ temp here = 123
Scene 123 opens: {name} carries {gold} gold and {inventory}. #scene_123
{~The wind howls|Rain falls|The sun burns} over the road to 123.
{&First|Second|Third} time the bell rings in place 123.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 369: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 123.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 123, with a {name} and a {gold}.
Text line B of scene 123: <>
glued onto the same line.
Text line C of scene 123, {not brave: cautious|bold}.
* [Take the left road from 123] You take the left road. -> scene_124
* [Take the right road from 123] You take the right road. #right
  -> scene_124
* {brave} [Run ahead] -> scene_124
=== scene_124 ===
~ visited = visited + 1
~ temp here = 124
Scene 124 opens: {name} carries {gold} gold and {inventory}. #scene_124
{~The wind howls|Rain falls|The sun burns} over the road to 124.
{&First|Second|Third} time the bell rings in place 124.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 372: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 124.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 124, with a {name} and a {gold}.
Text line B of scene 124: <>
glued onto the same line.
Text line C of scene 124, {not brave: cautious|bold}.
* [Take the left road from 124] You take the left road. -> scene_125
* [Take the right road from 124] You take the right road. #right
  -> scene_125
* {brave} [Run ahead] -> scene_125
=== scene_125 ===
~ visited = visited + 1
~ temp here = 125
Scene 125 opens: {name} carries {gold} gold and {inventory}. #scene_125
{~The wind howls|Rain falls|The sun burns} over the road to 125.
{&First|Second|Third} time the bell rings in place 125.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 375: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 125.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 125, with a {name} and a {gold}.
Text line B of scene 125: <>
glued onto the same line.
Text line C of scene 125, {not brave: cautious|bold}.
* [Take the left road from 125] You take the left road. -> scene_126
* [Take the right road from 125] You take the right road. #right
  -> scene_126
* {brave} [Run ahead] -> scene_126
=== scene_126 ===
~ visited = visited + 1
~ temp here = 126
Scene 126 opens: {name} carries {gold} gold and {inventory}. #scene_126
{~The wind howls|Rain falls|The sun burns} over the road to 126.
{&First|Second|Third} time the bell rings in place 126.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 378: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 126.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 126, with a {name} and a {gold}.
Text line B of scene 126: <>
glued onto the same line.
Text line C of scene 126, {not brave: cautious|bold}.
* [Take the left road from 126] You take the left road. -> scene_127
* [Take the right road from 126] You take the right road. #right
  -> scene_127
* {brave} [Run ahead] -> scene_127
=== scene_127 ===
~ visited = visited + 1
~ temp here = 127
Scene 127 opens: {name} carries {gold} gold and {inventory}. #scene_127
{~The wind howls|Rain falls|The sun burns} over the road to 127.
{&First|Second|Third} time the bell rings in place 127.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 381: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 127.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 127, with a {name} and a {gold}.
Text line B of scene 127: <>
glued onto the same line.
Text line C of scene 127, {not brave: cautious|bold}.
* [Take the left road from 127] You take the left road. -> scene_128
* [Take the right road from 127] You take the right road. #right
  -> scene_128
* {brave} [Run ahead] -> scene_128
=== scene_128 ===
~ visited = visited + 1
~ temp here = 128
Scene 128 opens: {name} carries {gold} gold and {inventory}. #scene_128
{~The wind howls|Rain falls|The sun burns} over the road to 128.
{&First|Second|Third} time the bell rings in place 128.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 384: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 128.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 128, with a {name} and a {gold}.
Text line B of scene 128: <>
glued onto the same line.
Text line C of scene 128, {not brave: cautious|bold}.
* [Take the left road from 128] You take the left road. -> scene_129
* [Take the right road from 128] You take the right road. #right
  -> scene_129
* {brave} [Run ahead] -> scene_129
=== scene_129 ===
~ visited = visited + 1
~ temp here = 129
Scene 129 opens: {name} carries {gold} gold and {inventory}. #scene_129
{~The wind howls|Rain falls|The sun burns} over the road to 129.
{&First|Second|Third} time the bell rings in place 129.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 387: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 129.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 129, with a {name} and a {gold}.
Text line B of scene 129: <>
glued onto the same line.
Text line C of scene 129, {not brave: cautious|bold}.
* [Take the left road from 129] You take the left road. -> scene_130
* [Take the right road from 129] You take the right road. #right
  -> scene_130
* {brave} [Run ahead] -> scene_130
=== scene_130 ===
~ visited = visited + 1
~ temp here = 130
Scene 130 opens: {name} carries {gold} gold and {inventory}. #scene_130
{~The wind howls|Rain falls|The sun burns} over the road to 130.
{&First|Second|Third} time the bell rings in place 130.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 390: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 130.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 130, with a {name} and a {gold}.
Text line B of scene 130: <>
glued onto the same line.
Text line C of scene 130, {not brave: cautious|bold}.
* [Take the left road from 130] You take the left road. -> scene_131
* [Take the right road from 130] You take the right road. #right
  -> scene_131
* {brave} [Run ahead] -> scene_131
=== scene_131 ===
~ visited = visited + 1
~ temp here = 131
Scene 131 opens: {name} carries {gold} gold and {inventory}. #scene_131
{~The wind howls|Rain falls|The sun burns} over the road to 131.
{&First|Second|Third} time the bell rings in place 131.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 393: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 131.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 131, with a {name} and a {gold}.
Text line B of scene 131: <>
glued onto the same line.
Text line C of scene 131, {not brave: cautious|bold}.
* [Take the left road from 131] You take the left road. -> scene_132
* [Take the right road from 131] You take the right road. #right
  -> scene_132
* {brave} [Run ahead] -> scene_132
=== scene_132 ===
~ visited = visited + 1
~ temp here = 132
Scene 132 opens: {name} carries {gold} gold and {inventory}. #scene_132
{~The wind howls|Rain falls|The sun burns} over the road to 132.
{&First|Second|Third} time the bell rings in place 132.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 396: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 132.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 132, with a {name} and a {gold}.
Text line B of scene 132: <>
glued onto the same line.
Text line C of scene 132, {not brave: cautious|bold}.
* [Take the left road from 132] You take the left road. -> scene_133
* [Take the right road from 132] You take the right road. #right
  -> scene_133
* {brave} [Run ahead] -> scene_133
=== scene_133 ===
~ visited = visited + 1
~ temp here = 133
Scene 133 opens: {name} carries {gold} gold and {inventory}. #scene_133
{~The wind howls|Rain falls|The sun burns} over the road to 133.
{&First|Second|Third} time the bell rings in place 133.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 399: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 133.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 133, with a {name} and a {gold}.
Text line B of scene 133: <>
glued onto the same line.
Text line C of scene 133, {not brave: cautious|bold}.
* [Take the left road from 133] You take the left road. -> scene_134
* [Take the right road from 133] You take the right road. #right
  -> scene_134
* {brave} [Run ahead] -> scene_134
=== scene_134 ===
~ visited = visited + 1
~ temp here = 134
Scene 134 opens: {name} carries {gold} gold and {inventory}. #scene_134
{~The wind howls|Rain falls|The sun burns} over the road to 134.
{&First|Second|Third} time the bell rings in place 134.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 402: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 134.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 134, with a {name} and a {gold}.
Text line B of scene 134: <>
glued onto the same line.
Text line C of scene 134, {not brave: cautious|bold}.
* [Take the left road from 134] You take the left road. -> scene_135
* [Take the right road from 134] You take the right road. #right
  -> scene_135
* {brave} [Run ahead] -> scene_135
=== scene_135 ===
~ visited = visited + 1
~ temp here = 135
Scene 135 opens: {name} carries {gold} gold and {inventory}. #scene_135
{~The wind howls|Rain falls|The sun burns} over the road to 135.
{&First|Second|Third} time the bell rings in place 135.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 405: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 135.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 135, with a {name} and a {gold}.
Text line B of scene 135: <>
glued onto the same line.
Text line C of scene 135, {not brave: cautious|bold}.
* [Take the left road from 135] You take the left road. -> scene_136
* [Take the right road from 135] You take the right road. #right
  -> scene_136
* {brave} [Run ahead] -> scene_136
=== scene_136 ===
~ visited = visited + 1
~ temp here = 136
Scene 136 opens: {name} carries {gold} gold and {inventory}. #scene_136
{~The wind howls|Rain falls|The sun burns} over the road to 136.
{&First|Second|Third} time the bell rings in place 136.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 408: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 136.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 136, with a {name} and a {gold}.
Text line B of scene 136: <>
glued onto the same line.
Text line C of scene 136, {not brave: cautious|bold}.
* [Take the left road from 136] You take the left road. -> scene_137
* [Take the right road from 136] You take the right road. #right
  -> scene_137
* {brave} [Run ahead] -> scene_137
=== scene_137 ===
~ visited = visited + 1
~ temp here = 137
Scene 137 opens: {name} carries {gold} gold and {inventory}. #scene_137
{~The wind howls|Rain falls|The sun burns} over the road to 137.
{&First|Second|Third} time the bell rings in place 137.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 411: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 137.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 137, with a {name} and a {gold}.
Text line B of scene 137: <>
glued onto the same line.
Text line C of scene 137, {not brave: cautious|bold}.
* [Take the left road from 137] You take the left road. -> scene_138
* [Take the right road from 137] You take the right road. #right
  -> scene_138
* {brave} [Run ahead] -> scene_138
=== scene_138 ===
~ visited = visited + 1
~ temp here = 138
Scene 138 opens: {name} carries {gold} gold and {inventory}. #scene_138
{~The wind howls|Rain falls|The sun burns} over the road to 138.
{&First|Second|Third} time the bell rings in place 138.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 414: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 138.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 138, with a {name} and a {gold}.
Text line B of scene 138: <>
glued onto the same line.
Text line C of scene 138, {not brave: cautious|bold}.
* [Take the left road from 138] You take the left road. -> scene_139
* [Take the right road from 138] You take the right road. #right
  -> scene_139
* {brave} [Run ahead] -> scene_139
=== scene_139 ===
~ visited = visited + 1
~ temp here = 139
Scene 139 opens: {name} carries {gold} gold and {inventory}. #scene_139
{~The wind howls|Rain falls|The sun burns} over the road to 139.
{&First|Second|Third} time the bell rings in place 139.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 417: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 139.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 139, with a {name} and a {gold}.
Text line B of scene 139: <>
glued onto the same line.
Text line C of scene 139, {not brave: cautious|bold}.
* [Take the left road from 139] You take the left road. -> scene_140
* [Take the right road from 139] You take the right road. #right
  -> scene_140
* {brave} [Run ahead] -> scene_140
=== scene_140 ===
~ visited = visited + 1
~ temp here = 140
Scene 140 opens: {name} carries {gold} gold and {inventory}. #scene_140
{~The wind howls|Rain falls|The sun burns} over the road to 140.
{&First|Second|Third} time the bell rings in place 140.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 420: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 140.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 140, with a {name} and a {gold}.
Text line B of scene 140: <>
glued onto the same line.
Text line C of scene 140, {not brave: cautious|bold}.
* [Take the left road from 140] You take the left road. -> scene_141
* [Take the right road from 140] You take the right road. #right
  -> scene_141
* {brave} [Run ahead] -> scene_141
=== scene_141 ===
~ visited = visited + 1
~ temp here = 141
Scene 141 opens: {name} carries {gold} gold and {inventory}. #scene_141
{~The wind howls|Rain falls|The sun burns} over the road to 141.
{&First|Second|Third} time the bell rings in place 141.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 423: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 141.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 141, with a {name} and a {gold}.
Text line B of scene 141: <>
glued onto the same line.
Text line C of scene 141, {not brave: cautious|bold}.
* [Take the left road from 141] You take the left road. -> scene_142
* [Take the right road from 141] You take the right road. #right
  -> scene_142
* {brave} [Run ahead] -> scene_142
=== scene_142 ===
~ visited = visited + 1
~ temp here = 142
Scene 142 opens: {name} carries {gold} gold and {inventory}. #scene_142
{~The wind howls|Rain falls|The sun burns} over the road to 142.
{&First|Second|Third} time the bell rings in place 142.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 426: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 142.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 142, with a {name} and a {gold}.
Text line B of scene 142: <>
glued onto the same line.
Text line C of scene 142, {not brave: cautious|bold}.
* [Take the left road from 142] You take the left road. -> scene_143
* [Take the right road from 142] You take the right road. #right
  -> scene_143
* {brave} [Run ahead] -> scene_143
=== scene_143 ===
~ visited = visited + 1
~ temp here = 143
Scene 143 opens: {name} carries {gold} gold and {inventory}. #scene_143
{~The wind howls|Rain falls|The sun burns} over the road to 143.
{&First|Second|Third} time the bell rings in place 143.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 429: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 143.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 143, with a {name} and a {gold}.
Text line B of scene 143: <>
glued onto the same line.
Text line C of scene 143, {not brave: cautious|bold}.
* [Take the left road from 143] You take the left road. -> scene_144
* [Take the right road from 143] You take the right road. #right
  -> scene_144
* {brave} [Run ahead] -> scene_144
=== scene_144 ===
~ visited = visited + 1
~ temp here = 144
Scene 144 opens: {name} carries {gold} gold and {inventory}. #scene_144
{~The wind howls|Rain falls|The sun burns} over the road to 144.
{&First|Second|Third} time the bell rings in place 144.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 432: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 144.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 144, with a {name} and a {gold}.
Text line B of scene 144: <>
glued onto the same line.
Text line C of scene 144, {not brave: cautious|bold}.
* [Take the left road from 144] You take the left road. -> scene_145
* [Take the right road from 144] You take the right road. #right
  -> scene_145
* {brave} [Run ahead] -> scene_145
=== scene_145 ===
~ visited = visited + 1
~ temp here = 145
Scene 145 opens: {name} carries {gold} gold and {inventory}. #scene_145
{~The wind howls|Rain falls|The sun burns} over the road to 145.
{&First|Second|Third} time the bell rings in place 145.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 435: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 145.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 145, with a {name} and a {gold}.
Text line B of scene 145: <>
glued onto the same line.
Text line C of scene 145, {not brave: cautious|bold}.
* [Take the left road from 145] You take the left road. -> scene_146
* [Take the right road from 145] You take the right road. #right
  -> scene_146
* {brave} [Run ahead] -> scene_146
=== scene_146 ===
~ visited = visited + 1
~ temp here = 146
Scene 146 opens: {name} carries {gold} gold and {inventory}. #scene_146
{~The wind howls|Rain falls|The sun burns} over the road to 146.
{&First|Second|Third} time the bell rings in place 146.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 438: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 146.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 146, with a {name} and a {gold}.
Text line B of scene 146: <>
glued onto the same line.
Text line C of scene 146, {not brave: cautious|bold}.
* [Take the left road from 146] You take the left road. -> scene_147
* [Take the right road from 146] You take the right road. #right
  -> scene_147
* {brave} [Run ahead] -> scene_147
=== scene_147 ===
~ visited = visited + 1
~ temp here = 147
Scene 147 opens: {name} carries {gold} gold and {inventory}. #scene_147
{~The wind howls|Rain falls|The sun burns} over the road to 147.
{&First|Second|Third} time the bell rings in place 147.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 441: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 147.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 147, with a {name} and a {gold}.
Text line B of scene 147: <>
glued onto the same line.
Text line C of scene 147, {not brave: cautious|bold}.
* [Take the left road from 147] You take the left road. -> scene_148
* [Take the right road from 147] You take the right road. #right
  -> scene_148
* {brave} [Run ahead] -> scene_148
=== scene_148 ===
~ visited = visited + 1
~ temp here = 148
Scene 148 opens: {name} carries {gold} gold and {inventory}. #scene_148
{~The wind howls|Rain falls|The sun burns} over the road to 148.
{&First|Second|Third} time the bell rings in place 148.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 444: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 148.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 148, with a {name} and a {gold}.
Text line B of scene 148: <>
glued onto the same line.
Text line C of scene 148, {not brave: cautious|bold}.
* [Take the left road from 148] You take the left road. -> scene_149
* [Take the right road from 148] You take the right road. #right
  -> scene_149
* {brave} [Run ahead] -> scene_149
=== scene_149 ===
~ visited = visited + 1
~ temp here = 149
Scene 149 opens: {name} carries {gold} gold and {inventory}. #scene_149
{~The wind howls|Rain falls|The sun burns} over the road to 149.
{&First|Second|Third} time the bell rings in place 149.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 447: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 149.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 149, with a {name} and a {gold}.
Text line B of scene 149: <>
glued onto the same line.
Text line C of scene 149, {not brave: cautious|bold}.
* [Take the left road from 149] You take the left road. -> scene_150
* [Take the right road from 149] You take the right road. #right
  -> scene_150
* {brave} [Run ahead] -> scene_150
=== scene_150 ===
~ visited = visited + 1
~ temp here = 150
Scene 150 opens: {name} carries {gold} gold and {inventory}. #scene_150
{~The wind howls|Rain falls|The sun burns} over the road to 150.
{&First|Second|Third} time the bell rings in place 150.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 450: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 150.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 150, with a {name} and a {gold}.
Text line B of scene 150: <>
glued onto the same line.
Text line C of scene 150, {not brave: cautious|bold}.
* [Take the left road from 150] You take the left road. -> scene_151
* [Take the right road from 150] You take the right road. #right
  -> scene_151
* {brave} [Run ahead] -> scene_151
=== scene_151 ===
~ visited = visited + 1
~ temp here = 151
Scene 151 opens: {name} carries {gold} gold and {inventory}. #scene_151
{~The wind howls|Rain falls|The sun burns} over the road to 151.
{&First|Second|Third} time the bell rings in place 151.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 453: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 151.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 151, with a {name} and a {gold}.
Text line B of scene 151: <>
glued onto the same line.
Text line C of scene 151, {not brave: cautious|bold}.
* [Take the left road from 151] You take the left road. -> scene_152
* [Take the right road from 151] You take the right road. #right
  -> scene_152
* {brave} [Run ahead] -> scene_152
=== scene_152 ===
~ visited = visited + 1
~ temp here = 152
Scene 152 opens: {name} carries {gold} gold and {inventory}. #scene_152
{~The wind howls|Rain falls|The sun burns} over the road to 152.
{&First|Second|Third} time the bell rings in place 152.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 456: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 152.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 152, with a {name} and a {gold}.
Text line B of scene 152: <>
glued onto the same line.
Text line C of scene 152, {not brave: cautious|bold}.
* [Take the left road from 152] You take the left road. -> scene_153
* [Take the right road from 152] You take the right road. #right
  -> scene_153
* {brave} [Run ahead] -> scene_153
=== scene_153 ===
~ visited = visited + 1
~ temp here = 153
Scene 153 opens: {name} carries {gold} gold and {inventory}. #scene_153
{~The wind howls|Rain falls|The sun burns} over the road to 153.
{&First|Second|Third} time the bell rings in place 153.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 459: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 153.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 153, with a {name} and a {gold}.
Text line B of scene 153: <>
glued onto the same line.
Text line C of scene 153, {not brave: cautious|bold}.
* [Take the left road from 153] You take the left road. -> scene_154
* [Take the right road from 153] You take the right road. #right
  -> scene_154
* {brave} [Run ahead] -> scene_154
=== scene_154 ===
~ visited = visited + 1
~ temp here = 154
Scene 154 opens: {name} carries {gold} gold and {inventory}. #scene_154
{~The wind howls|Rain falls|The sun burns} over the road to 154.
{&First|Second|Third} time the bell rings in place 154.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 462: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 154.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 154, with a {name} and a {gold}.
Text line B of scene 154: <>
glued onto the same line.
Text line C of scene 154, {not brave: cautious|bold}.
* [Take the left road from 154] You take the left road. -> scene_155
* [Take the right road from 154] You take the right road. #right
  -> scene_155
* {brave} [Run ahead] -> scene_155
=== scene_155 ===
~ visited = visited + 1
~ temp here = 155
Scene 155 opens: {name} carries {gold} gold and {inventory}. #scene_155
{~The wind howls|Rain falls|The sun burns} over the road to 155.
{&First|Second|Third} time the bell rings in place 155.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 465: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 155.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 155, with a {name} and a {gold}.
Text line B of scene 155: <>
glued onto the same line.
Text line C of scene 155, {not brave: cautious|bold}.
* [Take the left road from 155] You take the left road. -> scene_156
* [Take the right road from 155] You take the right road. #right
  -> scene_156
* {brave} [Run ahead] -> scene_156
=== scene_156 ===
~ visited = visited + 1
~ temp here = 156
Scene 156 opens: {name} carries {gold} gold and {inventory}. #scene_156
{~The wind howls|Rain falls|The sun burns} over the road to 156.
{&First|Second|Third} time the bell rings in place 156.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 468: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 156.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 156, with a {name} and a {gold}.
Text line B of scene 156: <>
glued onto the same line.
Text line C of scene 156, {not brave: cautious|bold}.
* [Take the left road from 156] You take the left road. -> scene_157
* [Take the right road from 156] You take the right road. #right
  -> scene_157
* {brave} [Run ahead] -> scene_157
=== scene_157 ===
~ visited = visited + 1
~ temp here = 157
Scene 157 opens: {name} carries {gold} gold and {inventory}. #scene_157
{~The wind howls|Rain falls|The sun burns} over the road to 157.
{&First|Second|Third} time the bell rings in place 157.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 471: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 157.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 157, with a {name} and a {gold}.
Text line B of scene 157: <>
glued onto the same line.
Text line C of scene 157, {not brave: cautious|bold}.
* [Take the left road from 157] You take the left road. -> scene_158
* [Take the right road from 157] You take the right road. #right
  -> scene_158
* {brave} [Run ahead] -> scene_158
=== scene_158 ===
~ visited = visited + 1
~ temp here = 158
Scene 158 opens: {name} carries {gold} gold and {inventory}. #scene_158
{~The wind howls|Rain falls|The sun burns} over the road to 158.
{&First|Second|Third} time the bell rings in place 158.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 474: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 158.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 158, with a {name} and a {gold}.
Text line B of scene 158: <>
glued onto the same line.
Text line C of scene 158, {not brave: cautious|bold}.
* [Take the left road from 158] You take the left road. -> scene_159
* [Take the right road from 158] You take the right road. #right
  -> scene_159
* {brave} [Run ahead] -> scene_159
=== scene_159 ===
~ visited = visited + 1
~ temp here = 159
Scene 159 opens: {name} carries {gold} gold and {inventory}. #scene_159
{~The wind howls|Rain falls|The sun burns} over the road to 159.
{&First|Second|Third} time the bell rings in place 159.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 477: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 159.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 159, with a {name} and a {gold}.
Text line B of scene 159: <>
glued onto the same line.
Text line C of scene 159, {not brave: cautious|bold}.
* [Take the left road from 159] You take the left road. -> scene_160
* [Take the right road from 159] You take the right road. #right
  -> scene_160
* {brave} [Run ahead] -> scene_160
=== scene_160 ===
~ visited = visited + 1
~ temp here = 160
Scene 160 opens: {name} carries {gold} gold and {inventory}. #scene_160
{~The wind howls|Rain falls|The sun burns} over the road to 160.
{&First|Second|Third} time the bell rings in place 160.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 480: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 160.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 160, with a {name} and a {gold}.
Text line B of scene 160: <>
glued onto the same line.
Text line C of scene 160, {not brave: cautious|bold}.
* [Take the left road from 160] You take the left road. -> scene_161
* [Take the right road from 160] You take the right road. #right
  -> scene_161
* {brave} [Run ahead] -> scene_161
=== scene_161 ===
~ visited = visited + 1
~ temp here = 161
Scene 161 opens: {name} carries {gold} gold and {inventory}. #scene_161
{~The wind howls|Rain falls|The sun burns} over the road to 161.
{&First|Second|Third} time the bell rings in place 161.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 483: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 161.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 161, with a {name} and a {gold}.
Text line B of scene 161: <>
glued onto the same line.
Text line C of scene 161, {not brave: cautious|bold}.
* [Take the left road from 161] You take the left road. -> scene_162
* [Take the right road from 161] You take the right road. #right
  -> scene_162
* {brave} [Run ahead] -> scene_162
=== scene_162 ===
~ visited = visited + 1
~ temp here = 162
Scene 162 opens: {name} carries {gold} gold and {inventory}. #scene_162
{~The wind howls|Rain falls|The sun burns} over the road to 162.
{&First|Second|Third} time the bell rings in place 162.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 486: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 162.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 162, with a {name} and a {gold}.
Text line B of scene 162: <>
glued onto the same line.
Text line C of scene 162, {not brave: cautious|bold}.
* [Take the left road from 162] You take the left road. -> scene_163
* [Take the right road from 162] You take the right road. #right
  -> scene_163
* {brave} [Run ahead] -> scene_163
=== scene_163 ===
~ visited = visited + 1
~ temp here = 163
Scene 163 opens: {name} carries {gold} gold and {inventory}. #scene_163
{~The wind howls|Rain falls|The sun burns} over the road to 163.
{&First|Second|Third} time the bell rings in place 163.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 489: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 163.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 163, with a {name} and a {gold}.
Text line B of scene 163: <>
glued onto the same line.
Text line C of scene 163, {not brave: cautious|bold}.
* [Take the left road from 163] You take the left road. -> scene_164
* [Take the right road from 163] You take the right road. #right
  -> scene_164
* {brave} [Run ahead] -> scene_164
=== scene_164 ===
~ visited = visited + 1
~ temp here = 164
Scene 164 opens: {name} carries {gold} gold and {inventory}. #scene_164
{~The wind howls|Rain falls|The sun burns} over the road to 164.
{&First|Second|Third} time the bell rings in place 164.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 492: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 164.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 164, with a {name} and a {gold}.
Text line B of scene 164: <>
glued onto the same line.
Text line C of scene 164, {not brave: cautious|bold}.
* [Take the left road from 164] You take the left road. -> scene_165
* [Take the right road from 164] You take the right road. #right
  -> scene_165
* {brave} [Run ahead] -> scene_165
=== scene_165 ===
~ visited = visited + 1
~ temp here = 165
Scene 165 opens: {name} carries {gold} gold and {inventory}. #scene_165
{~The wind howls|Rain falls|The sun burns} over the road to 165.
{&First|Second|Third} time the bell rings in place 165.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 495: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 165.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 165, with a {name} and a {gold}.
Text line B of scene 165: <>
glued onto the same line.
Text line C of scene 165, {not brave: cautious|bold}.
* [Take the left road from 165] You take the left road. -> scene_166
* [Take the right road from 165] You take the right road. #right
  -> scene_166
* {brave} [Run ahead] -> scene_166
=== scene_166 ===
~ visited = visited + 1
~ temp here = 166
Scene 166 opens: {name} carries {gold} gold and {inventory}. #scene_166
{~The wind howls|Rain falls|The sun burns} over the road to 166.
{&First|Second|Third} time the bell rings in place 166.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 498: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 166.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 166, with a {name} and a {gold}.
Text line B of scene 166: <>
glued onto the same line.
Text line C of scene 166, {not brave: cautious|bold}.
* [Take the left road from 166] You take the left road. -> scene_167
* [Take the right road from 166] You take the right road. #right
  -> scene_167
* {brave} [Run ahead] -> scene_167
=== scene_167 ===
~ visited = visited + 1
~ temp here = 167
Scene 167 opens: {name} carries {gold} gold and {inventory}. #scene_167
{~The wind howls|Rain falls|The sun burns} over the road to 167.
{&First|Second|Third} time the bell rings in place 167.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 501: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 167.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 167, with a {name} and a {gold}.
Text line B of scene 167: <>
glued onto the same line.
Text line C of scene 167, {not brave: cautious|bold}.
* [Take the left road from 167] You take the left road. -> scene_168
* [Take the right road from 167] You take the right road. #right
  -> scene_168
* {brave} [Run ahead] -> scene_168
=== scene_168 ===
~ visited = visited + 1
~ temp here = 168
Scene 168 opens: {name} carries {gold} gold and {inventory}. #scene_168
{~The wind howls|Rain falls|The sun burns} over the road to 168.
{&First|Second|Third} time the bell rings in place 168.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 504: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 168.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 168, with a {name} and a {gold}.
Text line B of scene 168: <>
glued onto the same line.
Text line C of scene 168, {not brave: cautious|bold}.
* [Take the left road from 168] You take the left road. -> scene_169
* [Take the right road from 168] You take the right road. #right
  -> scene_169
* {brave} [Run ahead] -> scene_169
=== scene_169 ===
~ visited = visited + 1
~ temp here = 169
Scene 169 opens: {name} carries {gold} gold and {inventory}. #scene_169
{~The wind howls|Rain falls|The sun burns} over the road to 169.
{&First|Second|Third} time the bell rings in place 169.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 507: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 169.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 169, with a {name} and a {gold}.
Text line B of scene 169: <>
glued onto the same line.
Text line C of scene 169, {not brave: cautious|bold}.
* [Take the left road from 169] You take the left road. -> scene_170
* [Take the right road from 169] You take the right road. #right
  -> scene_170
* {brave} [Run ahead] -> scene_170
=== scene_170 ===
~ visited = visited + 1
~ temp here = 170
Scene 170 opens: {name} carries {gold} gold and {inventory}. #scene_170
{~The wind howls|Rain falls|The sun burns} over the road to 170.
{&First|Second|Third} time the bell rings in place 170.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 510: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 170.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 170, with a {name} and a {gold}.
Text line B of scene 170: <>
glued onto the same line.
Text line C of scene 170, {not brave: cautious|bold}.
* [Take the left road from 170] You take the left road. -> scene_171
* [Take the right road from 170] You take the right road. #right
  -> scene_171
* {brave} [Run ahead] -> scene_171
=== scene_171 ===
~ visited = visited + 1
~ temp here = 171
Scene 171 opens: {name} carries {gold} gold and {inventory}. #scene_171
{~The wind howls|Rain falls|The sun burns} over the road to 171.
{&First|Second|Third} time the bell rings in place 171.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 513: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 171.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 171, with a {name} and a {gold}.
Text line B of scene 171: <>
glued onto the same line.
Text line C of scene 171, {not brave: cautious|bold}.
* [Take the left road from 171] You take the left road. -> scene_172
* [Take the right road from 171] You take the right road. #right
  -> scene_172
* {brave} [Run ahead] -> scene_172
=== scene_172 ===
~ visited = visited + 1
~ temp here = 172
Scene 172 opens: {name} carries {gold} gold and {inventory}. #scene_172
{~The wind howls|Rain falls|The sun burns} over the road to 172.
{&First|Second|Third} time the bell rings in place 172.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 516: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 172.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 172, with a {name} and a {gold}.
Text line B of scene 172: <>
glued onto the same line.
Text line C of scene 172, {not brave: cautious|bold}.
* [Take the left road from 172] You take the left road. -> scene_173
* [Take the right road from 172] You take the right road. #right
  -> scene_173
* {brave} [Run ahead] -> scene_173
=== scene_173 ===
~ visited = visited + 1
~ temp here = 173
Scene 173 opens: {name} carries {gold} gold and {inventory}. #scene_173
{~The wind howls|Rain falls|The sun burns} over the road to 173.
{&First|Second|Third} time the bell rings in place 173.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 519: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 173.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 173, with a {name} and a {gold}.
Text line B of scene 173: <>
glued onto the same line.
Text line C of scene 173, {not brave: cautious|bold}.
* [Take the left road from 173] You take the left road. -> scene_174
* [Take the right road from 173] You take the right road. #right
  -> scene_174
* {brave} [Run ahead] -> scene_174
=== scene_174 ===
~ visited = visited + 1
~ temp here = 174
Scene 174 opens: {name} carries {gold} gold and {inventory}. #scene_174
{~The wind howls|Rain falls|The sun burns} over the road to 174.
{&First|Second|Third} time the bell rings in place 174.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 522: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 174.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 174, with a {name} and a {gold}.
Text line B of scene 174: <>
glued onto the same line.
Text line C of scene 174, {not brave: cautious|bold}.
* [Take the left road from 174] You take the left road. -> scene_175
* [Take the right road from 174] You take the right road. #right
  -> scene_175
* {brave} [Run ahead] -> scene_175
=== scene_175 ===
~ visited = visited + 1
~ temp here = 175
Scene 175 opens: {name} carries {gold} gold and {inventory}. #scene_175
{~The wind howls|Rain falls|The sun burns} over the road to 175.
{&First|Second|Third} time the bell rings in place 175.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 525: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 175.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 175, with a {name} and a {gold}.
Text line B of scene 175: <>
glued onto the same line.
Text line C of scene 175, {not brave: cautious|bold}.
* [Take the left road from 175] You take the left road. -> scene_176
* [Take the right road from 175] You take the right road. #right
  -> scene_176
* {brave} [Run ahead] -> scene_176
=== scene_176 ===
~ visited = visited + 1
~ temp here = 176
Scene 176 opens: {name} carries {gold} gold and {inventory}. #scene_176
{~The wind howls|Rain falls|The sun burns} over the road to 176.
{&First|Second|Third} time the bell rings in place 176.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 528: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 176.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 176, with a {name} and a {gold}.
Text line B of scene 176: <>
glued onto the same line.
Text line C of scene 176, {not brave: cautious|bold}.
* [Take the left road from 176] You take the left road. -> scene_177
* [Take the right road from 176] You take the right road. #right
  -> scene_177
* {brave} [Run ahead] -> scene_177
=== scene_177 ===
~ visited = visited + 1
~ temp here = 177
Scene 177 opens: {name} carries {gold} gold and {inventory}. #scene_177
{~The wind howls|Rain falls|The sun burns} over the road to 177.
{&First|Second|Third} time the bell rings in place 177.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 531: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 177.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 177, with a {name} and a {gold}.
Text line B of scene 177: <>
glued onto the same line.
Text line C of scene 177, {not brave: cautious|bold}.
* [Take the left road from 177] You take the left road. -> scene_178
* [Take the right road from 177] You take the right road. #right
  -> scene_178
* {brave} [Run ahead] -> scene_178
=== scene_178 ===
~ visited = visited + 1
~ temp here = 178
Scene 178 opens: {name} carries {gold} gold and {inventory}. #scene_178
{~The wind howls|Rain falls|The sun burns} over the road to 178.
{&First|Second|Third} time the bell rings in place 178.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 534: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 178.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 178, with a {name} and a {gold}.
Text line B of scene 178: <>
glued onto the same line.
Text line C of scene 178, {not brave: cautious|bold}.
* [Take the left road from 178] You take the left road. -> scene_179
* [Take the right road from 178] You take the right road. #right
  -> scene_179
* {brave} [Run ahead] -> scene_179
=== scene_179 ===
~ visited = visited + 1
~ temp here = 179
Scene 179 opens: {name} carries {gold} gold and {inventory}. #scene_179
{~The wind howls|Rain falls|The sun burns} over the road to 179.
{&First|Second|Third} time the bell rings in place 179.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 537: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 179.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 179, with a {name} and a {gold}.
Text line B of scene 179: <>
glued onto the same line.
Text line C of scene 179, {not brave: cautious|bold}.
* [Take the left road from 179] You take the left road. -> scene_180
* [Take the right road from 179] You take the right road. #right
  -> scene_180
* {brave} [Run ahead] -> scene_180
=== scene_180 ===
~ visited = visited + 1
~ temp here = 180
Scene 180 opens: {name} carries {gold} gold and {inventory}. #scene_180
{~The wind howls|Rain falls|The sun burns} over the road to 180.
{&First|Second|Third} time the bell rings in place 180.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 540: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 180.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 180, with a {name} and a {gold}.
Text line B of scene 180: <>
glued onto the same line.
Text line C of scene 180, {not brave: cautious|bold}.
* [Take the left road from 180] You take the left road. -> scene_181
* [Take the right road from 180] You take the right road. #right
  -> scene_181
* {brave} [Run ahead] -> scene_181
=== scene_181 ===
~ visited = visited + 1
~ temp here = 181
Scene 181 opens: {name} carries {gold} gold and {inventory}. #scene_181
{~The wind howls|Rain falls|The sun burns} over the road to 181.
{&First|Second|Third} time the bell rings in place 181.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 543: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 181.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 181, with a {name} and a {gold}.
Text line B of scene 181: <>
glued onto the same line.
Text line C of scene 181, {not brave: cautious|bold}.
* [Take the left road from 181] You take the left road. -> scene_182
* [Take the right road from 181] You take the right road. #right
  -> scene_182
* {brave} [Run ahead] -> scene_182
=== scene_182 ===
~ visited = visited + 1
~ temp here = 182
Scene 182 opens: {name} carries {gold} gold and {inventory}. #scene_182
{~The wind howls|Rain falls|The sun burns} over the road to 182.
{&First|Second|Third} time the bell rings in place 182.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 546: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 182.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 182, with a {name} and a {gold}.
Text line B of scene 182: <>
glued onto the same line.
Text line C of scene 182, {not brave: cautious|bold}.
* [Take the left road from 182] You take the left road. -> scene_183
* [Take the right road from 182] You take the right road. #right
  -> scene_183
* {brave} [Run ahead] -> scene_183
=== scene_183 ===
~ visited = visited + 1
~ temp here = 183
Scene 183 opens: {name} carries {gold} gold and {inventory}. #scene_183
{~The wind howls|Rain falls|The sun burns} over the road to 183.
{&First|Second|Third} time the bell rings in place 183.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 549: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 183.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 183, with a {name} and a {gold}.
Text line B of scene 183: <>
glued onto the same line.
Text line C of scene 183, {not brave: cautious|bold}.
* [Take the left road from 183] You take the left road. -> scene_184
* [Take the right road from 183] You take the right road. #right
  -> scene_184
* {brave} [Run ahead] -> scene_184
=== scene_184 ===
~ visited = visited + 1
~ temp here = 184
Scene 184 opens: {name} carries {gold} gold and {inventory}. #scene_184
{~The wind howls|Rain falls|The sun burns} over the road to 184.
{&First|Second|Third} time the bell rings in place 184.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 552: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 184.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 184, with a {name} and a {gold}.
Text line B of scene 184: <>
glued onto the same line.
Text line C of scene 184, {not brave: cautious|bold}.
* [Take the left road from 184] You take the left road. -> scene_185
* [Take the right road from 184] You take the right road. #right
  -> scene_185
* {brave} [Run ahead] -> scene_185
=== scene_185 ===
~ visited = visited + 1
~ temp here = 185
Scene 185 opens: {name} carries {gold} gold and {inventory}. #scene_185
{~The wind howls|Rain falls|The sun burns} over the road to 185.
{&First|Second|Third} time the bell rings in place 185.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 555: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 185.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 185, with a {name} and a {gold}.
Text line B of scene 185: <>
glued onto the same line.
Text line C of scene 185, {not brave: cautious|bold}.
* [Take the left road from 185] You take the left road. -> scene_186
* [Take the right road from 185] You take the right road. #right
  -> scene_186
* {brave} [Run ahead] -> scene_186
=== scene_186 ===
~ visited = visited + 1
~ temp here = 186
Scene 186 opens: {name} carries {gold} gold and {inventory}. #scene_186
{~The wind howls|Rain falls|The sun burns} over the road to 186.
{&First|Second|Third} time the bell rings in place 186.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 558: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 186.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 186, with a {name} and a {gold}.
Text line B of scene 186: <>
glued onto the same line.
Text line C of scene 186, {not brave: cautious|bold}.
* [Take the left road from 186] You take the left road. -> scene_187
* [Take the right road from 186] You take the right road. #right
  -> scene_187
* {brave} [Run ahead] -> scene_187
=== scene_187 ===
~ visited = visited + 1
~ temp here = 187
Scene 187 opens: {name} carries {gold} gold and {inventory}. #scene_187
{~The wind howls|Rain falls|The sun burns} over the road to 187.
{&First|Second|Third} time the bell rings in place 187.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 561: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 187.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 187, with a {name} and a {gold}.
Text line B of scene 187: <>
glued onto the same line.
Text line C of scene 187, {not brave: cautious|bold}.
* [Take the left road from 187] You take the left road. -> scene_188
* [Take the right road from 187] You take the right road. #right
  -> scene_188
* {brave} [Run ahead] -> scene_188
=== scene_188 ===
~ visited = visited + 1
~ temp here = 188
Scene 188 opens: {name} carries {gold} gold and {inventory}. #scene_188
{~The wind howls|Rain falls|The sun burns} over the road to 188.
{&First|Second|Third} time the bell rings in place 188.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 564: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 188.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 188, with a {name} and a {gold}.
Text line B of scene 188: <>
glued onto the same line.
Text line C of scene 188, {not brave: cautious|bold}.
* [Take the left road from 188] You take the left road. -> scene_189
* [Take the right road from 188] You take the right road. #right
  -> scene_189
* {brave} [Run ahead] -> scene_189
=== scene_189 ===
~ visited = visited + 1
~ temp here = 189
Scene 189 opens: {name} carries {gold} gold and {inventory}. #scene_189
{~The wind howls|Rain falls|The sun burns} over the road to 189.
{&First|Second|Third} time the bell rings in place 189.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 567: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 189.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 189, with a {name} and a {gold}.
Text line B of scene 189: <>
glued onto the same line.
Text line C of scene 189, {not brave: cautious|bold}.
* [Take the left road from 189] You take the left road. -> scene_190
* [Take the right road from 189] You take the right road. #right
  -> scene_190
* {brave} [Run ahead] -> scene_190
=== scene_190 ===
~ visited = visited + 1
~ temp here = 190
Scene 190 opens: {name} carries {gold} gold and {inventory}. #scene_190
{~The wind howls|Rain falls|The sun burns} over the road to 190.
{&First|Second|Third} time the bell rings in place 190.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 570: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 190.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 190, with a {name} and a {gold}.
Text line B of scene 190: <>
glued onto the same line.
Text line C of scene 190, {not brave: cautious|bold}.
* [Take the left road from 190] You take the left road. -> scene_191
* [Take the right road from 190] You take the right road. #right
  -> scene_191
* {brave} [Run ahead] -> scene_191
=== scene_191 ===
~ visited = visited + 1
~ temp here = 191
Scene 191 opens: {name} carries {gold} gold and {inventory}. #scene_191
{~The wind howls|Rain falls|The sun burns} over the road to 191.
{&First|Second|Third} time the bell rings in place 191.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 573: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 191.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 191, with a {name} and a {gold}.
Text line B of scene 191: <>
glued onto the same line.
Text line C of scene 191, {not brave: cautious|bold}.
* [Take the left road from 191] You take the left road. -> scene_192
* [Take the right road from 191] You take the right road. #right
  -> scene_192
* {brave} [Run ahead] -> scene_192
=== scene_192 ===
~ visited = visited + 1
~ temp here = 192
Scene 192 opens: {name} carries {gold} gold and {inventory}. #scene_192
{~The wind howls|Rain falls|The sun burns} over the road to 192.
{&First|Second|Third} time the bell rings in place 192.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 576: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 192.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 192, with a {name} and a {gold}.
Text line B of scene 192: <>
glued onto the same line.
Text line C of scene 192, {not brave: cautious|bold}.
* [Take the left road from 192] You take the left road. -> scene_193
* [Take the right road from 192] You take the right road. #right
  -> scene_193
* {brave} [Run ahead] -> scene_193
=== scene_193 ===
~ visited = visited + 1
~ temp here = 193
Scene 193 opens: {name} carries {gold} gold and {inventory}. #scene_193
{~The wind howls|Rain falls|The sun burns} over the road to 193.
{&First|Second|Third} time the bell rings in place 193.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 579: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 193.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 193, with a {name} and a {gold}.
Text line B of scene 193: <>
glued onto the same line.
Text line C of scene 193, {not brave: cautious|bold}.
* [Take the left road from 193] You take the left road. -> scene_194
* [Take the right road from 193] You take the right road. #right
  -> scene_194
* {brave} [Run ahead] -> scene_194
=== scene_194 ===
~ visited = visited + 1
~ temp here = 194
Scene 194 opens: {name} carries {gold} gold and {inventory}. #scene_194
{~The wind howls|Rain falls|The sun burns} over the road to 194.
{&First|Second|Third} time the bell rings in place 194.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 582: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 194.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 194, with a {name} and a {gold}.
Text line B of scene 194: <>
glued onto the same line.
Text line C of scene 194, {not brave: cautious|bold}.
* [Take the left road from 194] You take the left road. -> scene_195
* [Take the right road from 194] You take the right road. #right
  -> scene_195
* {brave} [Run ahead] -> scene_195
=== scene_195 ===
~ visited = visited + 1
~ temp here = 195
Scene 195 opens: {name} carries {gold} gold and {inventory}. #scene_195
{~The wind howls|Rain falls|The sun burns} over the road to 195.
{&First|Second|Third} time the bell rings in place 195.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 585: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 195.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 195, with a {name} and a {gold}.
Text line B of scene 195: <>
glued onto the same line.
Text line C of scene 195, {not brave: cautious|bold}.
* [Take the left road from 195] You take the left road. -> scene_196
* [Take the right road from 195] You take the right road. #right
  -> scene_196
* {brave} [Run ahead] -> scene_196
=== scene_196 ===
~ visited = visited + 1
~ temp here = 196
Scene 196 opens: {name} carries {gold} gold and {inventory}. #scene_196
{~The wind howls|Rain falls|The sun burns} over the road to 196.
{&First|Second|Third} time the bell rings in place 196.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 588: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 196.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 196, with a {name} and a {gold}.
Text line B of scene 196: <>
glued onto the same line.
Text line C of scene 196, {not brave: cautious|bold}.
* [Take the left road from 196] You take the left road. -> scene_197
* [Take the right road from 196] You take the right road. #right
  -> scene_197
* {brave} [Run ahead] -> scene_197
=== scene_197 ===
~ visited = visited + 1
~ temp here = 197
Scene 197 opens: {name} carries {gold} gold and {inventory}. #scene_197
{~The wind howls|Rain falls|The sun burns} over the road to 197.
{&First|Second|Third} time the bell rings in place 197.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 591: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 197.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 197, with a {name} and a {gold}.
Text line B of scene 197: <>
glued onto the same line.
Text line C of scene 197, {not brave: cautious|bold}.
* [Take the left road from 197] You take the left road. -> scene_198
* [Take the right road from 197] You take the right road. #right
  -> scene_198
* {brave} [Run ahead] -> scene_198
=== scene_198 ===
~ visited = visited + 1
~ temp here = 198
Scene 198 opens: {name} carries {gold} gold and {inventory}. #scene_198
{~The wind howls|Rain falls|The sun burns} over the road to 198.
{&First|Second|Third} time the bell rings in place 198.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 594: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 198.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 198, with a {name} and a {gold}.
Text line B of scene 198: <>
glued onto the same line.
Text line C of scene 198, {not brave: cautious|bold}.
* [Take the left road from 198] You take the left road. -> scene_199
* [Take the right road from 198] You take the right road. #right
  -> scene_199
* {brave} [Run ahead] -> scene_199
=== scene_199 ===
~ visited = visited + 1
~ temp here = 199
Scene 199 opens: {name} carries {gold} gold and {inventory}. #scene_199
{~The wind howls|Rain falls|The sun burns} over the road to 199.
{&First|Second|Third} time the bell rings in place 199.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 597: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 199.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 199, with a {name} and a {gold}.
Text line B of scene 199: <>
glued onto the same line.
Text line C of scene 199, {not brave: cautious|bold}.
* [Take the left road from 199] You take the left road. -> scene_200
* [Take the right road from 199] You take the right road. #right
  -> scene_200
* {brave} [Run ahead] -> scene_200
=== scene_200 ===
~ visited = visited + 1
~ temp here = 200
Scene 200 opens: {name} carries {gold} gold and {inventory}. #scene_200
{~The wind howls|Rain falls|The sun burns} over the road to 200.
{&First|Second|Third} time the bell rings in place 200.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 600: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 200.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 200, with a {name} and a {gold}.
Text line B of scene 200: <>
glued onto the same line.
Text line C of scene 200, {not brave: cautious|bold}.
* [Take the left road from 200] You take the left road. -> scene_201
* [Take the right road from 200] You take the right road. #right
  -> scene_201
* {brave} [Run ahead] -> scene_201
=== scene_201 ===
~ visited = visited + 1
~ temp here = 201
Scene 201 opens: {name} carries {gold} gold and {inventory}. #scene_201
{~The wind howls|Rain falls|The sun burns} over the road to 201.
{&First|Second|Third} time the bell rings in place 201.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 603: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 201.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 201, with a {name} and a {gold}.
Text line B of scene 201: <>
glued onto the same line.
Text line C of scene 201, {not brave: cautious|bold}.
* [Take the left road from 201] You take the left road. -> scene_202
* [Take the right road from 201] You take the right road. #right
  -> scene_202
* {brave} [Run ahead] -> scene_202
=== scene_202 ===
~ visited = visited + 1
~ temp here = 202
Scene 202 opens: {name} carries {gold} gold and {inventory}. #scene_202
{~The wind howls|Rain falls|The sun burns} over the road to 202.
{&First|Second|Third} time the bell rings in place 202.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 606: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 202.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 202, with a {name} and a {gold}.
Text line B of scene 202: <>
glued onto the same line.
Text line C of scene 202, {not brave: cautious|bold}.
* [Take the left road from 202] You take the left road. -> scene_203
* [Take the right road from 202] You take the right road. #right
  -> scene_203
* {brave} [Run ahead] -> scene_203
=== scene_203 ===
~ visited = visited + 1
~ temp here = 203
Scene 203 opens: {name} carries {gold} gold and {inventory}. #scene_203
{~The wind howls|Rain falls|The sun burns} over the road to 203.
{&First|Second|Third} time the bell rings in place 203.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 609: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 203.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 203, with a {name} and a {gold}.
Text line B of scene 203: <>
glued onto the same line.
Text line C of scene 203, {not brave: cautious|bold}.
* [Take the left road from 203] You take the left road. -> scene_204
* [Take the right road from 203] You take the right road. #right
  -> scene_204
* {brave} [Run ahead] -> scene_204
=== scene_204 ===
~ visited = visited + 1
~ temp here = 204
Scene 204 opens: {name} carries {gold} gold and {inventory}. #scene_204
{~The wind howls|Rain falls|The sun burns} over the road to 204.
{&First|Second|Third} time the bell rings in place 204.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 612: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 204.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 204, with a {name} and a {gold}.
Text line B of scene 204: <>
glued onto the same line.
Text line C of scene 204, {not brave: cautious|bold}.
* [Take the left road from 204] You take the left road. -> scene_205
* [Take the right road from 204] You take the right road. #right
  -> scene_205
* {brave} [Run ahead] -> scene_205
=== scene_205 ===
~ visited = visited + 1
~ temp here = 205
Scene 205 opens: {name} carries {gold} gold and {inventory}. #scene_205
{~The wind howls|Rain falls|The sun burns} over the road to 205.
{&First|Second|Third} time the bell rings in place 205.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 615: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 205.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 205, with a {name} and a {gold}.
Text line B of scene 205: <>
glued onto the same line.
Text line C of scene 205, {not brave: cautious|bold}.
* [Take the left road from 205] You take the left road. -> scene_206
* [Take the right road from 205] You take the right road. #right
  -> scene_206
* {brave} [Run ahead] -> scene_206
=== scene_206 ===
~ visited = visited + 1
~ temp here = 206
Scene 206 opens: {name} carries {gold} gold and {inventory}. #scene_206
{~The wind howls|Rain falls|The sun burns} over the road to 206.
{&First|Second|Third} time the bell rings in place 206.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 618: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 206.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 206, with a {name} and a {gold}.
Text line B of scene 206: <>
glued onto the same line.
Text line C of scene 206, {not brave: cautious|bold}.
* [Take the left road from 206] You take the left road. -> scene_207
* [Take the right road from 206] You take the right road. #right
  -> scene_207
* {brave} [Run ahead] -> scene_207
=== scene_207 ===
~ visited = visited + 1
~ temp here = 207
Scene 207 opens: {name} carries {gold} gold and {inventory}. #scene_207
{~The wind howls|Rain falls|The sun burns} over the road to 207.
{&First|Second|Third} time the bell rings in place 207.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 621: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 207.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 207, with a {name} and a {gold}.
Text line B of scene 207: <>
glued onto the same line.
Text line C of scene 207, {not brave: cautious|bold}.
* [Take the left road from 207] You take the left road. -> scene_208
* [Take the right road from 207] You take the right road. #right
  -> scene_208
* {brave} [Run ahead] -> scene_208
=== scene_208 ===
~ visited = visited + 1
~ temp here = 208
Scene 208 opens: {name} carries {gold} gold and {inventory}. #scene_208
{~The wind howls|Rain falls|The sun burns} over the road to 208.
{&First|Second|Third} time the bell rings in place 208.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 624: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 208.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 208, with a {name} and a {gold}.
Text line B of scene 208: <>
glued onto the same line.
Text line C of scene 208, {not brave: cautious|bold}.
* [Take the left road from 208] You take the left road. -> scene_209
* [Take the right road from 208] You take the right road. #right
  -> scene_209
* {brave} [Run ahead] -> scene_209
=== scene_209 ===
~ visited = visited + 1
~ temp here = 209
Scene 209 opens: {name} carries {gold} gold and {inventory}. #scene_209
{~The wind howls|Rain falls|The sun burns} over the road to 209.
{&First|Second|Third} time the bell rings in place 209.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 627: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 209.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 209, with a {name} and a {gold}.
Text line B of scene 209: <>
glued onto the same line.
Text line C of scene 209, {not brave: cautious|bold}.
* [Take the left road from 209] You take the left road. -> scene_210
* [Take the right road from 209] You take the right road. #right
  -> scene_210
* {brave} [Run ahead] -> scene_210
=== scene_210 ===
~ visited = visited + 1
~ temp here = 210
Scene 210 opens: {name} carries {gold} gold and {inventory}. #scene_210
{~The wind howls|Rain falls|The sun burns} over the road to 210.
{&First|Second|Third} time the bell rings in place 210.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 630: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 210.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 210, with a {name} and a {gold}.
Text line B of scene 210: <>
glued onto the same line.
Text line C of scene 210, {not brave: cautious|bold}.
* [Take the left road from 210] You take the left road. -> scene_211
* [Take the right road from 210] You take the right road. #right
  -> scene_211
* {brave} [Run ahead] -> scene_211
=== scene_211 ===
~ visited = visited + 1
~ temp here = 211
Scene 211 opens: {name} carries {gold} gold and {inventory}. #scene_211
{~The wind howls|Rain falls|The sun burns} over the road to 211.
{&First|Second|Third} time the bell rings in place 211.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 633: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 211.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 211, with a {name} and a {gold}.
Text line B of scene 211: <>
glued onto the same line.
Text line C of scene 211, {not brave: cautious|bold}.
* [Take the left road from 211] You take the left road. -> scene_212
* [Take the right road from 211] You take the right road. #right
  -> scene_212
* {brave} [Run ahead] -> scene_212
=== scene_212 ===
~ visited = visited + 1
~ temp here = 212
Scene 212 opens: {name} carries {gold} gold and {inventory}. #scene_212
{~The wind howls|Rain falls|The sun burns} over the road to 212.
{&First|Second|Third} time the bell rings in place 212.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 636: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 212.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 212, with a {name} and a {gold}.
Text line B of scene 212: <>
glued onto the same line.
Text line C of scene 212, {not brave: cautious|bold}.
* [Take the left road from 212] You take the left road. -> scene_213
* [Take the right road from 212] You take the right road. #right
  -> scene_213
* {brave} [Run ahead] -> scene_213
=== scene_213 ===
~ visited = visited + 1
~ temp here = 213
Scene 213 opens: {name} carries {gold} gold and {inventory}. #scene_213
{~The wind howls|Rain falls|The sun burns} over the road to 213.
{&First|Second|Third} time the bell rings in place 213.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 639: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 213.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 213, with a {name} and a {gold}.
Text line B of scene 213: <>
glued onto the same line.
Text line C of scene 213, {not brave: cautious|bold}.
* [Take the left road from 213] You take the left road. -> scene_214
* [Take the right road from 213] You take the right road. #right
  -> scene_214
* {brave} [Run ahead] -> scene_214
=== scene_214 ===
~ visited = visited + 1
~ temp here = 214
Scene 214 opens: {name} carries {gold} gold and {inventory}. #scene_214
{~The wind howls|Rain falls|The sun burns} over the road to 214.
{&First|Second|Third} time the bell rings in place 214.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 642: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 214.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 214, with a {name} and a {gold}.
Text line B of scene 214: <>
glued onto the same line.
Text line C of scene 214, {not brave: cautious|bold}.
* [Take the left road from 214] You take the left road. -> scene_215
* [Take the right road from 214] You take the right road. #right
  -> scene_215
* {brave} [Run ahead] -> scene_215
=== scene_215 ===
~ visited = visited + 1
~ temp here = 215
Scene 215 opens: {name} carries {gold} gold and {inventory}. #scene_215
{~The wind howls|Rain falls|The sun burns} over the road to 215.
{&First|Second|Third} time the bell rings in place 215.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 645: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 215.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 215, with a {name} and a {gold}.
Text line B of scene 215: <>
glued onto the same line.
Text line C of scene 215, {not brave: cautious|bold}.
* [Take the left road from 215] You take the left road. -> scene_216
* [Take the right road from 215] You take the right road. #right
  -> scene_216
* {brave} [Run ahead] -> scene_216
=== scene_216 ===
~ visited = visited + 1
~ temp here = 216
Scene 216 opens: {name} carries {gold} gold and {inventory}. #scene_216
{~The wind howls|Rain falls|The sun burns} over the road to 216.
{&First|Second|Third} time the bell rings in place 216.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 648: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 216.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 216, with a {name} and a {gold}.
Text line B of scene 216: <>
glued onto the same line.
Text line C of scene 216, {not brave: cautious|bold}.
* [Take the left road from 216] You take the left road. -> scene_217
* [Take the right road from 216] You take the right road. #right
  -> scene_217
* {brave} [Run ahead] -> scene_217
=== scene_217 ===
~ visited = visited + 1
~ temp here = 217
Scene 217 opens: {name} carries {gold} gold and {inventory}. #scene_217
{~The wind howls|Rain falls|The sun burns} over the road to 217.
{&First|Second|Third} time the bell rings in place 217.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 651: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 217.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 217, with a {name} and a {gold}.
Text line B of scene 217: <>
glued onto the same line.
Text line C of scene 217, {not brave: cautious|bold}.
* [Take the left road from 217] You take the left road. -> scene_218
* [Take the right road from 217] You take the right road. #right
  -> scene_218
* {brave} [Run ahead] -> scene_218
=== scene_218 ===
~ visited = visited + 1
~ temp here = 218
Scene 218 opens: {name} carries {gold} gold and {inventory}. #scene_218
{~The wind howls|Rain falls|The sun burns} over the road to 218.
{&First|Second|Third} time the bell rings in place 218.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 654: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 218.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 218, with a {name} and a {gold}.
Text line B of scene 218: <>
glued onto the same line.
Text line C of scene 218, {not brave: cautious|bold}.
* [Take the left road from 218] You take the left road. -> scene_219
* [Take the right road from 218] You take the right road. #right
  -> scene_219
* {brave} [Run ahead] -> scene_219
=== scene_219 ===
~ visited = visited + 1
~ temp here = 219
Scene 219 opens: {name} carries {gold} gold and {inventory}. #scene_219
{~The wind howls|Rain falls|The sun burns} over the road to 219.
{&First|Second|Third} time the bell rings in place 219.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 657: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 219.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 219, with a {name} and a {gold}.
Text line B of scene 219: <>
glued onto the same line.
Text line C of scene 219, {not brave: cautious|bold}.
* [Take the left road from 219] You take the left road. -> scene_220
* [Take the right road from 219] You take the right road. #right
  -> scene_220
* {brave} [Run ahead] -> scene_220
=== scene_220 ===
~ visited = visited + 1
~ temp here = 220
Scene 220 opens: {name} carries {gold} gold and {inventory}. #scene_220
{~The wind howls|Rain falls|The sun burns} over the road to 220.
{&First|Second|Third} time the bell rings in place 220.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 660: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 220.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 220, with a {name} and a {gold}.
Text line B of scene 220: <>
glued onto the same line.
Text line C of scene 220, {not brave: cautious|bold}.
* [Take the left road from 220] You take the left road. -> scene_221
* [Take the right road from 220] You take the right road. #right
  -> scene_221
* {brave} [Run ahead] -> scene_221
=== scene_221 ===
~ visited = visited + 1
~ temp here = 221
Scene 221 opens: {name} carries {gold} gold and {inventory}. #scene_221
{~The wind howls|Rain falls|The sun burns} over the road to 221.
{&First|Second|Third} time the bell rings in place 221.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 663: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 221.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 221, with a {name} and a {gold}.
Text line B of scene 221: <>
glued onto the same line.
Text line C of scene 221, {not brave: cautious|bold}.
* [Take the left road from 221] You take the left road. -> scene_222
* [Take the right road from 221] You take the right road. #right
  -> scene_222
* {brave} [Run ahead] -> scene_222
=== scene_222 ===
~ visited = visited + 1
~ temp here = 222
Scene 222 opens: {name} carries {gold} gold and {inventory}. #scene_222
{~The wind howls|Rain falls|The sun burns} over the road to 222.
{&First|Second|Third} time the bell rings in place 222.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 666: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 222.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 222, with a {name} and a {gold}.
Text line B of scene 222: <>
glued onto the same line.
Text line C of scene 222, {not brave: cautious|bold}.
* [Take the left road from 222] You take the left road. -> scene_223
* [Take the right road from 222] You take the right road. #right
  -> scene_223
* {brave} [Run ahead] -> scene_223
=== scene_223 ===
~ visited = visited + 1
~ temp here = 223
Scene 223 opens: {name} carries {gold} gold and {inventory}. #scene_223
{~The wind howls|Rain falls|The sun burns} over the road to 223.
{&First|Second|Third} time the bell rings in place 223.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 669: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 223.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 223, with a {name} and a {gold}.
Text line B of scene 223: <>
glued onto the same line.
Text line C of scene 223, {not brave: cautious|bold}.
* [Take the left road from 223] You take the left road. -> scene_224
* [Take the right road from 223] You take the right road. #right
  -> scene_224
* {brave} [Run ahead] -> scene_224
=== scene_224 ===
~ visited = visited + 1
~ temp here = 224
Scene 224 opens: {name} carries {gold} gold and {inventory}. #scene_224
{~The wind howls|Rain falls|The sun burns} over the road to 224.
{&First|Second|Third} time the bell rings in place 224.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 672: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 224.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 224, with a {name} and a {gold}.
Text line B of scene 224: <>
glued onto the same line.
Text line C of scene 224, {not brave: cautious|bold}.
* [Take the left road from 224] You take the left road. -> scene_225
* [Take the right road from 224] You take the right road. #right
  -> scene_225
* {brave} [Run ahead] -> scene_225
=== scene_225 ===
~ visited = visited + 1
~ temp here = 225
Scene 225 opens: {name} carries {gold} gold and {inventory}. #scene_225
{~The wind howls|Rain falls|The sun burns} over the road to 225.
{&First|Second|Third} time the bell rings in place 225.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 675: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 225.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 225, with a {name} and a {gold}.
Text line B of scene 225: <>
glued onto the same line.
Text line C of scene 225, {not brave: cautious|bold}.
* [Take the left road from 225] You take the left road. -> scene_226
* [Take the right road from 225] You take the right road. #right
  -> scene_226
* {brave} [Run ahead] -> scene_226
=== scene_226 ===
~ visited = visited + 1
~ temp here = 226
Scene 226 opens: {name} carries {gold} gold and {inventory}. #scene_226
{~The wind howls|Rain falls|The sun burns} over the road to 226.
{&First|Second|Third} time the bell rings in place 226.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 678: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 226.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 226, with a {name} and a {gold}.
Text line B of scene 226: <>
glued onto the same line.
Text line C of scene 226, {not brave: cautious|bold}.
* [Take the left road from 226] You take the left road. -> scene_227
* [Take the right road from 226] You take the right road. #right
  -> scene_227
* {brave} [Run ahead] -> scene_227
=== scene_227 ===
~ visited = visited + 1
~ temp here = 227
Scene 227 opens: {name} carries {gold} gold and {inventory}. #scene_227
{~The wind howls|Rain falls|The sun burns} over the road to 227.
{&First|Second|Third} time the bell rings in place 227.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 681: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 227.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 227, with a {name} and a {gold}.
Text line B of scene 227: <>
glued onto the same line.
Text line C of scene 227, {not brave: cautious|bold}.
* [Take the left road from 227] You take the left road. -> scene_228
* [Take the right road from 227] You take the right road. #right
  -> scene_228
* {brave} [Run ahead] -> scene_228
=== scene_228 ===
~ visited = visited + 1
~ temp here = 228
Scene 228 opens: {name} carries {gold} gold and {inventory}. #scene_228
{~The wind howls|Rain falls|The sun burns} over the road to 228.
{&First|Second|Third} time the bell rings in place 228.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 684: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 228.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 228, with a {name} and a {gold}.
Text line B of scene 228: <>
glued onto the same line.
Text line C of scene 228, {not brave: cautious|bold}.
* [Take the left road from 228] You take the left road. -> scene_229
* [Take the right road from 228] You take the right road. #right
  -> scene_229
* {brave} [Run ahead] -> scene_229
=== scene_229 ===
~ visited = visited + 1
~ temp here = 229
Scene 229 opens: {name} carries {gold} gold and {inventory}. #scene_229
{~The wind howls|Rain falls|The sun burns} over the road to 229.
{&First|Second|Third} time the bell rings in place 229.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 687: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 229.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 229, with a {name} and a {gold}.
Text line B of scene 229: <>
glued onto the same line.
Text line C of scene 229, {not brave: cautious|bold}.
* [Take the left road from 229] You take the left road. -> scene_230
* [Take the right road from 229] You take the right road. #right
  -> scene_230
* {brave} [Run ahead] -> scene_230
=== scene_230 ===
~ visited = visited + 1
~ temp here = 230
Scene 230 opens: {name} carries {gold} gold and {inventory}. #scene_230
{~The wind howls|Rain falls|The sun burns} over the road to 230.
{&First|Second|Third} time the bell rings in place 230.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 690: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 230.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 230, with a {name} and a {gold}.
Text line B of scene 230: <>
glued onto the same line.
Text line C of scene 230, {not brave: cautious|bold}.
* [Take the left road from 230] You take the left road. -> scene_231
* [Take the right road from 230] You take the right road. #right
  -> scene_231
* {brave} [Run ahead] -> scene_231
=== scene_231 ===
~ visited = visited + 1
~ temp here = 231
Scene 231 opens: {name} carries {gold} gold and {inventory}. #scene_231
{~The wind howls|Rain falls|The sun burns} over the road to 231.
{&First|Second|Third} time the bell rings in place 231.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 693: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 231.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 231, with a {name} and a {gold}.
Text line B of scene 231: <>
glued onto the same line.
Text line C of scene 231, {not brave: cautious|bold}.
* [Take the left road from 231] You take the left road. -> scene_232
* [Take the right road from 231] You take the right road. #right
  -> scene_232
* {brave} [Run ahead] -> scene_232
=== scene_232 ===
~ visited = visited + 1
~ temp here = 232
Scene 232 opens: {name} carries {gold} gold and {inventory}. #scene_232
{~The wind howls|Rain falls|The sun burns} over the road to 232.
{&First|Second|Third} time the bell rings in place 232.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 696: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 232.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 232, with a {name} and a {gold}.
Text line B of scene 232: <>
glued onto the same line.
Text line C of scene 232, {not brave: cautious|bold}.
* [Take the left road from 232] You take the left road. -> scene_233
* [Take the right road from 232] You take the right road. #right
  -> scene_233
* {brave} [Run ahead] -> scene_233
=== scene_233 ===
~ visited = visited + 1
~ temp here = 233
Scene 233 opens: {name} carries {gold} gold and {inventory}. #scene_233
{~The wind howls|Rain falls|The sun burns} over the road to 233.
{&First|Second|Third} time the bell rings in place 233.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 699: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 233.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 233, with a {name} and a {gold}.
Text line B of scene 233: <>
glued onto the same line.
Text line C of scene 233, {not brave: cautious|bold}.
* [Take the left road from 233] You take the left road. -> scene_234
* [Take the right road from 233] You take the right road. #right
  -> scene_234
* {brave} [Run ahead] -> scene_234
=== scene_234 ===
~ visited = visited + 1
~ temp here = 234
Scene 234 opens: {name} carries {gold} gold and {inventory}. #scene_234
{~The wind howls|Rain falls|The sun burns} over the road to 234.
{&First|Second|Third} time the bell rings in place 234.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 702: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 234.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 234, with a {name} and a {gold}.
Text line B of scene 234: <>
glued onto the same line.
Text line C of scene 234, {not brave: cautious|bold}.
* [Take the left road from 234] You take the left road. -> scene_235
* [Take the right road from 234] You take the right road. #right
  -> scene_235
* {brave} [Run ahead] -> scene_235
=== scene_235 ===
~ visited = visited + 1
~ temp here = 235
Scene 235 opens: {name} carries {gold} gold and {inventory}. #scene_235
{~The wind howls|Rain falls|The sun burns} over the road to 235.
{&First|Second|Third} time the bell rings in place 235.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 705: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 235.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 235, with a {name} and a {gold}.
Text line B of scene 235: <>
glued onto the same line.
Text line C of scene 235, {not brave: cautious|bold}.
* [Take the left road from 235] You take the left road. -> scene_236
* [Take the right road from 235] You take the right road. #right
  -> scene_236
* {brave} [Run ahead] -> scene_236
=== scene_236 ===
~ visited = visited + 1
~ temp here = 236
Scene 236 opens: {name} carries {gold} gold and {inventory}. #scene_236
{~The wind howls|Rain falls|The sun burns} over the road to 236.
{&First|Second|Third} time the bell rings in place 236.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 708: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 236.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 236, with a {name} and a {gold}.
Text line B of scene 236: <>
glued onto the same line.
Text line C of scene 236, {not brave: cautious|bold}.
* [Take the left road from 236] You take the left road. -> scene_237
* [Take the right road from 236] You take the right road. #right
  -> scene_237
* {brave} [Run ahead] -> scene_237
=== scene_237 ===
~ visited = visited + 1
~ temp here = 237
Scene 237 opens: {name} carries {gold} gold and {inventory}. #scene_237
{~The wind howls|Rain falls|The sun burns} over the road to 237.
{&First|Second|Third} time the bell rings in place 237.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 711: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 237.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 237, with a {name} and a {gold}.
Text line B of scene 237: <>
glued onto the same line.
Text line C of scene 237, {not brave: cautious|bold}.
* [Take the left road from 237] You take the left road. -> scene_238
* [Take the right road from 237] You take the right road. #right
  -> scene_238
* {brave} [Run ahead] -> scene_238
=== scene_238 ===
~ visited = visited + 1
~ temp here = 238
Scene 238 opens: {name} carries {gold} gold and {inventory}. #scene_238
{~The wind howls|Rain falls|The sun burns} over the road to 238.
{&First|Second|Third} time the bell rings in place 238.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 714: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 238.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 238, with a {name} and a {gold}.
Text line B of scene 238: <>
glued onto the same line.
Text line C of scene 238, {not brave: cautious|bold}.
* [Take the left road from 238] You take the left road. -> scene_239
* [Take the right road from 238] You take the right road. #right
  -> scene_239
* {brave} [Run ahead] -> scene_239
=== scene_239 ===
~ visited = visited + 1
~ temp here = 239
Scene 239 opens: {name} carries {gold} gold and {inventory}. #scene_239
{~The wind howls|Rain falls|The sun burns} over the road to 239.
{&First|Second|Third} time the bell rings in place 239.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 717: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 239.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 239, with a {name} and a {gold}.
Text line B of scene 239: <>
glued onto the same line.
Text line C of scene 239, {not brave: cautious|bold}.
* [Take the left road from 239] You take the left road. -> scene_240
* [Take the right road from 239] You take the right road. #right
  -> scene_240
* {brave} [Run ahead] -> scene_240
=== scene_240 ===
~ visited = visited + 1
~ temp here = 240
Scene 240 opens: {name} carries {gold} gold and {inventory}. #scene_240
{~The wind howls|Rain falls|The sun burns} over the road to 240.
{&First|Second|Third} time the bell rings in place 240.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 720: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 240.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 240, with a {name} and a {gold}.
Text line B of scene 240: <>
glued onto the same line.
Text line C of scene 240, {not brave: cautious|bold}.
* [Take the left road from 240] You take the left road. -> scene_241
* [Take the right road from 240] You take the right road. #right
  -> scene_241
* {brave} [Run ahead] -> scene_241
=== scene_241 ===
~ visited = visited + 1
~ temp here = 241
Scene 241 opens: {name} carries {gold} gold and {inventory}. #scene_241
{~The wind howls|Rain falls|The sun burns} over the road to 241.
{&First|Second|Third} time the bell rings in place 241.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 723: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 241.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 241, with a {name} and a {gold}.
Text line B of scene 241: <>
glued onto the same line.
Text line C of scene 241, {not brave: cautious|bold}.
* [Take the left road from 241] You take the left road. -> scene_242
* [Take the right road from 241] You take the right road. #right
  -> scene_242
* {brave} [Run ahead] -> scene_242
=== scene_242 ===
~ visited = visited + 1
~ temp here = 242
Scene 242 opens: {name} carries {gold} gold and {inventory}. #scene_242
{~The wind howls|Rain falls|The sun burns} over the road to 242.
{&First|Second|Third} time the bell rings in place 242.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 726: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 242.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 242, with a {name} and a {gold}.
Text line B of scene 242: <>
glued onto the same line.
Text line C of scene 242, {not brave: cautious|bold}.
* [Take the left road from 242] You take the left road. -> scene_243
* [Take the right road from 242] You take the right road. #right
  -> scene_243
* {brave} [Run ahead] -> scene_243
=== scene_243 ===
~ visited = visited + 1
~ temp here = 243
Scene 243 opens: {name} carries {gold} gold and {inventory}. #scene_243
{~The wind howls|Rain falls|The sun burns} over the road to 243.
{&First|Second|Third} time the bell rings in place 243.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 729: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 243.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 243, with a {name} and a {gold}.
Text line B of scene 243: <>
glued onto the same line.
Text line C of scene 243, {not brave: cautious|bold}.
* [Take the left road from 243] You take the left road. -> scene_244
* [Take the right road from 243] You take the right road. #right
  -> scene_244
* {brave} [Run ahead] -> scene_244
=== scene_244 ===
~ visited = visited + 1
~ temp here = 244
Scene 244 opens: {name} carries {gold} gold and {inventory}. #scene_244
{~The wind howls|Rain falls|The sun burns} over the road to 244.
{&First|Second|Third} time the bell rings in place 244.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 732: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 244.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 244, with a {name} and a {gold}.
Text line B of scene 244: <>
glued onto the same line.
Text line C of scene 244, {not brave: cautious|bold}.
* [Take the left road from 244] You take the left road. -> scene_245
* [Take the right road from 244] You take the right road. #right
  -> scene_245
* {brave} [Run ahead] -> scene_245
=== scene_245 ===
~ visited = visited + 1
~ temp here = 245
Scene 245 opens: {name} carries {gold} gold and {inventory}. #scene_245
{~The wind howls|Rain falls|The sun burns} over the road to 245.
{&First|Second|Third} time the bell rings in place 245.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 735: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 245.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 245, with a {name} and a {gold}.
Text line B of scene 245: <>
glued onto the same line.
Text line C of scene 245, {not brave: cautious|bold}.
* [Take the left road from 245] You take the left road. -> scene_246
* [Take the right road from 245] You take the right road. #right
  -> scene_246
* {brave} [Run ahead] -> scene_246
=== scene_246 ===
~ visited = visited + 1
~ temp here = 246
Scene 246 opens: {name} carries {gold} gold and {inventory}. #scene_246
{~The wind howls|Rain falls|The sun burns} over the road to 246.
{&First|Second|Third} time the bell rings in place 246.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 738: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 246.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 246, with a {name} and a {gold}.
Text line B of scene 246: <>
glued onto the same line.
Text line C of scene 246, {not brave: cautious|bold}.
* [Take the left road from 246] You take the left road. -> scene_247
* [Take the right road from 246] You take the right road. #right
  -> scene_247
* {brave} [Run ahead] -> scene_247
=== scene_247 ===
~ visited = visited + 1
~ temp here = 247
Scene 247 opens: {name} carries {gold} gold and {inventory}. #scene_247
{~The wind howls|Rain falls|The sun burns} over the road to 247.
{&First|Second|Third} time the bell rings in place 247.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 741: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 247.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 247, with a {name} and a {gold}.
Text line B of scene 247: <>
glued onto the same line.
Text line C of scene 247, {not brave: cautious|bold}.
* [Take the left road from 247] You take the left road. -> scene_248
* [Take the right road from 247] You take the right road. #right
  -> scene_248
* {brave} [Run ahead] -> scene_248
=== scene_248 ===
~ visited = visited + 1
~ temp here = 248
Scene 248 opens: {name} carries {gold} gold and {inventory}. #scene_248
{~The wind howls|Rain falls|The sun burns} over the road to 248.
{&First|Second|Third} time the bell rings in place 248.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 744: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 248.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 248, with a {name} and a {gold}.
Text line B of scene 248: <>
glued onto the same line.
Text line C of scene 248, {not brave: cautious|bold}.
* [Take the left road from 248] You take the left road. -> scene_249
* [Take the right road from 248] You take the right road. #right
  -> scene_249
* {brave} [Run ahead] -> scene_249
=== scene_249 ===
~ visited = visited + 1
~ temp here = 249
Scene 249 opens: {name} carries {gold} gold and {inventory}. #scene_249
{~The wind howls|Rain falls|The sun burns} over the road to 249.
{&First|Second|Third} time the bell rings in place 249.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 747: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 249.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 249, with a {name} and a {gold}.
Text line B of scene 249: <>
glued onto the same line.
Text line C of scene 249, {not brave: cautious|bold}.
* [Take the left road from 249] You take the left road. -> scene_250
* [Take the right road from 249] You take the right road. #right
  -> scene_250
* {brave} [Run ahead] -> scene_250
=== scene_250 ===
~ visited = visited + 1
~ temp here = 250
Scene 250 opens: {name} carries {gold} gold and {inventory}. #scene_250
{~The wind howls|Rain falls|The sun burns} over the road to 250.
{&First|Second|Third} time the bell rings in place 250.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 750: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 250.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 250, with a {name} and a {gold}.
Text line B of scene 250: <>
glued onto the same line.
Text line C of scene 250, {not brave: cautious|bold}.
* [Take the left road from 250] You take the left road. -> scene_251
* [Take the right road from 250] You take the right road. #right
  -> scene_251
* {brave} [Run ahead] -> scene_251
=== scene_251 ===
~ visited = visited + 1
~ temp here = 251
Scene 251 opens: {name} carries {gold} gold and {inventory}. #scene_251
{~The wind howls|Rain falls|The sun burns} over the road to 251.
{&First|Second|Third} time the bell rings in place 251.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 753: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 251.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 251, with a {name} and a {gold}.
Text line B of scene 251: <>
glued onto the same line.
Text line C of scene 251, {not brave: cautious|bold}.
* [Take the left road from 251] You take the left road. -> scene_252
* [Take the right road from 251] You take the right road. #right
  -> scene_252
* {brave} [Run ahead] -> scene_252
=== scene_252 ===
~ visited = visited + 1
~ temp here = 252
Scene 252 opens: {name} carries {gold} gold and {inventory}. #scene_252
{~The wind howls|Rain falls|The sun burns} over the road to 252.
{&First|Second|Third} time the bell rings in place 252.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 756: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 252.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 252, with a {name} and a {gold}.
Text line B of scene 252: <>
glued onto the same line.
Text line C of scene 252, {not brave: cautious|bold}.
* [Take the left road from 252] You take the left road. -> scene_253
* [Take the right road from 252] You take the right road. #right
  -> scene_253
* {brave} [Run ahead] -> scene_253
=== scene_253 ===
~ visited = visited + 1
~ temp here = 253
Scene 253 opens: {name} carries {gold} gold and {inventory}. #scene_253
{~The wind howls|Rain falls|The sun burns} over the road to 253.
{&First|Second|Third} time the bell rings in place 253.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 759: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 253.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 253, with a {name} and a {gold}.
Text line B of scene 253: <>
glued onto the same line.
Text line C of scene 253, {not brave: cautious|bold}.
* [Take the left road from 253] You take the left road. -> scene_254
* [Take the right road from 253] You take the right road. #right
  -> scene_254
* {brave} [Run ahead] -> scene_254
=== scene_254 ===
~ visited = visited + 1
~ temp here = 254
Scene 254 opens: {name} carries {gold} gold and {inventory}. #scene_254
{~The wind howls|Rain falls|The sun burns} over the road to 254.
{&First|Second|Third} time the bell rings in place 254.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 762: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 254.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 254, with a {name} and a {gold}.
Text line B of scene 254: <>
glued onto the same line.
Text line C of scene 254, {not brave: cautious|bold}.
* [Take the left road from 254] You take the left road. -> scene_255
* [Take the right road from 254] You take the right road. #right
  -> scene_255
* {brave} [Run ahead] -> scene_255
=== scene_255 ===
~ visited = visited + 1
~ temp here = 255
Scene 255 opens: {name} carries {gold} gold and {inventory}. #scene_255
{~The wind howls|Rain falls|The sun burns} over the road to 255.
{&First|Second|Third} time the bell rings in place 255.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 765: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 255.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 255, with a {name} and a {gold}.
Text line B of scene 255: <>
glued onto the same line.
Text line C of scene 255, {not brave: cautious|bold}.
* [Take the left road from 255] You take the left road. -> scene_256
* [Take the right road from 255] You take the right road. #right
  -> scene_256
* {brave} [Run ahead] -> scene_256
=== scene_256 ===
~ visited = visited + 1
~ temp here = 256
Scene 256 opens: {name} carries {gold} gold and {inventory}. #scene_256
{~The wind howls|Rain falls|The sun burns} over the road to 256.
{&First|Second|Third} time the bell rings in place 256.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 768: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 256.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 256, with a {name} and a {gold}.
Text line B of scene 256: <>
glued onto the same line.
Text line C of scene 256, {not brave: cautious|bold}.
* [Take the left road from 256] You take the left road. -> scene_257
* [Take the right road from 256] You take the right road. #right
  -> scene_257
* {brave} [Run ahead] -> scene_257
=== scene_257 ===
~ visited = visited + 1
~ temp here = 257
Scene 257 opens: {name} carries {gold} gold and {inventory}. #scene_257
{~The wind howls|Rain falls|The sun burns} over the road to 257.
{&First|Second|Third} time the bell rings in place 257.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 771: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 257.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 257, with a {name} and a {gold}.
Text line B of scene 257: <>
glued onto the same line.
Text line C of scene 257, {not brave: cautious|bold}.
* [Take the left road from 257] You take the left road. -> scene_258
* [Take the right road from 257] You take the right road. #right
  -> scene_258
* {brave} [Run ahead] -> scene_258
=== scene_258 ===
~ visited = visited + 1
~ temp here = 258
Scene 258 opens: {name} carries {gold} gold and {inventory}. #scene_258
{~The wind howls|Rain falls|The sun burns} over the road to 258.
{&First|Second|Third} time the bell rings in place 258.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 774: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 258.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 258, with a {name} and a {gold}.
Text line B of scene 258: <>
glued onto the same line.
Text line C of scene 258, {not brave: cautious|bold}.
* [Take the left road from 258] You take the left road. -> scene_259
* [Take the right road from 258] You take the right road. #right
  -> scene_259
* {brave} [Run ahead] -> scene_259
=== scene_259 ===
~ visited = visited + 1
~ temp here = 259
Scene 259 opens: {name} carries {gold} gold and {inventory}. #scene_259
{~The wind howls|Rain falls|The sun burns} over the road to 259.
{&First|Second|Third} time the bell rings in place 259.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 777: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 259.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 259, with a {name} and a {gold}.
Text line B of scene 259: <>
glued onto the same line.
Text line C of scene 259, {not brave: cautious|bold}.
* [Take the left road from 259] You take the left road. -> scene_260
* [Take the right road from 259] You take the right road. #right
  -> scene_260
* {brave} [Run ahead] -> scene_260
=== scene_260 ===
~ visited = visited + 1
~ temp here = 260
Scene 260 opens: {name} carries {gold} gold and {inventory}. #scene_260
{~The wind howls|Rain falls|The sun burns} over the road to 260.
{&First|Second|Third} time the bell rings in place 260.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 780: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 260.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 260, with a {name} and a {gold}.
Text line B of scene 260: <>
glued onto the same line.
Text line C of scene 260, {not brave: cautious|bold}.
* [Take the left road from 260] You take the left road. -> scene_261
* [Take the right road from 260] You take the right road. #right
  -> scene_261
* {brave} [Run ahead] -> scene_261
=== scene_261 ===
~ visited = visited + 1
~ temp here = 261
Scene 261 opens: {name} carries {gold} gold and {inventory}. #scene_261
{~The wind howls|Rain falls|The sun burns} over the road to 261.
{&First|Second|Third} time the bell rings in place 261.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 783: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 261.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 261, with a {name} and a {gold}.
Text line B of scene 261: <>
glued onto the same line.
Text line C of scene 261, {not brave: cautious|bold}.
* [Take the left road from 261] You take the left road. -> scene_262
* [Take the right road from 261] You take the right road. #right
  -> scene_262
* {brave} [Run ahead] -> scene_262
=== scene_262 ===
~ visited = visited + 1
~ temp here = 262
Scene 262 opens: {name} carries {gold} gold and {inventory}. #scene_262
{~The wind howls|Rain falls|The sun burns} over the road to 262.
{&First|Second|Third} time the bell rings in place 262.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 786: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 262.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 262, with a {name} and a {gold}.
Text line B of scene 262: <>
glued onto the same line.
Text line C of scene 262, {not brave: cautious|bold}.
* [Take the left road from 262] You take the left road. -> scene_263
* [Take the right road from 262] You take the right road. #right
  -> scene_263
* {brave} [Run ahead] -> scene_263
=== scene_263 ===
~ visited = visited + 1
~ temp here = 263
Scene 263 opens: {name} carries {gold} gold and {inventory}. #scene_263
{~The wind howls|Rain falls|The sun burns} over the road to 263.
{&First|Second|Third} time the bell rings in place 263.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 789: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 263.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 263, with a {name} and a {gold}.
Text line B of scene 263: <>
glued onto the same line.
Text line C of scene 263, {not brave: cautious|bold}.
* [Take the left road from 263] You take the left road. -> scene_264
* [Take the right road from 263] You take the right road. #right
  -> scene_264
* {brave} [Run ahead] -> scene_264
=== scene_264 ===
~ visited = visited + 1
~ temp here = 264
Scene 264 opens: {name} carries {gold} gold and {inventory}. #scene_264
{~The wind howls|Rain falls|The sun burns} over the road to 264.
{&First|Second|Third} time the bell rings in place 264.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 792: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 264.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 264, with a {name} and a {gold}.
Text line B of scene 264: <>
glued onto the same line.
Text line C of scene 264, {not brave: cautious|bold}.
* [Take the left road from 264] You take the left road. -> scene_265
* [Take the right road from 264] You take the right road. #right
  -> scene_265
* {brave} [Run ahead] -> scene_265
=== scene_265 ===
~ visited = visited + 1
~ temp here = 265
Scene 265 opens: {name} carries {gold} gold and {inventory}. #scene_265
{~The wind howls|Rain falls|The sun burns} over the road to 265.
{&First|Second|Third} time the bell rings in place 265.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 795: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 265.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 265, with a {name} and a {gold}.
Text line B of scene 265: <>
glued onto the same line.
Text line C of scene 265, {not brave: cautious|bold}.
* [Take the left road from 265] You take the left road. -> scene_266
* [Take the right road from 265] You take the right road. #right
  -> scene_266
* {brave} [Run ahead] -> scene_266
=== scene_266 ===
~ visited = visited + 1
~ temp here = 266
Scene 266 opens: {name} carries {gold} gold and {inventory}. #scene_266
{~The wind howls|Rain falls|The sun burns} over the road to 266.
{&First|Second|Third} time the bell rings in place 266.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 798: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 266.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 266, with a {name} and a {gold}.
Text line B of scene 266: <>
glued onto the same line.
Text line C of scene 266, {not brave: cautious|bold}.
* [Take the left road from 266] You take the left road. -> scene_267
* [Take the right road from 266] You take the right road. #right
  -> scene_267
* {brave} [Run ahead] -> scene_267
=== scene_267 ===
~ visited = visited + 1
~ temp here = 267
Scene 267 opens: {name} carries {gold} gold and {inventory}. #scene_267
{~The wind howls|Rain falls|The sun burns} over the road to 267.
{&First|Second|Third} time the bell rings in place 267.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 801: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 267.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 267, with a {name} and a {gold}.
Text line B of scene 267: <>
glued onto the same line.
Text line C of scene 267, {not brave: cautious|bold}.
* [Take the left road from 267] You take the left road. -> scene_268
* [Take the right road from 267] You take the right road. #right
  -> scene_268
* {brave} [Run ahead] -> scene_268
=== scene_268 ===
~ visited = visited + 1
~ temp here = 268
Scene 268 opens: {name} carries {gold} gold and {inventory}. #scene_268
{~The wind howls|Rain falls|The sun burns} over the road to 268.
{&First|Second|Third} time the bell rings in place 268.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 804: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 268.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 268, with a {name} and a {gold}.
Text line B of scene 268: <>
glued onto the same line.
Text line C of scene 268, {not brave: cautious|bold}.
* [Take the left road from 268] You take the left road. -> scene_269
* [Take the right road from 268] You take the right road. #right
  -> scene_269
* {brave} [Run ahead] -> scene_269
=== scene_269 ===
~ visited = visited + 1
~ temp here = 269
Scene 269 opens: {name} carries {gold} gold and {inventory}. #scene_269
{~The wind howls|Rain falls|The sun burns} over the road to 269.
{&First|Second|Third} time the bell rings in place 269.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 807: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 269.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 269, with a {name} and a {gold}.
Text line B of scene 269: <>
glued onto the same line.
Text line C of scene 269, {not brave: cautious|bold}.
* [Take the left road from 269] You take the left road. -> scene_270
* [Take the right road from 269] You take the right road. #right
  -> scene_270
* {brave} [Run ahead] -> scene_270
=== scene_270 ===
~ visited = visited + 1
~ temp here = 270
Scene 270 opens: {name} carries {gold} gold and {inventory}. #scene_270
{~The wind howls|Rain falls|The sun burns} over the road to 270.
{&First|Second|Third} time the bell rings in place 270.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 810: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 270.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 270, with a {name} and a {gold}.
Text line B of scene 270: <>
glued onto the same line.
Text line C of scene 270, {not brave: cautious|bold}.
* [Take the left road from 270] You take the left road. -> scene_271
* [Take the right road from 270] You take the right road. #right
  -> scene_271
* {brave} [Run ahead] -> scene_271
=== scene_271 ===
~ visited = visited + 1
~ temp here = 271
Scene 271 opens: {name} carries {gold} gold and {inventory}. #scene_271
{~The wind howls|Rain falls|The sun burns} over the road to 271.
{&First|Second|Third} time the bell rings in place 271.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 813: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 271.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 271, with a {name} and a {gold}.
Text line B of scene 271: <>
glued onto the same line.
Text line C of scene 271, {not brave: cautious|bold}.
* [Take the left road from 271] You take the left road. -> scene_272
* [Take the right road from 271] You take the right road. #right
  -> scene_272
* {brave} [Run ahead] -> scene_272
=== scene_272 ===
~ visited = visited + 1
~ temp here = 272
Scene 272 opens: {name} carries {gold} gold and {inventory}. #scene_272
{~The wind howls|Rain falls|The sun burns} over the road to 272.
{&First|Second|Third} time the bell rings in place 272.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 816: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 272.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 272, with a {name} and a {gold}.
Text line B of scene 272: <>
glued onto the same line.
Text line C of scene 272, {not brave: cautious|bold}.
* [Take the left road from 272] You take the left road. -> scene_273
* [Take the right road from 272] You take the right road. #right
  -> scene_273
* {brave} [Run ahead] -> scene_273
=== scene_273 ===
~ visited = visited + 1
~ temp here = 273
Scene 273 opens: {name} carries {gold} gold and {inventory}. #scene_273
{~The wind howls|Rain falls|The sun burns} over the road to 273.
{&First|Second|Third} time the bell rings in place 273.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 819: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 273.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 273, with a {name} and a {gold}.
Text line B of scene 273: <>
glued onto the same line.
Text line C of scene 273, {not brave: cautious|bold}.
* [Take the left road from 273] You take the left road. -> scene_274
* [Take the right road from 273] You take the right road. #right
  -> scene_274
* {brave} [Run ahead] -> scene_274
=== scene_274 ===
~ visited = visited + 1
~ temp here = 274
Scene 274 opens: {name} carries {gold} gold and {inventory}. #scene_274
{~The wind howls|Rain falls|The sun burns} over the road to 274.
{&First|Second|Third} time the bell rings in place 274.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 822: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 274.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 274, with a {name} and a {gold}.
Text line B of scene 274: <>
glued onto the same line.
Text line C of scene 274, {not brave: cautious|bold}.
* [Take the left road from 274] You take the left road. -> scene_275
* [Take the right road from 274] You take the right road. #right
  -> scene_275
* {brave} [Run ahead] -> scene_275
=== scene_275 ===
~ visited = visited + 1
~ temp here = 275
Scene 275 opens: {name} carries {gold} gold and {inventory}. #scene_275
{~The wind howls|Rain falls|The sun burns} over the road to 275.
{&First|Second|Third} time the bell rings in place 275.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 825: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 275.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 275, with a {name} and a {gold}.
Text line B of scene 275: <>
glued onto the same line.
Text line C of scene 275, {not brave: cautious|bold}.
* [Take the left road from 275] You take the left road. -> scene_276
* [Take the right road from 275] You take the right road. #right
  -> scene_276
* {brave} [Run ahead] -> scene_276
=== scene_276 ===
~ visited = visited + 1
~ temp here = 276
Scene 276 opens: {name} carries {gold} gold and {inventory}. #scene_276
{~The wind howls|Rain falls|The sun burns} over the road to 276.
{&First|Second|Third} time the bell rings in place 276.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 828: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 276.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 276, with a {name} and a {gold}.
Text line B of scene 276: <>
glued onto the same line.
Text line C of scene 276, {not brave: cautious|bold}.
* [Take the left road from 276] You take the left road. -> scene_277
* [Take the right road from 276] You take the right road. #right
  -> scene_277
* {brave} [Run ahead] -> scene_277
=== scene_277 ===
~ visited = visited + 1
~ temp here = 277
Scene 277 opens: {name} carries {gold} gold and {inventory}. #scene_277
{~The wind howls|Rain falls|The sun burns} over the road to 277.
{&First|Second|Third} time the bell rings in place 277.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 831: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 277.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 277, with a {name} and a {gold}.
Text line B of scene 277: <>
glued onto the same line.
Text line C of scene 277, {not brave: cautious|bold}.
* [Take the left road from 277] You take the left road. -> scene_278
* [Take the right road from 277] You take the right road. #right
  -> scene_278
* {brave} [Run ahead] -> scene_278
=== scene_278 ===
~ visited = visited + 1
~ temp here = 278
Scene 278 opens: {name} carries {gold} gold and {inventory}. #scene_278
{~The wind howls|Rain falls|The sun burns} over the road to 278.
{&First|Second|Third} time the bell rings in place 278.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 834: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 278.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 278, with a {name} and a {gold}.
Text line B of scene 278: <>
glued onto the same line.
Text line C of scene 278, {not brave: cautious|bold}.
* [Take the left road from 278] You take the left road. -> scene_279
* [Take the right road from 278] You take the right road. #right
  -> scene_279
* {brave} [Run ahead] -> scene_279
=== scene_279 ===
~ visited = visited + 1
~ temp here = 279
Scene 279 opens: {name} carries {gold} gold and {inventory}. #scene_279
{~The wind howls|Rain falls|The sun burns} over the road to 279.
{&First|Second|Third} time the bell rings in place 279.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 837: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 279.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 279, with a {name} and a {gold}.
Text line B of scene 279: <>
glued onto the same line.
Text line C of scene 279, {not brave: cautious|bold}.
* [Take the left road from 279] You take the left road. -> scene_280
* [Take the right road from 279] You take the right road. #right
  -> scene_280
* {brave} [Run ahead] -> scene_280
=== scene_280 ===
~ visited = visited + 1
~ temp here = 280
Scene 280 opens: {name} carries {gold} gold and {inventory}. #scene_280
{~The wind howls|Rain falls|The sun burns} over the road to 280.
{&First|Second|Third} time the bell rings in place 280.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 840: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 280.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 280, with a {name} and a {gold}.
Text line B of scene 280: <>
glued onto the same line.
Text line C of scene 280, {not brave: cautious|bold}.
* [Take the left road from 280] You take the left road. -> scene_281
* [Take the right road from 280] You take the right road. #right
  -> scene_281
* {brave} [Run ahead] -> scene_281
=== scene_281 ===
~ visited = visited + 1
~ temp here = 281
Scene 281 opens: {name} carries {gold} gold and {inventory}. #scene_281
{~The wind howls|Rain falls|The sun burns} over the road to 281.
{&First|Second|Third} time the bell rings in place 281.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 843: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 281.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 281, with a {name} and a {gold}.
Text line B of scene 281: <>
glued onto the same line.
Text line C of scene 281, {not brave: cautious|bold}.
* [Take the left road from 281] You take the left road. -> scene_282
* [Take the right road from 281] You take the right road. #right
  -> scene_282
* {brave} [Run ahead] -> scene_282
=== scene_282 ===
~ visited = visited + 1
~ temp here = 282
Scene 282 opens: {name} carries {gold} gold and {inventory}. #scene_282
{~The wind howls|Rain falls|The sun burns} over the road to 282.
{&First|Second|Third} time the bell rings in place 282.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 846: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 282.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 282, with a {name} and a {gold}.
Text line B of scene 282: <>
glued onto the same line.
Text line C of scene 282, {not brave: cautious|bold}.
* [Take the left road from 282] You take the left road. -> scene_283
* [Take the right road from 282] You take the right road. #right
  -> scene_283
* {brave} [Run ahead] -> scene_283
=== scene_283 ===
~ visited = visited + 1
~ temp here = 283
Scene 283 opens: {name} carries {gold} gold and {inventory}. #scene_283
{~The wind howls|Rain falls|The sun burns} over the road to 283.
{&First|Second|Third} time the bell rings in place 283.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 849: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 283.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 283, with a {name} and a {gold}.
Text line B of scene 283: <>
glued onto the same line.
Text line C of scene 283, {not brave: cautious|bold}.
* [Take the left road from 283] You take the left road. -> scene_284
* [Take the right road from 283] You take the right road. #right
  -> scene_284
* {brave} [Run ahead] -> scene_284
=== scene_284 ===
~ visited = visited + 1
~ temp here = 284
Scene 284 opens: {name} carries {gold} gold and {inventory}. #scene_284
{~The wind howls|Rain falls|The sun burns} over the road to 284.
{&First|Second|Third} time the bell rings in place 284.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 852: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 284.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 284, with a {name} and a {gold}.
Text line B of scene 284: <>
glued onto the same line.
Text line C of scene 284, {not brave: cautious|bold}.
* [Take the left road from 284] You take the left road. -> scene_285
* [Take the right road from 284] You take the right road. #right
  -> scene_285
* {brave} [Run ahead] -> scene_285
=== scene_285 ===
~ visited = visited + 1
~ temp here = 285
Scene 285 opens: {name} carries {gold} gold and {inventory}. #scene_285
{~The wind howls|Rain falls|The sun burns} over the road to 285.
{&First|Second|Third} time the bell rings in place 285.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 855: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 285.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 285, with a {name} and a {gold}.
Text line B of scene 285: <>
glued onto the same line.
Text line C of scene 285, {not brave: cautious|bold}.
* [Take the left road from 285] You take the left road. -> scene_286
* [Take the right road from 285] You take the right road. #right
  -> scene_286
* {brave} [Run ahead] -> scene_286
=== scene_286 ===
~ visited = visited + 1
~ temp here = 286
Scene 286 opens: {name} carries {gold} gold and {inventory}. #scene_286
{~The wind howls|Rain falls|The sun burns} over the road to 286.
{&First|Second|Third} time the bell rings in place 286.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 858: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 286.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 286, with a {name} and a {gold}.
Text line B of scene 286: <>
glued onto the same line.
Text line C of scene 286, {not brave: cautious|bold}.
* [Take the left road from 286] You take the left road. -> scene_287
* [Take the right road from 286] You take the right road. #right
  -> scene_287
* {brave} [Run ahead] -> scene_287
=== scene_287 ===
~ visited = visited + 1
~ temp here = 287
Scene 287 opens: {name} carries {gold} gold and {inventory}. #scene_287
{~The wind howls|Rain falls|The sun burns} over the road to 287.
{&First|Second|Third} time the bell rings in place 287.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 861: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 287.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 287, with a {name} and a {gold}.
Text line B of scene 287: <>
glued onto the same line.
Text line C of scene 287, {not brave: cautious|bold}.
* [Take the left road from 287] You take the left road. -> scene_288
* [Take the right road from 287] You take the right road. #right
  -> scene_288
* {brave} [Run ahead] -> scene_288
=== scene_288 ===
~ visited = visited + 1
~ temp here = 288
Scene 288 opens: {name} carries {gold} gold and {inventory}. #scene_288
{~The wind howls|Rain falls|The sun burns} over the road to 288.
{&First|Second|Third} time the bell rings in place 288.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 864: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 288.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 288, with a {name} and a {gold}.
Text line B of scene 288: <>
glued onto the same line.
Text line C of scene 288, {not brave: cautious|bold}.
* [Take the left road from 288] You take the left road. -> scene_289
* [Take the right road from 288] You take the right road. #right
  -> scene_289
* {brave} [Run ahead] -> scene_289
=== scene_289 ===
~ visited = visited + 1
~ temp here = 289
Scene 289 opens: {name} carries {gold} gold and {inventory}. #scene_289
{~The wind howls|Rain falls|The sun burns} over the road to 289.
{&First|Second|Third} time the bell rings in place 289.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 867: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 289.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 289, with a {name} and a {gold}.
Text line B of scene 289: <>
glued onto the same line.
Text line C of scene 289, {not brave: cautious|bold}.
* [Take the left road from 289] You take the left road. -> scene_290
* [Take the right road from 289] You take the right road. #right
  -> scene_290
* {brave} [Run ahead] -> scene_290
=== scene_290 ===
~ visited = visited + 1
~ temp here = 290
Scene 290 opens: {name} carries {gold} gold and {inventory}. #scene_290
{~The wind howls|Rain falls|The sun burns} over the road to 290.
{&First|Second|Third} time the bell rings in place 290.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 870: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 290.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 290, with a {name} and a {gold}.
Text line B of scene 290: <>
glued onto the same line.
Text line C of scene 290, {not brave: cautious|bold}.
* [Take the left road from 290] You take the left road. -> scene_291
* [Take the right road from 290] You take the right road. #right
  -> scene_291
* {brave} [Run ahead] -> scene_291
=== scene_291 ===
~ visited = visited + 1
~ temp here = 291
Scene 291 opens: {name} carries {gold} gold and {inventory}. #scene_291
{~The wind howls|Rain falls|The sun burns} over the road to 291.
{&First|Second|Third} time the bell rings in place 291.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 873: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 291.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 291, with a {name} and a {gold}.
Text line B of scene 291: <>
glued onto the same line.
Text line C of scene 291, {not brave: cautious|bold}.
* [Take the left road from 291] You take the left road. -> scene_292
* [Take the right road from 291] You take the right road. #right
  -> scene_292
* {brave} [Run ahead] -> scene_292
=== scene_292 ===
~ visited = visited + 1
~ temp here = 292
Scene 292 opens: {name} carries {gold} gold and {inventory}. #scene_292
{~The wind howls|Rain falls|The sun burns} over the road to 292.
{&First|Second|Third} time the bell rings in place 292.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 876: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 292.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 292, with a {name} and a {gold}.
Text line B of scene 292: <>
glued onto the same line.
Text line C of scene 292, {not brave: cautious|bold}.
* [Take the left road from 292] You take the left road. -> scene_293
* [Take the right road from 292] You take the right road. #right
  -> scene_293
* {brave} [Run ahead] -> scene_293
=== scene_293 ===
~ visited = visited + 1
~ temp here = 293
Scene 293 opens: {name} carries {gold} gold and {inventory}. #scene_293
{~The wind howls|Rain falls|The sun burns} over the road to 293.
{&First|Second|Third} time the bell rings in place 293.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 879: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 293.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 293, with a {name} and a {gold}.
Text line B of scene 293: <>
glued onto the same line.
Text line C of scene 293, {not brave: cautious|bold}.
* [Take the left road from 293] You take the left road. -> scene_294
* [Take the right road from 293] You take the right road. #right
  -> scene_294
* {brave} [Run ahead] -> scene_294
=== scene_294 ===
~ visited = visited + 1
~ temp here = 294
Scene 294 opens: {name} carries {gold} gold and {inventory}. #scene_294
{~The wind howls|Rain falls|The sun burns} over the road to 294.
{&First|Second|Third} time the bell rings in place 294.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 882: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 294.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 294, with a {name} and a {gold}.
Text line B of scene 294: <>
glued onto the same line.
Text line C of scene 294, {not brave: cautious|bold}.
* [Take the left road from 294] You take the left road. -> scene_295
* [Take the right road from 294] You take the right road. #right
  -> scene_295
* {brave} [Run ahead] -> scene_295
=== scene_295 ===
~ visited = visited + 1
~ temp here = 295
Scene 295 opens: {name} carries {gold} gold and {inventory}. #scene_295
{~The wind howls|Rain falls|The sun burns} over the road to 295.
{&First|Second|Third} time the bell rings in place 295.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 885: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 295.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 295, with a {name} and a {gold}.
Text line B of scene 295: <>
glued onto the same line.
Text line C of scene 295, {not brave: cautious|bold}.
* [Take the left road from 295] You take the left road. -> scene_296
* [Take the right road from 295] You take the right road. #right
  -> scene_296
* {brave} [Run ahead] -> scene_296
=== scene_296 ===
~ visited = visited + 1
~ temp here = 296
Scene 296 opens: {name} carries {gold} gold and {inventory}. #scene_296
{~The wind howls|Rain falls|The sun burns} over the road to 296.
{&First|Second|Third} time the bell rings in place 296.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 888: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 296.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 296, with a {name} and a {gold}.
Text line B of scene 296: <>
glued onto the same line.
Text line C of scene 296, {not brave: cautious|bold}.
* [Take the left road from 296] You take the left road. -> scene_297
* [Take the right road from 296] You take the right road. #right
  -> scene_297
* {brave} [Run ahead] -> scene_297
=== scene_297 ===
~ visited = visited + 1
~ temp here = 297
Scene 297 opens: {name} carries {gold} gold and {inventory}. #scene_297
{~The wind howls|Rain falls|The sun burns} over the road to 297.
{&First|Second|Third} time the bell rings in place 297.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 891: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 297.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 297, with a {name} and a {gold}.
Text line B of scene 297: <>
glued onto the same line.
Text line C of scene 297, {not brave: cautious|bold}.
* [Take the left road from 297] You take the left road. -> scene_298
* [Take the right road from 297] You take the right road. #right
  -> scene_298
* {brave} [Run ahead] -> scene_298
=== scene_298 ===
~ visited = visited + 1
~ temp here = 298
Scene 298 opens: {name} carries {gold} gold and {inventory}. #scene_298
{~The wind howls|Rain falls|The sun burns} over the road to 298.
{&First|Second|Third} time the bell rings in place 298.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 894: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 298.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 298, with a {name} and a {gold}.
Text line B of scene 298: <>
glued onto the same line.
Text line C of scene 298, {not brave: cautious|bold}.
* [Take the left road from 298] You take the left road. -> scene_299
* [Take the right road from 298] You take the right road. #right
  -> scene_299
* {brave} [Run ahead] -> scene_299
=== scene_299 ===
~ visited = visited + 1
~ temp here = 299
Scene 299 opens: {name} carries {gold} gold and {inventory}. #scene_299
{~The wind howls|Rain falls|The sun burns} over the road to 299.
{&First|Second|Third} time the bell rings in place 299.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 897: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 299.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 299, with a {name} and a {gold}.
Text line B of scene 299: <>
glued onto the same line.
Text line C of scene 299, {not brave: cautious|bold}.
* [Take the left road from 299] You take the left road. -> scene_300
* [Take the right road from 299] You take the right road. #right
  -> scene_300
* {brave} [Run ahead] -> scene_300
=== scene_300 ===
~ visited = visited + 1
~ temp here = 300
Scene 300 opens: {name} carries {gold} gold and {inventory}. #scene_300
{~The wind howls|Rain falls|The sun burns} over the road to 300.
{&First|Second|Third} time the bell rings in place 300.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 900: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 300.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 300, with a {name} and a {gold}.
Text line B of scene 300: <>
glued onto the same line.
Text line C of scene 300, {not brave: cautious|bold}.
* [Take the left road from 300] You take the left road. -> scene_301
* [Take the right road from 300] You take the right road. #right
  -> scene_301
* {brave} [Run ahead] -> scene_301
=== scene_301 ===
~ visited = visited + 1
~ temp here = 301
Scene 301 opens: {name} carries {gold} gold and {inventory}. #scene_301
{~The wind howls|Rain falls|The sun burns} over the road to 301.
{&First|Second|Third} time the bell rings in place 301.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 903: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 301.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 301, with a {name} and a {gold}.
Text line B of scene 301: <>
glued onto the same line.
Text line C of scene 301, {not brave: cautious|bold}.
* [Take the left road from 301] You take the left road. -> scene_302
* [Take the right road from 301] You take the right road. #right
  -> scene_302
* {brave} [Run ahead] -> scene_302
=== scene_302 ===
~ visited = visited + 1
~ temp here = 302
Scene 302 opens: {name} carries {gold} gold and {inventory}. #scene_302
{~The wind howls|Rain falls|The sun burns} over the road to 302.
{&First|Second|Third} time the bell rings in place 302.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 906: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 302.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 302, with a {name} and a {gold}.
Text line B of scene 302: <>
glued onto the same line.
Text line C of scene 302, {not brave: cautious|bold}.
* [Take the left road from 302] You take the left road. -> scene_303
* [Take the right road from 302] You take the right road. #right
  -> scene_303
* {brave} [Run ahead] -> scene_303
=== scene_303 ===
~ visited = visited + 1
~ temp here = 303
Scene 303 opens: {name} carries {gold} gold and {inventory}. #scene_303
{~The wind howls|Rain falls|The sun burns} over the road to 303.
{&First|Second|Third} time the bell rings in place 303.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 909: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 303.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 303, with a {name} and a {gold}.
Text line B of scene 303: <>
glued onto the same line.
Text line C of scene 303, {not brave: cautious|bold}.
* [Take the left road from 303] You take the left road. -> scene_304
* [Take the right road from 303] You take the right road. #right
  -> scene_304
* {brave} [Run ahead] -> scene_304
=== scene_304 ===
~ visited = visited + 1
~ temp here = 304
Scene 304 opens: {name} carries {gold} gold and {inventory}. #scene_304
{~The wind howls|Rain falls|The sun burns} over the road to 304.
{&First|Second|Third} time the bell rings in place 304.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 912: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 304.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 304, with a {name} and a {gold}.
Text line B of scene 304: <>
glued onto the same line.
Text line C of scene 304, {not brave: cautious|bold}.
* [Take the left road from 304] You take the left road. -> scene_305
* [Take the right road from 304] You take the right road. #right
  -> scene_305
* {brave} [Run ahead] -> scene_305
=== scene_305 ===
~ visited = visited + 1
~ temp here = 305
Scene 305 opens: {name} carries {gold} gold and {inventory}. #scene_305
{~The wind howls|Rain falls|The sun burns} over the road to 305.
{&First|Second|Third} time the bell rings in place 305.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 915: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 305.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 305, with a {name} and a {gold}.
Text line B of scene 305: <>
glued onto the same line.
Text line C of scene 305, {not brave: cautious|bold}.
* [Take the left road from 305] You take the left road. -> scene_306
* [Take the right road from 305] You take the right road. #right
  -> scene_306
* {brave} [Run ahead] -> scene_306
=== scene_306 ===
~ visited = visited + 1
~ temp here = 306
Scene 306 opens: {name} carries {gold} gold and {inventory}. #scene_306
{~The wind howls|Rain falls|The sun burns} over the road to 306.
{&First|Second|Third} time the bell rings in place 306.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 918: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 306.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 306, with a {name} and a {gold}.
Text line B of scene 306: <>
glued onto the same line.
Text line C of scene 306, {not brave: cautious|bold}.
* [Take the left road from 306] You take the left road. -> scene_307
* [Take the right road from 306] You take the right road. #right
  -> scene_307
* {brave} [Run ahead] -> scene_307
=== scene_307 ===
~ visited = visited + 1
~ temp here = 307
Scene 307 opens: {name} carries {gold} gold and {inventory}. #scene_307
{~The wind howls|Rain falls|The sun burns} over the road to 307.
{&First|Second|Third} time the bell rings in place 307.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 921: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 307.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 307, with a {name} and a {gold}.
Text line B of scene 307: <>
glued onto the same line.
Text line C of scene 307, {not brave: cautious|bold}.
* [Take the left road from 307] You take the left road. -> scene_308
* [Take the right road from 307] You take the right road. #right
  -> scene_308
* {brave} [Run ahead] -> scene_308
=== scene_308 ===
~ visited = visited + 1
~ temp here = 308
Scene 308 opens: {name} carries {gold} gold and {inventory}. #scene_308
{~The wind howls|Rain falls|The sun burns} over the road to 308.
{&First|Second|Third} time the bell rings in place 308.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 924: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 308.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 308, with a {name} and a {gold}.
Text line B of scene 308: <>
glued onto the same line.
Text line C of scene 308, {not brave: cautious|bold}.
* [Take the left road from 308] You take the left road. -> scene_309
* [Take the right road from 308] You take the right road. #right
  -> scene_309
* {brave} [Run ahead] -> scene_309
=== scene_309 ===
~ visited = visited + 1
~ temp here = 309
Scene 309 opens: {name} carries {gold} gold and {inventory}. #scene_309
{~The wind howls|Rain falls|The sun burns} over the road to 309.
{&First|Second|Third} time the bell rings in place 309.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 927: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 309.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 309, with a {name} and a {gold}.
Text line B of scene 309: <>
glued onto the same line.
Text line C of scene 309, {not brave: cautious|bold}.
* [Take the left road from 309] You take the left road. -> scene_310
* [Take the right road from 309] You take the right road. #right
  -> scene_310
* {brave} [Run ahead] -> scene_310
=== scene_310 ===
~ visited = visited + 1
~ temp here = 310
Scene 310 opens: {name} carries {gold} gold and {inventory}. #scene_310
{~The wind howls|Rain falls|The sun burns} over the road to 310.
{&First|Second|Third} time the bell rings in place 310.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 930: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 310.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 310, with a {name} and a {gold}.
Text line B of scene 310: <>
glued onto the same line.
Text line C of scene 310, {not brave: cautious|bold}.
* [Take the left road from 310] You take the left road. -> scene_311
* [Take the right road from 310] You take the right road. #right
  -> scene_311
* {brave} [Run ahead] -> scene_311
=== scene_311 ===
~ visited = visited + 1
~ temp here = 311
Scene 311 opens: {name} carries {gold} gold and {inventory}. #scene_311
{~The wind howls|Rain falls|The sun burns} over the road to 311.
{&First|Second|Third} time the bell rings in place 311.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 933: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 311.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 311, with a {name} and a {gold}.
Text line B of scene 311: <>
glued onto the same line.
Text line C of scene 311, {not brave: cautious|bold}.
* [Take the left road from 311] You take the left road. -> scene_312
* [Take the right road from 311] You take the right road. #right
  -> scene_312
* {brave} [Run ahead] -> scene_312
=== scene_312 ===
~ visited = visited + 1
~ temp here = 312
Scene 312 opens: {name} carries {gold} gold and {inventory}. #scene_312
{~The wind howls|Rain falls|The sun burns} over the road to 312.
{&First|Second|Third} time the bell rings in place 312.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 936: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 312.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 312, with a {name} and a {gold}.
Text line B of scene 312: <>
glued onto the same line.
Text line C of scene 312, {not brave: cautious|bold}.
* [Take the left road from 312] You take the left road. -> scene_313
* [Take the right road from 312] You take the right road. #right
  -> scene_313
* {brave} [Run ahead] -> scene_313
=== scene_313 ===
~ visited = visited + 1
~ temp here = 313
Scene 313 opens: {name} carries {gold} gold and {inventory}. #scene_313
{~The wind howls|Rain falls|The sun burns} over the road to 313.
{&First|Second|Third} time the bell rings in place 313.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 939: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 313.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 313, with a {name} and a {gold}.
Text line B of scene 313: <>
glued onto the same line.
Text line C of scene 313, {not brave: cautious|bold}.
* [Take the left road from 313] You take the left road. -> scene_314
* [Take the right road from 313] You take the right road. #right
  -> scene_314
* {brave} [Run ahead] -> scene_314
=== scene_314 ===
~ visited = visited + 1
~ temp here = 314
Scene 314 opens: {name} carries {gold} gold and {inventory}. #scene_314
{~The wind howls|Rain falls|The sun burns} over the road to 314.
{&First|Second|Third} time the bell rings in place 314.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 942: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 314.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 314, with a {name} and a {gold}.
Text line B of scene 314: <>
glued onto the same line.
Text line C of scene 314, {not brave: cautious|bold}.
* [Take the left road from 314] You take the left road. -> scene_315
* [Take the right road from 314] You take the right road. #right
  -> scene_315
* {brave} [Run ahead] -> scene_315
=== scene_315 ===
~ visited = visited + 1
~ temp here = 315
Scene 315 opens: {name} carries {gold} gold and {inventory}. #scene_315
{~The wind howls|Rain falls|The sun burns} over the road to 315.
{&First|Second|Third} time the bell rings in place 315.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 945: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 315.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 315, with a {name} and a {gold}.
Text line B of scene 315: <>
glued onto the same line.
Text line C of scene 315, {not brave: cautious|bold}.
* [Take the left road from 315] You take the left road. -> scene_316
* [Take the right road from 315] You take the right road. #right
  -> scene_316
* {brave} [Run ahead] -> scene_316
=== scene_316 ===
~ visited = visited + 1
~ temp here = 316
Scene 316 opens: {name} carries {gold} gold and {inventory}. #scene_316
{~The wind howls|Rain falls|The sun burns} over the road to 316.
{&First|Second|Third} time the bell rings in place 316.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 948: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 316.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 316, with a {name} and a {gold}.
Text line B of scene 316: <>
glued onto the same line.
Text line C of scene 316, {not brave: cautious|bold}.
* [Take the left road from 316] You take the left road. -> scene_317
* [Take the right road from 316] You take the right road. #right
  -> scene_317
* {brave} [Run ahead] -> scene_317
=== scene_317 ===
~ visited = visited + 1
~ temp here = 317
Scene 317 opens: {name} carries {gold} gold and {inventory}. #scene_317
{~The wind howls|Rain falls|The sun burns} over the road to 317.
{&First|Second|Third} time the bell rings in place 317.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 951: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 317.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 317, with a {name} and a {gold}.
Text line B of scene 317: <>
glued onto the same line.
Text line C of scene 317, {not brave: cautious|bold}.
* [Take the left road from 317] You take the left road. -> scene_318
* [Take the right road from 317] You take the right road. #right
  -> scene_318
* {brave} [Run ahead] -> scene_318
=== scene_318 ===
~ visited = visited + 1
~ temp here = 318
Scene 318 opens: {name} carries {gold} gold and {inventory}. #scene_318
{~The wind howls|Rain falls|The sun burns} over the road to 318.
{&First|Second|Third} time the bell rings in place 318.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 954: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 318.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 318, with a {name} and a {gold}.
Text line B of scene 318: <>
glued onto the same line.
Text line C of scene 318, {not brave: cautious|bold}.
* [Take the left road from 318] You take the left road. -> scene_319
* [Take the right road from 318] You take the right road. #right
  -> scene_319
* {brave} [Run ahead] -> scene_319
=== scene_319 ===
~ visited = visited + 1
~ temp here = 319
Scene 319 opens: {name} carries {gold} gold and {inventory}. #scene_319
{~The wind howls|Rain falls|The sun burns} over the road to 319.
{&First|Second|Third} time the bell rings in place 319.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 957: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 319.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 319, with a {name} and a {gold}.
Text line B of scene 319: <>
glued onto the same line.
Text line C of scene 319, {not brave: cautious|bold}.
* [Take the left road from 319] You take the left road. -> scene_320
* [Take the right road from 319] You take the right road. #right
  -> scene_320
* {brave} [Run ahead] -> scene_320
=== scene_320 ===
~ visited = visited + 1
~ temp here = 320
Scene 320 opens: {name} carries {gold} gold and {inventory}. #scene_320
{~The wind howls|Rain falls|The sun burns} over the road to 320.
{&First|Second|Third} time the bell rings in place 320.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 960: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 320.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 320, with a {name} and a {gold}.
Text line B of scene 320: <>
glued onto the same line.
Text line C of scene 320, {not brave: cautious|bold}.
* [Take the left road from 320] You take the left road. -> scene_321
* [Take the right road from 320] You take the right road. #right
  -> scene_321
* {brave} [Run ahead] -> scene_321
=== scene_321 ===
~ visited = visited + 1
~ temp here = 321
Scene 321 opens: {name} carries {gold} gold and {inventory}. #scene_321
{~The wind howls|Rain falls|The sun burns} over the road to 321.
{&First|Second|Third} time the bell rings in place 321.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 963: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 321.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 321, with a {name} and a {gold}.
Text line B of scene 321: <>
glued onto the same line.
Text line C of scene 321, {not brave: cautious|bold}.
* [Take the left road from 321] You take the left road. -> scene_322
* [Take the right road from 321] You take the right road. #right
  -> scene_322
* {brave} [Run ahead] -> scene_322
=== scene_322 ===
~ visited = visited + 1
~ temp here = 322
Scene 322 opens: {name} carries {gold} gold and {inventory}. #scene_322
{~The wind howls|Rain falls|The sun burns} over the road to 322.
{&First|Second|Third} time the bell rings in place 322.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 966: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 322.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 322, with a {name} and a {gold}.
Text line B of scene 322: <>
glued onto the same line.
Text line C of scene 322, {not brave: cautious|bold}.
* [Take the left road from 322] You take the left road. -> scene_323
* [Take the right road from 322] You take the right road. #right
  -> scene_323
* {brave} [Run ahead] -> scene_323
=== scene_323 ===
~ visited = visited + 1
~ temp here = 323
Scene 323 opens: {name} carries {gold} gold and {inventory}. #scene_323
{~The wind howls|Rain falls|The sun burns} over the road to 323.
{&First|Second|Third} time the bell rings in place 323.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 969: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 323.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 323, with a {name} and a {gold}.
Text line B of scene 323: <>
glued onto the same line.
Text line C of scene 323, {not brave: cautious|bold}.
* [Take the left road from 323] You take the left road. -> scene_324
* [Take the right road from 323] You take the right road. #right
  -> scene_324
* {brave} [Run ahead] -> scene_324
=== scene_324 ===
~ visited = visited + 1
~ temp here = 324
Scene 324 opens: {name} carries {gold} gold and {inventory}. #scene_324
{~The wind howls|Rain falls|The sun burns} over the road to 324.
{&First|Second|Third} time the bell rings in place 324.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 972: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 324.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 324, with a {name} and a {gold}.
Text line B of scene 324: <>
glued onto the same line.
Text line C of scene 324, {not brave: cautious|bold}.
* [Take the left road from 324] You take the left road. -> scene_325
* [Take the right road from 324] You take the right road. #right
  -> scene_325
* {brave} [Run ahead] -> scene_325
=== scene_325 ===
~ visited = visited + 1
~ temp here = 325
Scene 325 opens: {name} carries {gold} gold and {inventory}. #scene_325
{~The wind howls|Rain falls|The sun burns} over the road to 325.
{&First|Second|Third} time the bell rings in place 325.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 975: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 325.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 325, with a {name} and a {gold}.
Text line B of scene 325: <>
glued onto the same line.
Text line C of scene 325, {not brave: cautious|bold}.
* [Take the left road from 325] You take the left road. -> scene_326
* [Take the right road from 325] You take the right road. #right
  -> scene_326
* {brave} [Run ahead] -> scene_326
=== scene_326 ===
~ visited = visited + 1
~ temp here = 326
Scene 326 opens: {name} carries {gold} gold and {inventory}. #scene_326
{~The wind howls|Rain falls|The sun burns} over the road to 326.
{&First|Second|Third} time the bell rings in place 326.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 978: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 326.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 326, with a {name} and a {gold}.
Text line B of scene 326: <>
glued onto the same line.
Text line C of scene 326, {not brave: cautious|bold}.
* [Take the left road from 326] You take the left road. -> scene_327
* [Take the right road from 326] You take the right road. #right
  -> scene_327
* {brave} [Run ahead] -> scene_327
=== scene_327 ===
~ visited = visited + 1
~ temp here = 327
Scene 327 opens: {name} carries {gold} gold and {inventory}. #scene_327
{~The wind howls|Rain falls|The sun burns} over the road to 327.
{&First|Second|Third} time the bell rings in place 327.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 981: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 327.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 327, with a {name} and a {gold}.
Text line B of scene 327: <>
glued onto the same line.
Text line C of scene 327, {not brave: cautious|bold}.
* [Take the left road from 327] You take the left road. -> scene_328
* [Take the right road from 327] You take the right road. #right
  -> scene_328
* {brave} [Run ahead] -> scene_328
=== scene_328 ===
~ visited = visited + 1
~ temp here = 328
Scene 328 opens: {name} carries {gold} gold and {inventory}. #scene_328
{~The wind howls|Rain falls|The sun burns} over the road to 328.
{&First|Second|Third} time the bell rings in place 328.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 984: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 328.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 328, with a {name} and a {gold}.
Text line B of scene 328: <>
glued onto the same line.
Text line C of scene 328, {not brave: cautious|bold}.
* [Take the left road from 328] You take the left road. -> scene_329
* [Take the right road from 328] You take the right road. #right
  -> scene_329
* {brave} [Run ahead] -> scene_329
=== scene_329 ===
~ visited = visited + 1
~ temp here = 329
Scene 329 opens: {name} carries {gold} gold and {inventory}. #scene_329
{~The wind howls|Rain falls|The sun burns} over the road to 329.
{&First|Second|Third} time the bell rings in place 329.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 987: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 329.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 329, with a {name} and a {gold}.
Text line B of scene 329: <>
glued onto the same line.
Text line C of scene 329, {not brave: cautious|bold}.
* [Take the left road from 329] You take the left road. -> scene_330
* [Take the right road from 329] You take the right road. #right
  -> scene_330
* {brave} [Run ahead] -> scene_330
=== scene_330 ===
~ visited = visited + 1
~ temp here = 330
Scene 330 opens: {name} carries {gold} gold and {inventory}. #scene_330
{~The wind howls|Rain falls|The sun burns} over the road to 330.
{&First|Second|Third} time the bell rings in place 330.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 990: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 330.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 330, with a {name} and a {gold}.
Text line B of scene 330: <>
glued onto the same line.
Text line C of scene 330, {not brave: cautious|bold}.
* [Take the left road from 330] You take the left road. -> scene_331
* [Take the right road from 330] You take the right road. #right
  -> scene_331
* {brave} [Run ahead] -> scene_331
=== scene_331 ===
~ visited = visited + 1
~ temp here = 331
Scene 331 opens: {name} carries {gold} gold and {inventory}. #scene_331
{~The wind howls|Rain falls|The sun burns} over the road to 331.
{&First|Second|Third} time the bell rings in place 331.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 993: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 331.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 331, with a {name} and a {gold}.
Text line B of scene 331: <>
glued onto the same line.
Text line C of scene 331, {not brave: cautious|bold}.
* [Take the left road from 331] You take the left road. -> scene_332
* [Take the right road from 331] You take the right road. #right
  -> scene_332
* {brave} [Run ahead] -> scene_332
=== scene_332 ===
~ visited = visited + 1
~ temp here = 332
Scene 332 opens: {name} carries {gold} gold and {inventory}. #scene_332
{~The wind howls|Rain falls|The sun burns} over the road to 332.
{&First|Second|Third} time the bell rings in place 332.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 996: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 332.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 332, with a {name} and a {gold}.
Text line B of scene 332: <>
glued onto the same line.
Text line C of scene 332, {not brave: cautious|bold}.
* [Take the left road from 332] You take the left road. -> scene_333
* [Take the right road from 332] You take the right road. #right
  -> scene_333
* {brave} [Run ahead] -> scene_333
=== scene_333 ===
~ visited = visited + 1
~ temp here = 333
Scene 333 opens: {name} carries {gold} gold and {inventory}. #scene_333
{~The wind howls|Rain falls|The sun burns} over the road to 333.
{&First|Second|Third} time the bell rings in place 333.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 999: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 333.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 333, with a {name} and a {gold}.
Text line B of scene 333: <>
glued onto the same line.
Text line C of scene 333, {not brave: cautious|bold}.
* [Take the left road from 333] You take the left road. -> scene_334
* [Take the right road from 333] You take the right road. #right
  -> scene_334
* {brave} [Run ahead] -> scene_334
=== scene_334 ===
~ visited = visited + 1
~ temp here = 334
Scene 334 opens: {name} carries {gold} gold and {inventory}. #scene_334
{~The wind howls|Rain falls|The sun burns} over the road to 334.
{&First|Second|Third} time the bell rings in place 334.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1002: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 334.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 334, with a {name} and a {gold}.
Text line B of scene 334: <>
glued onto the same line.
Text line C of scene 334, {not brave: cautious|bold}.
* [Take the left road from 334] You take the left road. -> scene_335
* [Take the right road from 334] You take the right road. #right
  -> scene_335
* {brave} [Run ahead] -> scene_335
=== scene_335 ===
~ visited = visited + 1
~ temp here = 335
Scene 335 opens: {name} carries {gold} gold and {inventory}. #scene_335
{~The wind howls|Rain falls|The sun burns} over the road to 335.
{&First|Second|Third} time the bell rings in place 335.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1005: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 335.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 335, with a {name} and a {gold}.
Text line B of scene 335: <>
glued onto the same line.
Text line C of scene 335, {not brave: cautious|bold}.
* [Take the left road from 335] You take the left road. -> scene_336
* [Take the right road from 335] You take the right road. #right
  -> scene_336
* {brave} [Run ahead] -> scene_336
=== scene_336 ===
~ visited = visited + 1
~ temp here = 336
Scene 336 opens: {name} carries {gold} gold and {inventory}. #scene_336
{~The wind howls|Rain falls|The sun burns} over the road to 336.
{&First|Second|Third} time the bell rings in place 336.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1008: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 336.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 336, with a {name} and a {gold}.
Text line B of scene 336: <>
glued onto the same line.
Text line C of scene 336, {not brave: cautious|bold}.
* [Take the left road from 336] You take the left road. -> scene_337
* [Take the right road from 336] You take the right road. #right
  -> scene_337
* {brave} [Run ahead] -> scene_337
=== scene_337 ===
~ visited = visited + 1
~ temp here = 337
Scene 337 opens: {name} carries {gold} gold and {inventory}. #scene_337
{~The wind howls|Rain falls|The sun burns} over the road to 337.
{&First|Second|Third} time the bell rings in place 337.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1011: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 337.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 337, with a {name} and a {gold}.
Text line B of scene 337: <>
glued onto the same line.
Text line C of scene 337, {not brave: cautious|bold}.
* [Take the left road from 337] You take the left road. -> scene_338
* [Take the right road from 337] You take the right road. #right
  -> scene_338
* {brave} [Run ahead] -> scene_338
=== scene_338 ===
~ visited = visited + 1
~ temp here = 338
Scene 338 opens: {name} carries {gold} gold and {inventory}. #scene_338
{~The wind howls|Rain falls|The sun burns} over the road to 338.
{&First|Second|Third} time the bell rings in place 338.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1014: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 338.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 338, with a {name} and a {gold}.
Text line B of scene 338: <>
glued onto the same line.
Text line C of scene 338, {not brave: cautious|bold}.
* [Take the left road from 338] You take the left road. -> scene_339
* [Take the right road from 338] You take the right road. #right
  -> scene_339
* {brave} [Run ahead] -> scene_339
=== scene_339 ===
~ visited = visited + 1
~ temp here = 339
Scene 339 opens: {name} carries {gold} gold and {inventory}. #scene_339
{~The wind howls|Rain falls|The sun burns} over the road to 339.
{&First|Second|Third} time the bell rings in place 339.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1017: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 339.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 339, with a {name} and a {gold}.
Text line B of scene 339: <>
glued onto the same line.
Text line C of scene 339, {not brave: cautious|bold}.
* [Take the left road from 339] You take the left road. -> scene_340
* [Take the right road from 339] You take the right road. #right
  -> scene_340
* {brave} [Run ahead] -> scene_340
=== scene_340 ===
~ visited = visited + 1
~ temp here = 340
Scene 340 opens: {name} carries {gold} gold and {inventory}. #scene_340
{~The wind howls|Rain falls|The sun burns} over the road to 340.
{&First|Second|Third} time the bell rings in place 340.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1020: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 340.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 340, with a {name} and a {gold}.
Text line B of scene 340: <>
glued onto the same line.
Text line C of scene 340, {not brave: cautious|bold}.
* [Take the left road from 340] You take the left road. -> scene_341
* [Take the right road from 340] You take the right road. #right
  -> scene_341
* {brave} [Run ahead] -> scene_341
=== scene_341 ===
~ visited = visited + 1
~ temp here = 341
Scene 341 opens: {name} carries {gold} gold and {inventory}. #scene_341
{~The wind howls|Rain falls|The sun burns} over the road to 341.
{&First|Second|Third} time the bell rings in place 341.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1023: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 341.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 341, with a {name} and a {gold}.
Text line B of scene 341: <>
glued onto the same line.
Text line C of scene 341, {not brave: cautious|bold}.
* [Take the left road from 341] You take the left road. -> scene_342
* [Take the right road from 341] You take the right road. #right
  -> scene_342
* {brave} [Run ahead] -> scene_342
=== scene_342 ===
~ visited = visited + 1
~ temp here = 342
Scene 342 opens: {name} carries {gold} gold and {inventory}. #scene_342
{~The wind howls|Rain falls|The sun burns} over the road to 342.
{&First|Second|Third} time the bell rings in place 342.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1026: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 342.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 342, with a {name} and a {gold}.
Text line B of scene 342: <>
glued onto the same line.
Text line C of scene 342, {not brave: cautious|bold}.
* [Take the left road from 342] You take the left road. -> scene_343
* [Take the right road from 342] You take the right road. #right
  -> scene_343
* {brave} [Run ahead] -> scene_343
=== scene_343 ===
~ visited = visited + 1
~ temp here = 343
Scene 343 opens: {name} carries {gold} gold and {inventory}. #scene_343
{~The wind howls|Rain falls|The sun burns} over the road to 343.
{&First|Second|Third} time the bell rings in place 343.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1029: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 343.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 343, with a {name} and a {gold}.
Text line B of scene 343: <>
glued onto the same line.
Text line C of scene 343, {not brave: cautious|bold}.
* [Take the left road from 343] You take the left road. -> scene_344
* [Take the right road from 343] You take the right road. #right
  -> scene_344
* {brave} [Run ahead] -> scene_344
=== scene_344 ===
~ visited = visited + 1
~ temp here = 344
Scene 344 opens: {name} carries {gold} gold and {inventory}. #scene_344
{~The wind howls|Rain falls|The sun burns} over the road to 344.
{&First|Second|Third} time the bell rings in place 344.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1032: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 344.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 344, with a {name} and a {gold}.
Text line B of scene 344: <>
glued onto the same line.
Text line C of scene 344, {not brave: cautious|bold}.
* [Take the left road from 344] You take the left road. -> scene_345
* [Take the right road from 344] You take the right road. #right
  -> scene_345
* {brave} [Run ahead] -> scene_345
=== scene_345 ===
~ visited = visited + 1
~ temp here = 345
Scene 345 opens: {name} carries {gold} gold and {inventory}. #scene_345
{~The wind howls|Rain falls|The sun burns} over the road to 345.
{&First|Second|Third} time the bell rings in place 345.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1035: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 345.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 345, with a {name} and a {gold}.
Text line B of scene 345: <>
glued onto the same line.
Text line C of scene 345, {not brave: cautious|bold}.
* [Take the left road from 345] You take the left road. -> scene_346
* [Take the right road from 345] You take the right road. #right
  -> scene_346
* {brave} [Run ahead] -> scene_346
=== scene_346 ===
~ visited = visited + 1
~ temp here = 346
Scene 346 opens: {name} carries {gold} gold and {inventory}. #scene_346
{~The wind howls|Rain falls|The sun burns} over the road to 346.
{&First|Second|Third} time the bell rings in place 346.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1038: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 346.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 346, with a {name} and a {gold}.
Text line B of scene 346: <>
glued onto the same line.
Text line C of scene 346, {not brave: cautious|bold}.
* [Take the left road from 346] You take the left road. -> scene_347
* [Take the right road from 346] You take the right road. #right
  -> scene_347
* {brave} [Run ahead] -> scene_347
=== scene_347 ===
~ visited = visited + 1
~ temp here = 347
Scene 347 opens: {name} carries {gold} gold and {inventory}. #scene_347
{~The wind howls|Rain falls|The sun burns} over the road to 347.
{&First|Second|Third} time the bell rings in place 347.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1041: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 347.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 347, with a {name} and a {gold}.
Text line B of scene 347: <>
glued onto the same line.
Text line C of scene 347, {not brave: cautious|bold}.
* [Take the left road from 347] You take the left road. -> scene_348
* [Take the right road from 347] You take the right road. #right
  -> scene_348
* {brave} [Run ahead] -> scene_348
=== scene_348 ===
~ visited = visited + 1
~ temp here = 348
Scene 348 opens: {name} carries {gold} gold and {inventory}. #scene_348
{~The wind howls|Rain falls|The sun burns} over the road to 348.
{&First|Second|Third} time the bell rings in place 348.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1044: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 348.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 348, with a {name} and a {gold}.
Text line B of scene 348: <>
glued onto the same line.
Text line C of scene 348, {not brave: cautious|bold}.
* [Take the left road from 348] You take the left road. -> scene_349
* [Take the right road from 348] You take the right road. #right
  -> scene_349
* {brave} [Run ahead] -> scene_349
=== scene_349 ===
~ visited = visited + 1
~ temp here = 349
Scene 349 opens: {name} carries {gold} gold and {inventory}. #scene_349
{~The wind howls|Rain falls|The sun burns} over the road to 349.
{&First|Second|Third} time the bell rings in place 349.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1047: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 349.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 349, with a {name} and a {gold}.
Text line B of scene 349: <>
glued onto the same line.
Text line C of scene 349, {not brave: cautious|bold}.
* [Take the left road from 349] You take the left road. -> scene_350
* [Take the right road from 349] You take the right road. #right
  -> scene_350
* {brave} [Run ahead] -> scene_350
=== scene_350 ===
~ visited = visited + 1
~ temp here = 350
Scene 350 opens: {name} carries {gold} gold and {inventory}. #scene_350
{~The wind howls|Rain falls|The sun burns} over the road to 350.
{&First|Second|Third} time the bell rings in place 350.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1050: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 350.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 350, with a {name} and a {gold}.
Text line B of scene 350: <>
glued onto the same line.
Text line C of scene 350, {not brave: cautious|bold}.
* [Take the left road from 350] You take the left road. -> scene_351
* [Take the right road from 350] You take the right road. #right
  -> scene_351
* {brave} [Run ahead] -> scene_351
=== scene_351 ===
~ visited = visited + 1
~ temp here = 351
Scene 351 opens: {name} carries {gold} gold and {inventory}. #scene_351
{~The wind howls|Rain falls|The sun burns} over the road to 351.
{&First|Second|Third} time the bell rings in place 351.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1053: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 351.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 351, with a {name} and a {gold}.
Text line B of scene 351: <>
glued onto the same line.
Text line C of scene 351, {not brave: cautious|bold}.
* [Take the left road from 351] You take the left road. -> scene_352
* [Take the right road from 351] You take the right road. #right
  -> scene_352
* {brave} [Run ahead] -> scene_352
=== scene_352 ===
~ visited = visited + 1
~ temp here = 352
Scene 352 opens: {name} carries {gold} gold and {inventory}. #scene_352
{~The wind howls|Rain falls|The sun burns} over the road to 352.
{&First|Second|Third} time the bell rings in place 352.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1056: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 352.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 352, with a {name} and a {gold}.
Text line B of scene 352: <>
glued onto the same line.
Text line C of scene 352, {not brave: cautious|bold}.
* [Take the left road from 352] You take the left road. -> scene_353
* [Take the right road from 352] You take the right road. #right
  -> scene_353
* {brave} [Run ahead] -> scene_353
=== scene_353 ===
~ visited = visited + 1
~ temp here = 353
Scene 353 opens: {name} carries {gold} gold and {inventory}. #scene_353
{~The wind howls|Rain falls|The sun burns} over the road to 353.
{&First|Second|Third} time the bell rings in place 353.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1059: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 353.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 353, with a {name} and a {gold}.
Text line B of scene 353: <>
glued onto the same line.
Text line C of scene 353, {not brave: cautious|bold}.
* [Take the left road from 353] You take the left road. -> scene_354
* [Take the right road from 353] You take the right road. #right
  -> scene_354
* {brave} [Run ahead] -> scene_354
=== scene_354 ===
~ visited = visited + 1
~ temp here = 354
Scene 354 opens: {name} carries {gold} gold and {inventory}. #scene_354
{~The wind howls|Rain falls|The sun burns} over the road to 354.
{&First|Second|Third} time the bell rings in place 354.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1062: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 354.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 354, with a {name} and a {gold}.
Text line B of scene 354: <>
glued onto the same line.
Text line C of scene 354, {not brave: cautious|bold}.
* [Take the left road from 354] You take the left road. -> scene_355
* [Take the right road from 354] You take the right road. #right
  -> scene_355
* {brave} [Run ahead] -> scene_355
=== scene_355 ===
~ visited = visited + 1
~ temp here = 355
Scene 355 opens: {name} carries {gold} gold and {inventory}. #scene_355
{~The wind howls|Rain falls|The sun burns} over the road to 355.
{&First|Second|Third} time the bell rings in place 355.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1065: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 355.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 355, with a {name} and a {gold}.
Text line B of scene 355: <>
glued onto the same line.
Text line C of scene 355, {not brave: cautious|bold}.
* [Take the left road from 355] You take the left road. -> scene_356
* [Take the right road from 355] You take the right road. #right
  -> scene_356
* {brave} [Run ahead] -> scene_356
=== scene_356 ===
~ visited = visited + 1
~ temp here = 356
Scene 356 opens: {name} carries {gold} gold and {inventory}. #scene_356
{~The wind howls|Rain falls|The sun burns} over the road to 356.
{&First|Second|Third} time the bell rings in place 356.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1068: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 356.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 356, with a {name} and a {gold}.
Text line B of scene 356: <>
glued onto the same line.
Text line C of scene 356, {not brave: cautious|bold}.
* [Take the left road from 356] You take the left road. -> scene_357
* [Take the right road from 356] You take the right road. #right
  -> scene_357
* {brave} [Run ahead] -> scene_357
=== scene_357 ===
~ visited = visited + 1
~ temp here = 357
Scene 357 opens: {name} carries {gold} gold and {inventory}. #scene_357
{~The wind howls|Rain falls|The sun burns} over the road to 357.
{&First|Second|Third} time the bell rings in place 357.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1071: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 357.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 357, with a {name} and a {gold}.
Text line B of scene 357: <>
glued onto the same line.
Text line C of scene 357, {not brave: cautious|bold}.
* [Take the left road from 357] You take the left road. -> scene_358
* [Take the right road from 357] You take the right road. #right
  -> scene_358
* {brave} [Run ahead] -> scene_358
=== scene_358 ===
~ visited = visited + 1
~ temp here = 358
Scene 358 opens: {name} carries {gold} gold and {inventory}. #scene_358
{~The wind howls|Rain falls|The sun burns} over the road to 358.
{&First|Second|Third} time the bell rings in place 358.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1074: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 358.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 358, with a {name} and a {gold}.
Text line B of scene 358: <>
glued onto the same line.
Text line C of scene 358, {not brave: cautious|bold}.
* [Take the left road from 358] You take the left road. -> scene_359
* [Take the right road from 358] You take the right road. #right
  -> scene_359
* {brave} [Run ahead] -> scene_359
=== scene_359 ===
~ visited = visited + 1
~ temp here = 359
Scene 359 opens: {name} carries {gold} gold and {inventory}. #scene_359
{~The wind howls|Rain falls|The sun burns} over the road to 359.
{&First|Second|Third} time the bell rings in place 359.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1077: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 359.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 359, with a {name} and a {gold}.
Text line B of scene 359: <>
glued onto the same line.
Text line C of scene 359, {not brave: cautious|bold}.
* [Take the left road from 359] You take the left road. -> scene_360
* [Take the right road from 359] You take the right road. #right
  -> scene_360
* {brave} [Run ahead] -> scene_360
=== scene_360 ===
~ visited = visited + 1
~ temp here = 360
Scene 360 opens: {name} carries {gold} gold and {inventory}. #scene_360
{~The wind howls|Rain falls|The sun burns} over the road to 360.
{&First|Second|Third} time the bell rings in place 360.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1080: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 360.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 360, with a {name} and a {gold}.
Text line B of scene 360: <>
glued onto the same line.
Text line C of scene 360, {not brave: cautious|bold}.
* [Take the left road from 360] You take the left road. -> scene_361
* [Take the right road from 360] You take the right road. #right
  -> scene_361
* {brave} [Run ahead] -> scene_361
=== scene_361 ===
~ visited = visited + 1
~ temp here = 361
Scene 361 opens: {name} carries {gold} gold and {inventory}. #scene_361
{~The wind howls|Rain falls|The sun burns} over the road to 361.
{&First|Second|Third} time the bell rings in place 361.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1083: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 361.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 361, with a {name} and a {gold}.
Text line B of scene 361: <>
glued onto the same line.
Text line C of scene 361, {not brave: cautious|bold}.
* [Take the left road from 361] You take the left road. -> scene_362
* [Take the right road from 361] You take the right road. #right
  -> scene_362
* {brave} [Run ahead] -> scene_362
=== scene_362 ===
~ visited = visited + 1
~ temp here = 362
Scene 362 opens: {name} carries {gold} gold and {inventory}. #scene_362
{~The wind howls|Rain falls|The sun burns} over the road to 362.
{&First|Second|Third} time the bell rings in place 362.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1086: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 362.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 362, with a {name} and a {gold}.
Text line B of scene 362: <>
glued onto the same line.
Text line C of scene 362, {not brave: cautious|bold}.
* [Take the left road from 362] You take the left road. -> scene_363
* [Take the right road from 362] You take the right road. #right
  -> scene_363
* {brave} [Run ahead] -> scene_363
=== scene_363 ===
~ visited = visited + 1
~ temp here = 363
Scene 363 opens: {name} carries {gold} gold and {inventory}. #scene_363
{~The wind howls|Rain falls|The sun burns} over the road to 363.
{&First|Second|Third} time the bell rings in place 363.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1089: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 363.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 363, with a {name} and a {gold}.
Text line B of scene 363: <>
glued onto the same line.
Text line C of scene 363, {not brave: cautious|bold}.
* [Take the left road from 363] You take the left road. -> scene_364
* [Take the right road from 363] You take the right road. #right
  -> scene_364
* {brave} [Run ahead] -> scene_364
=== scene_364 ===
~ visited = visited + 1
~ temp here = 364
Scene 364 opens: {name} carries {gold} gold and {inventory}. #scene_364
{~The wind howls|Rain falls|The sun burns} over the road to 364.
{&First|Second|Third} time the bell rings in place 364.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1092: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 364.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 364, with a {name} and a {gold}.
Text line B of scene 364: <>
glued onto the same line.
Text line C of scene 364, {not brave: cautious|bold}.
* [Take the left road from 364] You take the left road. -> scene_365
* [Take the right road from 364] You take the right road. #right
  -> scene_365
* {brave} [Run ahead] -> scene_365
=== scene_365 ===
~ visited = visited + 1
~ temp here = 365
Scene 365 opens: {name} carries {gold} gold and {inventory}. #scene_365
{~The wind howls|Rain falls|The sun burns} over the road to 365.
{&First|Second|Third} time the bell rings in place 365.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1095: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 365.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 365, with a {name} and a {gold}.
Text line B of scene 365: <>
glued onto the same line.
Text line C of scene 365, {not brave: cautious|bold}.
* [Take the left road from 365] You take the left road. -> scene_366
* [Take the right road from 365] You take the right road. #right
  -> scene_366
* {brave} [Run ahead] -> scene_366
=== scene_366 ===
~ visited = visited + 1
~ temp here = 366
Scene 366 opens: {name} carries {gold} gold and {inventory}. #scene_366
{~The wind howls|Rain falls|The sun burns} over the road to 366.
{&First|Second|Third} time the bell rings in place 366.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1098: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 366.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 366, with a {name} and a {gold}.
Text line B of scene 366: <>
glued onto the same line.
Text line C of scene 366, {not brave: cautious|bold}.
* [Take the left road from 366] You take the left road. -> scene_367
* [Take the right road from 366] You take the right road. #right
  -> scene_367
* {brave} [Run ahead] -> scene_367
=== scene_367 ===
~ visited = visited + 1
~ temp here = 367
Scene 367 opens: {name} carries {gold} gold and {inventory}. #scene_367
{~The wind howls|Rain falls|The sun burns} over the road to 367.
{&First|Second|Third} time the bell rings in place 367.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1101: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 367.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 367, with a {name} and a {gold}.
Text line B of scene 367: <>
glued onto the same line.
Text line C of scene 367, {not brave: cautious|bold}.
* [Take the left road from 367] You take the left road. -> scene_368
* [Take the right road from 367] You take the right road. #right
  -> scene_368
* {brave} [Run ahead] -> scene_368
=== scene_368 ===
~ visited = visited + 1
~ temp here = 368
Scene 368 opens: {name} carries {gold} gold and {inventory}. #scene_368
{~The wind howls|Rain falls|The sun burns} over the road to 368.
{&First|Second|Third} time the bell rings in place 368.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1104: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 368.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 368, with a {name} and a {gold}.
Text line B of scene 368: <>
glued onto the same line.
Text line C of scene 368, {not brave: cautious|bold}.
* [Take the left road from 368] You take the left road. -> scene_369
* [Take the right road from 368] You take the right road. #right
  -> scene_369
* {brave} [Run ahead] -> scene_369
=== scene_369 ===
~ visited = visited + 1
~ temp here = 369
Scene 369 opens: {name} carries {gold} gold and {inventory}. #scene_369
{~The wind howls|Rain falls|The sun burns} over the road to 369.
{&First|Second|Third} time the bell rings in place 369.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1107: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 369.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 369, with a {name} and a {gold}.
Text line B of scene 369: <>
glued onto the same line.
Text line C of scene 369, {not brave: cautious|bold}.
* [Take the left road from 369] You take the left road. -> scene_370
* [Take the right road from 369] You take the right road. #right
  -> scene_370
* {brave} [Run ahead] -> scene_370
=== scene_370 ===
~ visited = visited + 1
~ temp here = 370
Scene 370 opens: {name} carries {gold} gold and {inventory}. #scene_370
{~The wind howls|Rain falls|The sun burns} over the road to 370.
{&First|Second|Third} time the bell rings in place 370.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1110: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 370.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 370, with a {name} and a {gold}.
Text line B of scene 370: <>
glued onto the same line.
Text line C of scene 370, {not brave: cautious|bold}.
* [Take the left road from 370] You take the left road. -> scene_371
* [Take the right road from 370] You take the right road. #right
  -> scene_371
* {brave} [Run ahead] -> scene_371
=== scene_371 ===
~ visited = visited + 1
~ temp here = 371
Scene 371 opens: {name} carries {gold} gold and {inventory}. #scene_371
{~The wind howls|Rain falls|The sun burns} over the road to 371.
{&First|Second|Third} time the bell rings in place 371.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1113: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 371.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 371, with a {name} and a {gold}.
Text line B of scene 371: <>
glued onto the same line.
Text line C of scene 371, {not brave: cautious|bold}.
* [Take the left road from 371] You take the left road. -> scene_372
* [Take the right road from 371] You take the right road. #right
  -> scene_372
* {brave} [Run ahead] -> scene_372
=== scene_372 ===
~ visited = visited + 1
~ temp here = 372
Scene 372 opens: {name} carries {gold} gold and {inventory}. #scene_372
{~The wind howls|Rain falls|The sun burns} over the road to 372.
{&First|Second|Third} time the bell rings in place 372.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1116: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 372.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 372, with a {name} and a {gold}.
Text line B of scene 372: <>
glued onto the same line.
Text line C of scene 372, {not brave: cautious|bold}.
* [Take the left road from 372] You take the left road. -> scene_373
* [Take the right road from 372] You take the right road. #right
  -> scene_373
* {brave} [Run ahead] -> scene_373
=== scene_373 ===
~ visited = visited + 1
~ temp here = 373
Scene 373 opens: {name} carries {gold} gold and {inventory}. #scene_373
{~The wind howls|Rain falls|The sun burns} over the road to 373.
{&First|Second|Third} time the bell rings in place 373.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1119: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 373.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 373, with a {name} and a {gold}.
Text line B of scene 373: <>
glued onto the same line.
Text line C of scene 373, {not brave: cautious|bold}.
* [Take the left road from 373] You take the left road. -> scene_374
* [Take the right road from 373] You take the right road. #right
  -> scene_374
* {brave} [Run ahead] -> scene_374
=== scene_374 ===
~ visited = visited + 1
~ temp here = 374
Scene 374 opens: {name} carries {gold} gold and {inventory}. #scene_374
{~The wind howls|Rain falls|The sun burns} over the road to 374.
{&First|Second|Third} time the bell rings in place 374.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1122: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 374.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 374, with a {name} and a {gold}.
Text line B of scene 374: <>
glued onto the same line.
Text line C of scene 374, {not brave: cautious|bold}.
* [Take the left road from 374] You take the left road. -> scene_375
* [Take the right road from 374] You take the right road. #right
  -> scene_375
* {brave} [Run ahead] -> scene_375
=== scene_375 ===
~ visited = visited + 1
~ temp here = 375
Scene 375 opens: {name} carries {gold} gold and {inventory}. #scene_375
{~The wind howls|Rain falls|The sun burns} over the road to 375.
{&First|Second|Third} time the bell rings in place 375.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1125: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 375.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 375, with a {name} and a {gold}.
Text line B of scene 375: <>
glued onto the same line.
Text line C of scene 375, {not brave: cautious|bold}.
* [Take the left road from 375] You take the left road. -> scene_376
* [Take the right road from 375] You take the right road. #right
  -> scene_376
* {brave} [Run ahead] -> scene_376
=== scene_376 ===
~ visited = visited + 1
~ temp here = 376
Scene 376 opens: {name} carries {gold} gold and {inventory}. #scene_376
{~The wind howls|Rain falls|The sun burns} over the road to 376.
{&First|Second|Third} time the bell rings in place 376.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1128: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 376.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 376, with a {name} and a {gold}.
Text line B of scene 376: <>
glued onto the same line.
Text line C of scene 376, {not brave: cautious|bold}.
* [Take the left road from 376] You take the left road. -> scene_377
* [Take the right road from 376] You take the right road. #right
  -> scene_377
* {brave} [Run ahead] -> scene_377
=== scene_377 ===
~ visited = visited + 1
~ temp here = 377
Scene 377 opens: {name} carries {gold} gold and {inventory}. #scene_377
{~The wind howls|Rain falls|The sun burns} over the road to 377.
{&First|Second|Third} time the bell rings in place 377.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1131: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 377.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 377, with a {name} and a {gold}.
Text line B of scene 377: <>
glued onto the same line.
Text line C of scene 377, {not brave: cautious|bold}.
* [Take the left road from 377] You take the left road. -> scene_378
* [Take the right road from 377] You take the right road. #right
  -> scene_378
* {brave} [Run ahead] -> scene_378
=== scene_378 ===
~ visited = visited + 1
~ temp here = 378
Scene 378 opens: {name} carries {gold} gold and {inventory}. #scene_378
{~The wind howls|Rain falls|The sun burns} over the road to 378.
{&First|Second|Third} time the bell rings in place 378.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1134: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 378.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 378, with a {name} and a {gold}.
Text line B of scene 378: <>
glued onto the same line.
Text line C of scene 378, {not brave: cautious|bold}.
* [Take the left road from 378] You take the left road. -> scene_379
* [Take the right road from 378] You take the right road. #right
  -> scene_379
* {brave} [Run ahead] -> scene_379
=== scene_379 ===
~ visited = visited + 1
~ temp here = 379
Scene 379 opens: {name} carries {gold} gold and {inventory}. #scene_379
{~The wind howls|Rain falls|The sun burns} over the road to 379.
{&First|Second|Third} time the bell rings in place 379.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1137: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 379.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 379, with a {name} and a {gold}.
Text line B of scene 379: <>
glued onto the same line.
Text line C of scene 379, {not brave: cautious|bold}.
* [Take the left road from 379] You take the left road. -> scene_380
* [Take the right road from 379] You take the right road. #right
  -> scene_380
* {brave} [Run ahead] -> scene_380
=== scene_380 ===
~ visited = visited + 1
~ temp here = 380
Scene 380 opens: {name} carries {gold} gold and {inventory}. #scene_380
{~The wind howls|Rain falls|The sun burns} over the road to 380.
{&First|Second|Third} time the bell rings in place 380.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1140: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 380.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 380, with a {name} and a {gold}.
Text line B of scene 380: <>
glued onto the same line.
Text line C of scene 380, {not brave: cautious|bold}.
* [Take the left road from 380] You take the left road. -> scene_381
* [Take the right road from 380] You take the right road. #right
  -> scene_381
* {brave} [Run ahead] -> scene_381
=== scene_381 ===
~ visited = visited + 1
~ temp here = 381
Scene 381 opens: {name} carries {gold} gold and {inventory}. #scene_381
{~The wind howls|Rain falls|The sun burns} over the road to 381.
{&First|Second|Third} time the bell rings in place 381.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1143: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 381.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 381, with a {name} and a {gold}.
Text line B of scene 381: <>
glued onto the same line.
Text line C of scene 381, {not brave: cautious|bold}.
* [Take the left road from 381] You take the left road. -> scene_382
* [Take the right road from 381] You take the right road. #right
  -> scene_382
* {brave} [Run ahead] -> scene_382
=== scene_382 ===
~ visited = visited + 1
~ temp here = 382
Scene 382 opens: {name} carries {gold} gold and {inventory}. #scene_382
{~The wind howls|Rain falls|The sun burns} over the road to 382.
{&First|Second|Third} time the bell rings in place 382.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1146: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 382.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 382, with a {name} and a {gold}.
Text line B of scene 382: <>
glued onto the same line.
Text line C of scene 382, {not brave: cautious|bold}.
* [Take the left road from 382] You take the left road. -> scene_383
* [Take the right road from 382] You take the right road. #right
  -> scene_383
* {brave} [Run ahead] -> scene_383
=== scene_383 ===
~ visited = visited + 1
~ temp here = 383
Scene 383 opens: {name} carries {gold} gold and {inventory}. #scene_383
{~The wind howls|Rain falls|The sun burns} over the road to 383.
{&First|Second|Third} time the bell rings in place 383.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1149: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 383.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 383, with a {name} and a {gold}.
Text line B of scene 383: <>
glued onto the same line.
Text line C of scene 383, {not brave: cautious|bold}.
* [Take the left road from 383] You take the left road. -> scene_384
* [Take the right road from 383] You take the right road. #right
  -> scene_384
* {brave} [Run ahead] -> scene_384
=== scene_384 ===
~ visited = visited + 1
~ temp here = 384
Scene 384 opens: {name} carries {gold} gold and {inventory}. #scene_384
{~The wind howls|Rain falls|The sun burns} over the road to 384.
{&First|Second|Third} time the bell rings in place 384.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1152: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 384.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 384, with a {name} and a {gold}.
Text line B of scene 384: <>
glued onto the same line.
Text line C of scene 384, {not brave: cautious|bold}.
* [Take the left road from 384] You take the left road. -> scene_385
* [Take the right road from 384] You take the right road. #right
  -> scene_385
* {brave} [Run ahead] -> scene_385
=== scene_385 ===
~ visited = visited + 1
~ temp here = 385
Scene 385 opens: {name} carries {gold} gold and {inventory}. #scene_385
{~The wind howls|Rain falls|The sun burns} over the road to 385.
{&First|Second|Third} time the bell rings in place 385.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1155: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 385.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 385, with a {name} and a {gold}.
Text line B of scene 385: <>
glued onto the same line.
Text line C of scene 385, {not brave: cautious|bold}.
* [Take the left road from 385] You take the left road. -> scene_386
* [Take the right road from 385] You take the right road. #right
  -> scene_386
* {brave} [Run ahead] -> scene_386
=== scene_386 ===
~ visited = visited + 1
~ temp here = 386
Scene 386 opens: {name} carries {gold} gold and {inventory}. #scene_386
{~The wind howls|Rain falls|The sun burns} over the road to 386.
{&First|Second|Third} time the bell rings in place 386.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1158: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 386.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 386, with a {name} and a {gold}.
Text line B of scene 386: <>
glued onto the same line.
Text line C of scene 386, {not brave: cautious|bold}.
* [Take the left road from 386] You take the left road. -> scene_387
* [Take the right road from 386] You take the right road. #right
  -> scene_387
* {brave} [Run ahead] -> scene_387
=== scene_387 ===
~ visited = visited + 1
~ temp here = 387
Scene 387 opens: {name} carries {gold} gold and {inventory}. #scene_387
{~The wind howls|Rain falls|The sun burns} over the road to 387.
{&First|Second|Third} time the bell rings in place 387.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1161: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 387.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 387, with a {name} and a {gold}.
Text line B of scene 387: <>
glued onto the same line.
Text line C of scene 387, {not brave: cautious|bold}.
* [Take the left road from 387] You take the left road. -> scene_388
* [Take the right road from 387] You take the right road. #right
  -> scene_388
* {brave} [Run ahead] -> scene_388
=== scene_388 ===
~ visited = visited + 1
~ temp here = 388
Scene 388 opens: {name} carries {gold} gold and {inventory}. #scene_388
{~The wind howls|Rain falls|The sun burns} over the road to 388.
{&First|Second|Third} time the bell rings in place 388.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1164: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 388.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 388, with a {name} and a {gold}.
Text line B of scene 388: <>
glued onto the same line.
Text line C of scene 388, {not brave: cautious|bold}.
* [Take the left road from 388] You take the left road. -> scene_389
* [Take the right road from 388] You take the right road. #right
  -> scene_389
* {brave} [Run ahead] -> scene_389
=== scene_389 ===
~ visited = visited + 1
~ temp here = 389
Scene 389 opens: {name} carries {gold} gold and {inventory}. #scene_389
{~The wind howls|Rain falls|The sun burns} over the road to 389.
{&First|Second|Third} time the bell rings in place 389.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1167: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 389.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 389, with a {name} and a {gold}.
Text line B of scene 389: <>
glued onto the same line.
Text line C of scene 389, {not brave: cautious|bold}.
* [Take the left road from 389] You take the left road. -> scene_390
* [Take the right road from 389] You take the right road. #right
  -> scene_390
* {brave} [Run ahead] -> scene_390
=== scene_390 ===
~ visited = visited + 1
~ temp here = 390
Scene 390 opens: {name} carries {gold} gold and {inventory}. #scene_390
{~The wind howls|Rain falls|The sun burns} over the road to 390.
{&First|Second|Third} time the bell rings in place 390.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1170: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 390.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 390, with a {name} and a {gold}.
Text line B of scene 390: <>
glued onto the same line.
Text line C of scene 390, {not brave: cautious|bold}.
* [Take the left road from 390] You take the left road. -> scene_391
* [Take the right road from 390] You take the right road. #right
  -> scene_391
* {brave} [Run ahead] -> scene_391
=== scene_391 ===
~ visited = visited + 1
~ temp here = 391
Scene 391 opens: {name} carries {gold} gold and {inventory}. #scene_391
{~The wind howls|Rain falls|The sun burns} over the road to 391.
{&First|Second|Third} time the bell rings in place 391.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1173: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 391.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 391, with a {name} and a {gold}.
Text line B of scene 391: <>
glued onto the same line.
Text line C of scene 391, {not brave: cautious|bold}.
* [Take the left road from 391] You take the left road. -> scene_392
* [Take the right road from 391] You take the right road. #right
  -> scene_392
* {brave} [Run ahead] -> scene_392
=== scene_392 ===
~ visited = visited + 1
~ temp here = 392
Scene 392 opens: {name} carries {gold} gold and {inventory}. #scene_392
{~The wind howls|Rain falls|The sun burns} over the road to 392.
{&First|Second|Third} time the bell rings in place 392.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1176: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 392.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 392, with a {name} and a {gold}.
Text line B of scene 392: <>
glued onto the same line.
Text line C of scene 392, {not brave: cautious|bold}.
* [Take the left road from 392] You take the left road. -> scene_393
* [Take the right road from 392] You take the right road. #right
  -> scene_393
* {brave} [Run ahead] -> scene_393
=== scene_393 ===
~ visited = visited + 1
~ temp here = 393
Scene 393 opens: {name} carries {gold} gold and {inventory}. #scene_393
{~The wind howls|Rain falls|The sun burns} over the road to 393.
{&First|Second|Third} time the bell rings in place 393.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1179: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 393.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 393, with a {name} and a {gold}.
Text line B of scene 393: <>
glued onto the same line.
Text line C of scene 393, {not brave: cautious|bold}.
* [Take the left road from 393] You take the left road. -> scene_394
* [Take the right road from 393] You take the right road. #right
  -> scene_394
* {brave} [Run ahead] -> scene_394
=== scene_394 ===
~ visited = visited + 1
~ temp here = 394
Scene 394 opens: {name} carries {gold} gold and {inventory}. #scene_394
{~The wind howls|Rain falls|The sun burns} over the road to 394.
{&First|Second|Third} time the bell rings in place 394.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1182: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 394.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 394, with a {name} and a {gold}.
Text line B of scene 394: <>
glued onto the same line.
Text line C of scene 394, {not brave: cautious|bold}.
* [Take the left road from 394] You take the left road. -> scene_395
* [Take the right road from 394] You take the right road. #right
  -> scene_395
* {brave} [Run ahead] -> scene_395
=== scene_395 ===
~ visited = visited + 1
~ temp here = 395
Scene 395 opens: {name} carries {gold} gold and {inventory}. #scene_395
{~The wind howls|Rain falls|The sun burns} over the road to 395.
{&First|Second|Third} time the bell rings in place 395.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1185: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 395.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 395, with a {name} and a {gold}.
Text line B of scene 395: <>
glued onto the same line.
Text line C of scene 395, {not brave: cautious|bold}.
* [Take the left road from 395] You take the left road. -> scene_396
* [Take the right road from 395] You take the right road. #right
  -> scene_396
* {brave} [Run ahead] -> scene_396
=== scene_396 ===
~ visited = visited + 1
~ temp here = 396
Scene 396 opens: {name} carries {gold} gold and {inventory}. #scene_396
{~The wind howls|Rain falls|The sun burns} over the road to 396.
{&First|Second|Third} time the bell rings in place 396.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1188: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 396.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 396, with a {name} and a {gold}.
Text line B of scene 396: <>
glued onto the same line.
Text line C of scene 396, {not brave: cautious|bold}.
* [Take the left road from 396] You take the left road. -> scene_397
* [Take the right road from 396] You take the right road. #right
  -> scene_397
* {brave} [Run ahead] -> scene_397
=== scene_397 ===
~ visited = visited + 1
~ temp here = 397
Scene 397 opens: {name} carries {gold} gold and {inventory}. #scene_397
{~The wind howls|Rain falls|The sun burns} over the road to 397.
{&First|Second|Third} time the bell rings in place 397.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1191: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 397.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 397, with a {name} and a {gold}.
Text line B of scene 397: <>
glued onto the same line.
Text line C of scene 397, {not brave: cautious|bold}.
* [Take the left road from 397] You take the left road. -> scene_398
* [Take the right road from 397] You take the right road. #right
  -> scene_398
* {brave} [Run ahead] -> scene_398
=== scene_398 ===
~ visited = visited + 1
~ temp here = 398
Scene 398 opens: {name} carries {gold} gold and {inventory}. #scene_398
{~The wind howls|Rain falls|The sun burns} over the road to 398.
{&First|Second|Third} time the bell rings in place 398.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1194: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 398.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 398, with a {name} and a {gold}.
Text line B of scene 398: <>
glued onto the same line.
Text line C of scene 398, {not brave: cautious|bold}.
* [Take the left road from 398] You take the left road. -> scene_399
* [Take the right road from 398] You take the right road. #right
  -> scene_399
* {brave} [Run ahead] -> scene_399
=== scene_399 ===
~ visited = visited + 1
~ temp here = 399
Scene 399 opens: {name} carries {gold} gold and {inventory}. #scene_399
{~The wind howls|Rain falls|The sun burns} over the road to 399.
{&First|Second|Third} time the bell rings in place 399.
{stopping:A stranger appears.|The stranger waits.|Nobody is here.}
~ gold = gold + bonus(here % 7)
{gold > 1197: You feel rich.|You feel poor.} Status: {describe(gold)}.
{here % 5 == 0: <- gather_thread}
~ inventory += pick(here)
You count {LIST_COUNT(inventory)} kinds of things, the last is {LIST_MAX(inventory)}.
~ brave = here % 3 == 0
{brave: -> aside -> }The journey continues from 399.
Distance so far: {visited * 10} miles, or {visited * 1.61 / 10.0} tens of kilometres.
Text line A of scene 399, with a {name} and a {gold}.
Text line B of scene 399: <>
glued onto the same line.
Text line C of scene 399, {not brave: cautious|bold}.
* [Take the left road from 399] You take the left road. -> END
* [Take the right road from 399] You take the right road. #right
  -> END
* {brave} [Run ahead] -> END
