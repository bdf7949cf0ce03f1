LIST colours = red, (green), blue, yellow
LIST sizes = small = 10, medium = 20, large = 30
VAR c = (red, blue)
VAR s = ()
VAR target = -> knot_b
VAR n = 0
-> start
=== start ===
{LIST_RANGE(LIST_ALL(colours), green, yellow)} / {LIST_INVERT(c)} / {LIST_ALL(c + sizes.small)} / {c + 1} / {c - 1}
{LIST_COUNT(c)} {LIST_MIN(c)} {LIST_MAX(c)} {LIST_VALUE(c)} {c ? red} {c !? green} {c ^ (blue, yellow)} {c == (red, blue)} {c > (green)} {c >= red} {c < (yellow)} {c <= (blue)}
{s} {LIST_ALL(s)} {s ? red} {not s} {s == ()}
~ s += sizes.large
~ s -= sizes.large
Empty list now: "{s}" all: {LIST_ALL(s)}
{sizes(20)} {colours(3)} {"abc" == "abc"} {"abc" != "abd"} {"hello world" ? "lo w"} {"x" + 5} {5 + "x"} {1.5 + 1} {3 / 2} {3.0 / 2} {7 % 3} {7.5 % 2} {-5 / 2} {-(3)} {not 0} {true and 0} {1 or false}
{MIN(3, 2.5)} {MAX(1, 2)} {POW(2, 10)} {FLOOR(2.7)} {CEILING(2.1)} {INT(-2.7)} {FLOAT(3)}
~ temp x = 5
~ inc(x)
~ inc(x)
x is {x}, {add_ref(x, 3)} {x}
-> tunnel_one -> 
After tunnel. {TURNS()} {TURNS_SINCE(-> start)} {READ_COUNT(-> tunnel_one)} {tunnel_one}
<- thread_a
<- thread_b
* [Main choice {CHOICE_COUNT()}] Main chosen.
  -> knot_b
* {n == 0} [Conditional] -> knot_c
+ [Sticky] -> start2
=== start2 ===
Back {start2} {TURNS_SINCE(-> start2)}.
-> target ->
Done with var tunnel.
{shuffle once: A|B} {stopping: S1|S2} {cycle: C1|C2} {once: O1|O2}
* [Again] -> start2
* [Leave] -> knot_c
=== knot_b ===
In knot b {knot_b}. #tag_b
{knot_b > 1: -> END}
->->
=== knot_c ===
= stitch
In knot c stitch {TURNS_SINCE(-> knot_c.stitch)}.
* (opt) [Opt {opt}] Took opt.
* -> fallback
- (g) Gather {g} {opt}.
-> END
= fallback
Fallback reached.
-> END
=== thread_a ===
Thread A text.
* [From thread A] Thread A chosen. -> DONE
=== thread_b ===
* [From thread B #tb] Thread B chosen.
  Inside B.
  -> END
=== tunnel_one ===
In tunnel one.
->->
=== function inc(ref v) ===
~ v = v + 1
=== function add_ref(ref v, amount) ===
~ v = v + amount
~ return v * 2
