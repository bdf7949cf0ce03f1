VAR all_or_nothing = false
VAR trust_me = false
VAR i_feel_nothing = false
VAR care = false
VAR not_this_time = false
VAR from_the_ground_up = false
VAR youre_hurt_too = false
VAR unbroken_pieces = false
VAR not_enough = false
VAR still_with_me = false
VAR light_in_the_dark = false
VAR unfair = false
VAR your_fault = false
VAR met_diane = false
VAR counter = 0
VAR refused = 0
-> beat_0

=== beat_0 ===
🎥 0 1
Doctor : The hour is 0, Junon. ♪_000_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 0. ♪_000_b -300
{trust_me: Junon : I trust you, 0. ♪_000_c}
{care && counter > 0: Doctor : Take care. ♪_000_d}
🏃 0
Doctor : Tell me what you see. ♪_000_e 500
* [Agree 0 ♪_000_f]
  ~ met_diane = true
  Junon : Yes. ♪_000_g
  -> beat_1
* [Refuse 0 ♪_000_h]
  ~ refused = refused + 1
  Junon : No. ♪_000_i
  -> beat_1
* {refused > 2} [Wait 0 ♪_000_j]
  -> beat_1

=== beat_1 ===
🎥 1 1
Doctor : The hour is 1, Junon. ♪_001_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 1. ♪_001_b -300
{trust_me: Junon : I trust you, 1. ♪_001_c}
{care && counter > 1: Doctor : Take care. ♪_001_d}
🏃 0
Doctor : Tell me what you see. ♪_001_e 500
* [Agree 1 ♪_001_f]
  ~ met_diane = true
  Junon : Yes. ♪_001_g
  -> beat_2
* [Refuse 1 ♪_001_h]
  ~ refused = refused + 1
  Junon : No. ♪_001_i
  -> beat_2
* {refused > 2} [Wait 1 ♪_001_j]
  -> beat_2

=== beat_2 ===
🎥 2 1
Doctor : The hour is 2, Junon. ♪_002_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 2. ♪_002_b -300
{trust_me: Junon : I trust you, 2. ♪_002_c}
{care && counter > 2: Doctor : Take care. ♪_002_d}
🏃 0
Doctor : Tell me what you see. ♪_002_e 500
* [Agree 2 ♪_002_f]
  ~ met_diane = true
  Junon : Yes. ♪_002_g
  -> beat_3
* [Refuse 2 ♪_002_h]
  ~ refused = refused + 1
  Junon : No. ♪_002_i
  -> beat_3
* {refused > 2} [Wait 2 ♪_002_j]
  -> beat_3

=== beat_3 ===
🎥 3 1
Doctor : The hour is 3, Junon. ♪_003_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 3. ♪_003_b -300
{trust_me: Junon : I trust you, 3. ♪_003_c}
{care && counter > 3: Doctor : Take care. ♪_003_d}
🏃 0
Doctor : Tell me what you see. ♪_003_e 500
* [Agree 3 ♪_003_f]
  ~ met_diane = true
  Junon : Yes. ♪_003_g
  -> beat_4
* [Refuse 3 ♪_003_h]
  ~ refused = refused + 1
  Junon : No. ♪_003_i
  -> beat_4
* {refused > 2} [Wait 3 ♪_003_j]
  -> beat_4

=== beat_4 ===
🎥 4 1
Doctor : The hour is 4, Junon. ♪_004_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 4. ♪_004_b -300
{trust_me: Junon : I trust you, 4. ♪_004_c}
{care && counter > 4: Doctor : Take care. ♪_004_d}
🏃 0
Doctor : Tell me what you see. ♪_004_e 500
* [Agree 4 ♪_004_f]
  ~ met_diane = true
  Junon : Yes. ♪_004_g
  -> beat_5
* [Refuse 4 ♪_004_h]
  ~ refused = refused + 1
  Junon : No. ♪_004_i
  -> beat_5
* {refused > 2} [Wait 4 ♪_004_j]
  -> beat_5

=== beat_5 ===
🎥 0 1
Doctor : The hour is 5, Junon. ♪_005_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 5. ♪_005_b -300
{trust_me: Junon : I trust you, 5. ♪_005_c}
{care && counter > 5: Doctor : Take care. ♪_005_d}
🏃 0
Doctor : Tell me what you see. ♪_005_e 500
* [Agree 5 ♪_005_f]
  ~ met_diane = true
  Junon : Yes. ♪_005_g
  -> beat_6
* [Refuse 5 ♪_005_h]
  ~ refused = refused + 1
  Junon : No. ♪_005_i
  -> beat_6
* {refused > 2} [Wait 5 ♪_005_j]
  -> beat_6

=== beat_6 ===
🎥 1 1
Doctor : The hour is 6, Junon. ♪_006_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 6. ♪_006_b -300
{trust_me: Junon : I trust you, 6. ♪_006_c}
{care && counter > 6: Doctor : Take care. ♪_006_d}
🏃 0
Doctor : Tell me what you see. ♪_006_e 500
* [Agree 6 ♪_006_f]
  ~ met_diane = true
  Junon : Yes. ♪_006_g
  -> beat_7
* [Refuse 6 ♪_006_h]
  ~ refused = refused + 1
  Junon : No. ♪_006_i
  -> beat_7
* {refused > 2} [Wait 6 ♪_006_j]
  -> beat_7

=== beat_7 ===
🎥 2 1
Doctor : The hour is 7, Junon. ♪_007_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 7. ♪_007_b -300
{trust_me: Junon : I trust you, 7. ♪_007_c}
{care && counter > 7: Doctor : Take care. ♪_007_d}
🏃 0
Doctor : Tell me what you see. ♪_007_e 500
* [Agree 7 ♪_007_f]
  ~ met_diane = true
  Junon : Yes. ♪_007_g
  -> beat_8
* [Refuse 7 ♪_007_h]
  ~ refused = refused + 1
  Junon : No. ♪_007_i
  -> beat_8
* {refused > 2} [Wait 7 ♪_007_j]
  -> beat_8

=== beat_8 ===
🎥 3 1
Doctor : The hour is 8, Junon. ♪_008_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 8. ♪_008_b -300
{trust_me: Junon : I trust you, 8. ♪_008_c}
{care && counter > 8: Doctor : Take care. ♪_008_d}
🏃 0
Doctor : Tell me what you see. ♪_008_e 500
* [Agree 8 ♪_008_f]
  ~ met_diane = true
  Junon : Yes. ♪_008_g
  -> beat_9
* [Refuse 8 ♪_008_h]
  ~ refused = refused + 1
  Junon : No. ♪_008_i
  -> beat_9
* {refused > 2} [Wait 8 ♪_008_j]
  -> beat_9

=== beat_9 ===
🎥 4 1
Doctor : The hour is 9, Junon. ♪_009_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 9. ♪_009_b -300
{trust_me: Junon : I trust you, 9. ♪_009_c}
{care && counter > 9: Doctor : Take care. ♪_009_d}
🏃 0
Doctor : Tell me what you see. ♪_009_e 500
* [Agree 9 ♪_009_f]
  ~ met_diane = true
  Junon : Yes. ♪_009_g
  -> beat_10
* [Refuse 9 ♪_009_h]
  ~ refused = refused + 1
  Junon : No. ♪_009_i
  -> beat_10
* {refused > 2} [Wait 9 ♪_009_j]
  -> beat_10

=== beat_10 ===
🎥 0 1
Doctor : The hour is 10, Junon. ♪_010_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 10. ♪_010_b -300
{trust_me: Junon : I trust you, 10. ♪_010_c}
{care && counter > 10: Doctor : Take care. ♪_010_d}
🏃 0
Doctor : Tell me what you see. ♪_010_e 500
* [Agree 10 ♪_010_f]
  ~ met_diane = true
  Junon : Yes. ♪_010_g
  -> beat_11
* [Refuse 10 ♪_010_h]
  ~ refused = refused + 1
  Junon : No. ♪_010_i
  -> beat_11
* {refused > 2} [Wait 10 ♪_010_j]
  -> beat_11

=== beat_11 ===
🎥 1 1
Doctor : The hour is 11, Junon. ♪_011_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 11. ♪_011_b -300
{trust_me: Junon : I trust you, 11. ♪_011_c}
{care && counter > 11: Doctor : Take care. ♪_011_d}
🏃 0
Doctor : Tell me what you see. ♪_011_e 500
* [Agree 11 ♪_011_f]
  ~ met_diane = true
  Junon : Yes. ♪_011_g
  -> beat_12
* [Refuse 11 ♪_011_h]
  ~ refused = refused + 1
  Junon : No. ♪_011_i
  -> beat_12
* {refused > 2} [Wait 11 ♪_011_j]
  -> beat_12

=== beat_12 ===
🎥 2 1
Doctor : The hour is 12, Junon. ♪_012_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 12. ♪_012_b -300
{trust_me: Junon : I trust you, 12. ♪_012_c}
{care && counter > 12: Doctor : Take care. ♪_012_d}
🏃 0
Doctor : Tell me what you see. ♪_012_e 500
* [Agree 12 ♪_012_f]
  ~ met_diane = true
  Junon : Yes. ♪_012_g
  -> beat_13
* [Refuse 12 ♪_012_h]
  ~ refused = refused + 1
  Junon : No. ♪_012_i
  -> beat_13
* {refused > 2} [Wait 12 ♪_012_j]
  -> beat_13

=== beat_13 ===
🎥 3 1
Doctor : The hour is 13, Junon. ♪_013_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 13. ♪_013_b -300
{trust_me: Junon : I trust you, 13. ♪_013_c}
{care && counter > 13: Doctor : Take care. ♪_013_d}
🏃 0
Doctor : Tell me what you see. ♪_013_e 500
* [Agree 13 ♪_013_f]
  ~ met_diane = true
  Junon : Yes. ♪_013_g
  -> beat_14
* [Refuse 13 ♪_013_h]
  ~ refused = refused + 1
  Junon : No. ♪_013_i
  -> beat_14
* {refused > 2} [Wait 13 ♪_013_j]
  -> beat_14

=== beat_14 ===
🎥 4 1
Doctor : The hour is 14, Junon. ♪_014_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 14. ♪_014_b -300
{trust_me: Junon : I trust you, 14. ♪_014_c}
{care && counter > 14: Doctor : Take care. ♪_014_d}
🏃 0
Doctor : Tell me what you see. ♪_014_e 500
* [Agree 14 ♪_014_f]
  ~ met_diane = true
  Junon : Yes. ♪_014_g
  -> beat_15
* [Refuse 14 ♪_014_h]
  ~ refused = refused + 1
  Junon : No. ♪_014_i
  -> beat_15
* {refused > 2} [Wait 14 ♪_014_j]
  -> beat_15

=== beat_15 ===
🎥 0 1
Doctor : The hour is 15, Junon. ♪_015_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 15. ♪_015_b -300
{trust_me: Junon : I trust you, 15. ♪_015_c}
{care && counter > 15: Doctor : Take care. ♪_015_d}
🏃 0
Doctor : Tell me what you see. ♪_015_e 500
* [Agree 15 ♪_015_f]
  ~ met_diane = true
  Junon : Yes. ♪_015_g
  -> beat_16
* [Refuse 15 ♪_015_h]
  ~ refused = refused + 1
  Junon : No. ♪_015_i
  -> beat_16
* {refused > 2} [Wait 15 ♪_015_j]
  -> beat_16

=== beat_16 ===
🎥 1 1
Doctor : The hour is 16, Junon. ♪_016_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 16. ♪_016_b -300
{trust_me: Junon : I trust you, 16. ♪_016_c}
{care && counter > 16: Doctor : Take care. ♪_016_d}
🏃 0
Doctor : Tell me what you see. ♪_016_e 500
* [Agree 16 ♪_016_f]
  ~ met_diane = true
  Junon : Yes. ♪_016_g
  -> beat_17
* [Refuse 16 ♪_016_h]
  ~ refused = refused + 1
  Junon : No. ♪_016_i
  -> beat_17
* {refused > 2} [Wait 16 ♪_016_j]
  -> beat_17

=== beat_17 ===
🎥 2 1
Doctor : The hour is 17, Junon. ♪_017_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 17. ♪_017_b -300
{trust_me: Junon : I trust you, 17. ♪_017_c}
{care && counter > 17: Doctor : Take care. ♪_017_d}
🏃 0
Doctor : Tell me what you see. ♪_017_e 500
* [Agree 17 ♪_017_f]
  ~ met_diane = true
  Junon : Yes. ♪_017_g
  -> beat_18
* [Refuse 17 ♪_017_h]
  ~ refused = refused + 1
  Junon : No. ♪_017_i
  -> beat_18
* {refused > 2} [Wait 17 ♪_017_j]
  -> beat_18

=== beat_18 ===
🎥 3 1
Doctor : The hour is 18, Junon. ♪_018_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 18. ♪_018_b -300
{trust_me: Junon : I trust you, 18. ♪_018_c}
{care && counter > 18: Doctor : Take care. ♪_018_d}
🏃 0
Doctor : Tell me what you see. ♪_018_e 500
* [Agree 18 ♪_018_f]
  ~ met_diane = true
  Junon : Yes. ♪_018_g
  -> beat_19
* [Refuse 18 ♪_018_h]
  ~ refused = refused + 1
  Junon : No. ♪_018_i
  -> beat_19
* {refused > 2} [Wait 18 ♪_018_j]
  -> beat_19

=== beat_19 ===
🎥 4 1
Doctor : The hour is 19, Junon. ♪_019_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 19. ♪_019_b -300
{trust_me: Junon : I trust you, 19. ♪_019_c}
{care && counter > 19: Doctor : Take care. ♪_019_d}
🏃 0
Doctor : Tell me what you see. ♪_019_e 500
* [Agree 19 ♪_019_f]
  ~ met_diane = true
  Junon : Yes. ♪_019_g
  -> beat_20
* [Refuse 19 ♪_019_h]
  ~ refused = refused + 1
  Junon : No. ♪_019_i
  -> beat_20
* {refused > 2} [Wait 19 ♪_019_j]
  -> beat_20

=== beat_20 ===
🎥 0 1
Doctor : The hour is 20, Junon. ♪_020_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 20. ♪_020_b -300
{trust_me: Junon : I trust you, 20. ♪_020_c}
{care && counter > 20: Doctor : Take care. ♪_020_d}
🏃 0
Doctor : Tell me what you see. ♪_020_e 500
* [Agree 20 ♪_020_f]
  ~ met_diane = true
  Junon : Yes. ♪_020_g
  -> beat_21
* [Refuse 20 ♪_020_h]
  ~ refused = refused + 1
  Junon : No. ♪_020_i
  -> beat_21
* {refused > 2} [Wait 20 ♪_020_j]
  -> beat_21

=== beat_21 ===
🎥 1 1
Doctor : The hour is 21, Junon. ♪_021_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 21. ♪_021_b -300
{trust_me: Junon : I trust you, 21. ♪_021_c}
{care && counter > 21: Doctor : Take care. ♪_021_d}
🏃 0
Doctor : Tell me what you see. ♪_021_e 500
* [Agree 21 ♪_021_f]
  ~ met_diane = true
  Junon : Yes. ♪_021_g
  -> beat_22
* [Refuse 21 ♪_021_h]
  ~ refused = refused + 1
  Junon : No. ♪_021_i
  -> beat_22
* {refused > 2} [Wait 21 ♪_021_j]
  -> beat_22

=== beat_22 ===
🎥 2 1
Doctor : The hour is 22, Junon. ♪_022_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 22. ♪_022_b -300
{trust_me: Junon : I trust you, 22. ♪_022_c}
{care && counter > 22: Doctor : Take care. ♪_022_d}
🏃 0
Doctor : Tell me what you see. ♪_022_e 500
* [Agree 22 ♪_022_f]
  ~ met_diane = true
  Junon : Yes. ♪_022_g
  -> beat_23
* [Refuse 22 ♪_022_h]
  ~ refused = refused + 1
  Junon : No. ♪_022_i
  -> beat_23
* {refused > 2} [Wait 22 ♪_022_j]
  -> beat_23

=== beat_23 ===
🎥 3 1
Doctor : The hour is 23, Junon. ♪_023_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 23. ♪_023_b -300
{trust_me: Junon : I trust you, 23. ♪_023_c}
{care && counter > 23: Doctor : Take care. ♪_023_d}
🏃 0
Doctor : Tell me what you see. ♪_023_e 500
* [Agree 23 ♪_023_f]
  ~ met_diane = true
  Junon : Yes. ♪_023_g
  -> beat_24
* [Refuse 23 ♪_023_h]
  ~ refused = refused + 1
  Junon : No. ♪_023_i
  -> beat_24
* {refused > 2} [Wait 23 ♪_023_j]
  -> beat_24

=== beat_24 ===
🎥 4 1
Doctor : The hour is 24, Junon. ♪_024_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 24. ♪_024_b -300
{trust_me: Junon : I trust you, 24. ♪_024_c}
{care && counter > 24: Doctor : Take care. ♪_024_d}
🏃 0
Doctor : Tell me what you see. ♪_024_e 500
* [Agree 24 ♪_024_f]
  ~ met_diane = true
  Junon : Yes. ♪_024_g
  -> beat_25
* [Refuse 24 ♪_024_h]
  ~ refused = refused + 1
  Junon : No. ♪_024_i
  -> beat_25
* {refused > 2} [Wait 24 ♪_024_j]
  -> beat_25

=== beat_25 ===
🎥 0 1
Doctor : The hour is 25, Junon. ♪_025_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 25. ♪_025_b -300
{trust_me: Junon : I trust you, 25. ♪_025_c}
{care && counter > 25: Doctor : Take care. ♪_025_d}
🏃 0
Doctor : Tell me what you see. ♪_025_e 500
* [Agree 25 ♪_025_f]
  ~ met_diane = true
  Junon : Yes. ♪_025_g
  -> beat_26
* [Refuse 25 ♪_025_h]
  ~ refused = refused + 1
  Junon : No. ♪_025_i
  -> beat_26
* {refused > 2} [Wait 25 ♪_025_j]
  -> beat_26

=== beat_26 ===
🎥 1 1
Doctor : The hour is 26, Junon. ♪_026_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 26. ♪_026_b -300
{trust_me: Junon : I trust you, 26. ♪_026_c}
{care && counter > 26: Doctor : Take care. ♪_026_d}
🏃 0
Doctor : Tell me what you see. ♪_026_e 500
* [Agree 26 ♪_026_f]
  ~ met_diane = true
  Junon : Yes. ♪_026_g
  -> beat_27
* [Refuse 26 ♪_026_h]
  ~ refused = refused + 1
  Junon : No. ♪_026_i
  -> beat_27
* {refused > 2} [Wait 26 ♪_026_j]
  -> beat_27

=== beat_27 ===
🎥 2 1
Doctor : The hour is 27, Junon. ♪_027_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 27. ♪_027_b -300
{trust_me: Junon : I trust you, 27. ♪_027_c}
{care && counter > 27: Doctor : Take care. ♪_027_d}
🏃 0
Doctor : Tell me what you see. ♪_027_e 500
* [Agree 27 ♪_027_f]
  ~ met_diane = true
  Junon : Yes. ♪_027_g
  -> beat_28
* [Refuse 27 ♪_027_h]
  ~ refused = refused + 1
  Junon : No. ♪_027_i
  -> beat_28
* {refused > 2} [Wait 27 ♪_027_j]
  -> beat_28

=== beat_28 ===
🎥 3 1
Doctor : The hour is 28, Junon. ♪_028_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 28. ♪_028_b -300
{trust_me: Junon : I trust you, 28. ♪_028_c}
{care && counter > 28: Doctor : Take care. ♪_028_d}
🏃 0
Doctor : Tell me what you see. ♪_028_e 500
* [Agree 28 ♪_028_f]
  ~ met_diane = true
  Junon : Yes. ♪_028_g
  -> beat_29
* [Refuse 28 ♪_028_h]
  ~ refused = refused + 1
  Junon : No. ♪_028_i
  -> beat_29
* {refused > 2} [Wait 28 ♪_028_j]
  -> beat_29

=== beat_29 ===
🎥 4 1
Doctor : The hour is 29, Junon. ♪_029_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 29. ♪_029_b -300
{trust_me: Junon : I trust you, 29. ♪_029_c}
{care && counter > 29: Doctor : Take care. ♪_029_d}
🏃 0
Doctor : Tell me what you see. ♪_029_e 500
* [Agree 29 ♪_029_f]
  ~ met_diane = true
  Junon : Yes. ♪_029_g
  -> beat_30
* [Refuse 29 ♪_029_h]
  ~ refused = refused + 1
  Junon : No. ♪_029_i
  -> beat_30
* {refused > 2} [Wait 29 ♪_029_j]
  -> beat_30

=== beat_30 ===
🎥 0 1
Doctor : The hour is 30, Junon. ♪_030_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 30. ♪_030_b -300
{trust_me: Junon : I trust you, 30. ♪_030_c}
{care && counter > 30: Doctor : Take care. ♪_030_d}
🏃 0
Doctor : Tell me what you see. ♪_030_e 500
* [Agree 30 ♪_030_f]
  ~ met_diane = true
  Junon : Yes. ♪_030_g
  -> beat_31
* [Refuse 30 ♪_030_h]
  ~ refused = refused + 1
  Junon : No. ♪_030_i
  -> beat_31
* {refused > 2} [Wait 30 ♪_030_j]
  -> beat_31

=== beat_31 ===
🎥 1 1
Doctor : The hour is 31, Junon. ♪_031_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 31. ♪_031_b -300
{trust_me: Junon : I trust you, 31. ♪_031_c}
{care && counter > 31: Doctor : Take care. ♪_031_d}
🏃 0
Doctor : Tell me what you see. ♪_031_e 500
* [Agree 31 ♪_031_f]
  ~ met_diane = true
  Junon : Yes. ♪_031_g
  -> beat_32
* [Refuse 31 ♪_031_h]
  ~ refused = refused + 1
  Junon : No. ♪_031_i
  -> beat_32
* {refused > 2} [Wait 31 ♪_031_j]
  -> beat_32

=== beat_32 ===
🎥 2 1
Doctor : The hour is 32, Junon. ♪_032_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 32. ♪_032_b -300
{trust_me: Junon : I trust you, 32. ♪_032_c}
{care && counter > 32: Doctor : Take care. ♪_032_d}
🏃 0
Doctor : Tell me what you see. ♪_032_e 500
* [Agree 32 ♪_032_f]
  ~ met_diane = true
  Junon : Yes. ♪_032_g
  -> beat_33
* [Refuse 32 ♪_032_h]
  ~ refused = refused + 1
  Junon : No. ♪_032_i
  -> beat_33
* {refused > 2} [Wait 32 ♪_032_j]
  -> beat_33

=== beat_33 ===
🎥 3 1
Doctor : The hour is 33, Junon. ♪_033_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 33. ♪_033_b -300
{trust_me: Junon : I trust you, 33. ♪_033_c}
{care && counter > 33: Doctor : Take care. ♪_033_d}
🏃 0
Doctor : Tell me what you see. ♪_033_e 500
* [Agree 33 ♪_033_f]
  ~ met_diane = true
  Junon : Yes. ♪_033_g
  -> beat_34
* [Refuse 33 ♪_033_h]
  ~ refused = refused + 1
  Junon : No. ♪_033_i
  -> beat_34
* {refused > 2} [Wait 33 ♪_033_j]
  -> beat_34

=== beat_34 ===
🎥 4 1
Doctor : The hour is 34, Junon. ♪_034_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 34. ♪_034_b -300
{trust_me: Junon : I trust you, 34. ♪_034_c}
{care && counter > 34: Doctor : Take care. ♪_034_d}
🏃 0
Doctor : Tell me what you see. ♪_034_e 500
* [Agree 34 ♪_034_f]
  ~ met_diane = true
  Junon : Yes. ♪_034_g
  -> beat_35
* [Refuse 34 ♪_034_h]
  ~ refused = refused + 1
  Junon : No. ♪_034_i
  -> beat_35
* {refused > 2} [Wait 34 ♪_034_j]
  -> beat_35

=== beat_35 ===
🎥 0 1
Doctor : The hour is 35, Junon. ♪_035_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 35. ♪_035_b -300
{trust_me: Junon : I trust you, 35. ♪_035_c}
{care && counter > 35: Doctor : Take care. ♪_035_d}
🏃 0
Doctor : Tell me what you see. ♪_035_e 500
* [Agree 35 ♪_035_f]
  ~ met_diane = true
  Junon : Yes. ♪_035_g
  -> beat_36
* [Refuse 35 ♪_035_h]
  ~ refused = refused + 1
  Junon : No. ♪_035_i
  -> beat_36
* {refused > 2} [Wait 35 ♪_035_j]
  -> beat_36

=== beat_36 ===
🎥 1 1
Doctor : The hour is 36, Junon. ♪_036_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 36. ♪_036_b -300
{trust_me: Junon : I trust you, 36. ♪_036_c}
{care && counter > 36: Doctor : Take care. ♪_036_d}
🏃 0
Doctor : Tell me what you see. ♪_036_e 500
* [Agree 36 ♪_036_f]
  ~ met_diane = true
  Junon : Yes. ♪_036_g
  -> beat_37
* [Refuse 36 ♪_036_h]
  ~ refused = refused + 1
  Junon : No. ♪_036_i
  -> beat_37
* {refused > 2} [Wait 36 ♪_036_j]
  -> beat_37

=== beat_37 ===
🎥 2 1
Doctor : The hour is 37, Junon. ♪_037_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 37. ♪_037_b -300
{trust_me: Junon : I trust you, 37. ♪_037_c}
{care && counter > 37: Doctor : Take care. ♪_037_d}
🏃 0
Doctor : Tell me what you see. ♪_037_e 500
* [Agree 37 ♪_037_f]
  ~ met_diane = true
  Junon : Yes. ♪_037_g
  -> beat_38
* [Refuse 37 ♪_037_h]
  ~ refused = refused + 1
  Junon : No. ♪_037_i
  -> beat_38
* {refused > 2} [Wait 37 ♪_037_j]
  -> beat_38

=== beat_38 ===
🎥 3 1
Doctor : The hour is 38, Junon. ♪_038_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 38. ♪_038_b -300
{trust_me: Junon : I trust you, 38. ♪_038_c}
{care && counter > 38: Doctor : Take care. ♪_038_d}
🏃 0
Doctor : Tell me what you see. ♪_038_e 500
* [Agree 38 ♪_038_f]
  ~ met_diane = true
  Junon : Yes. ♪_038_g
  -> beat_39
* [Refuse 38 ♪_038_h]
  ~ refused = refused + 1
  Junon : No. ♪_038_i
  -> beat_39
* {refused > 2} [Wait 38 ♪_038_j]
  -> beat_39

=== beat_39 ===
🎥 4 1
Doctor : The hour is 39, Junon. ♪_039_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 39. ♪_039_b -300
{trust_me: Junon : I trust you, 39. ♪_039_c}
{care && counter > 39: Doctor : Take care. ♪_039_d}
🏃 0
Doctor : Tell me what you see. ♪_039_e 500
* [Agree 39 ♪_039_f]
  ~ met_diane = true
  Junon : Yes. ♪_039_g
  -> beat_40
* [Refuse 39 ♪_039_h]
  ~ refused = refused + 1
  Junon : No. ♪_039_i
  -> beat_40
* {refused > 2} [Wait 39 ♪_039_j]
  -> beat_40

=== beat_40 ===
🎥 0 1
Doctor : The hour is 40, Junon. ♪_040_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 40. ♪_040_b -300
{trust_me: Junon : I trust you, 40. ♪_040_c}
{care && counter > 40: Doctor : Take care. ♪_040_d}
🏃 0
Doctor : Tell me what you see. ♪_040_e 500
* [Agree 40 ♪_040_f]
  ~ met_diane = true
  Junon : Yes. ♪_040_g
  -> beat_41
* [Refuse 40 ♪_040_h]
  ~ refused = refused + 1
  Junon : No. ♪_040_i
  -> beat_41
* {refused > 2} [Wait 40 ♪_040_j]
  -> beat_41

=== beat_41 ===
🎥 1 1
Doctor : The hour is 41, Junon. ♪_041_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 41. ♪_041_b -300
{trust_me: Junon : I trust you, 41. ♪_041_c}
{care && counter > 41: Doctor : Take care. ♪_041_d}
🏃 0
Doctor : Tell me what you see. ♪_041_e 500
* [Agree 41 ♪_041_f]
  ~ met_diane = true
  Junon : Yes. ♪_041_g
  -> beat_42
* [Refuse 41 ♪_041_h]
  ~ refused = refused + 1
  Junon : No. ♪_041_i
  -> beat_42
* {refused > 2} [Wait 41 ♪_041_j]
  -> beat_42

=== beat_42 ===
🎥 2 1
Doctor : The hour is 42, Junon. ♪_042_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 42. ♪_042_b -300
{trust_me: Junon : I trust you, 42. ♪_042_c}
{care && counter > 42: Doctor : Take care. ♪_042_d}
🏃 0
Doctor : Tell me what you see. ♪_042_e 500
* [Agree 42 ♪_042_f]
  ~ met_diane = true
  Junon : Yes. ♪_042_g
  -> beat_43
* [Refuse 42 ♪_042_h]
  ~ refused = refused + 1
  Junon : No. ♪_042_i
  -> beat_43
* {refused > 2} [Wait 42 ♪_042_j]
  -> beat_43

=== beat_43 ===
🎥 3 1
Doctor : The hour is 43, Junon. ♪_043_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 43. ♪_043_b -300
{trust_me: Junon : I trust you, 43. ♪_043_c}
{care && counter > 43: Doctor : Take care. ♪_043_d}
🏃 0
Doctor : Tell me what you see. ♪_043_e 500
* [Agree 43 ♪_043_f]
  ~ met_diane = true
  Junon : Yes. ♪_043_g
  -> beat_44
* [Refuse 43 ♪_043_h]
  ~ refused = refused + 1
  Junon : No. ♪_043_i
  -> beat_44
* {refused > 2} [Wait 43 ♪_043_j]
  -> beat_44

=== beat_44 ===
🎥 4 1
Doctor : The hour is 44, Junon. ♪_044_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 44. ♪_044_b -300
{trust_me: Junon : I trust you, 44. ♪_044_c}
{care && counter > 44: Doctor : Take care. ♪_044_d}
🏃 0
Doctor : Tell me what you see. ♪_044_e 500
* [Agree 44 ♪_044_f]
  ~ met_diane = true
  Junon : Yes. ♪_044_g
  -> beat_45
* [Refuse 44 ♪_044_h]
  ~ refused = refused + 1
  Junon : No. ♪_044_i
  -> beat_45
* {refused > 2} [Wait 44 ♪_044_j]
  -> beat_45

=== beat_45 ===
🎥 0 1
Doctor : The hour is 45, Junon. ♪_045_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 45. ♪_045_b -300
{trust_me: Junon : I trust you, 45. ♪_045_c}
{care && counter > 45: Doctor : Take care. ♪_045_d}
🏃 0
Doctor : Tell me what you see. ♪_045_e 500
* [Agree 45 ♪_045_f]
  ~ met_diane = true
  Junon : Yes. ♪_045_g
  -> beat_46
* [Refuse 45 ♪_045_h]
  ~ refused = refused + 1
  Junon : No. ♪_045_i
  -> beat_46
* {refused > 2} [Wait 45 ♪_045_j]
  -> beat_46

=== beat_46 ===
🎥 1 1
Doctor : The hour is 46, Junon. ♪_046_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 46. ♪_046_b -300
{trust_me: Junon : I trust you, 46. ♪_046_c}
{care && counter > 46: Doctor : Take care. ♪_046_d}
🏃 0
Doctor : Tell me what you see. ♪_046_e 500
* [Agree 46 ♪_046_f]
  ~ met_diane = true
  Junon : Yes. ♪_046_g
  -> beat_47
* [Refuse 46 ♪_046_h]
  ~ refused = refused + 1
  Junon : No. ♪_046_i
  -> beat_47
* {refused > 2} [Wait 46 ♪_046_j]
  -> beat_47

=== beat_47 ===
🎥 2 1
Doctor : The hour is 47, Junon. ♪_047_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 47. ♪_047_b -300
{trust_me: Junon : I trust you, 47. ♪_047_c}
{care && counter > 47: Doctor : Take care. ♪_047_d}
🏃 0
Doctor : Tell me what you see. ♪_047_e 500
* [Agree 47 ♪_047_f]
  ~ met_diane = true
  Junon : Yes. ♪_047_g
  -> beat_48
* [Refuse 47 ♪_047_h]
  ~ refused = refused + 1
  Junon : No. ♪_047_i
  -> beat_48
* {refused > 2} [Wait 47 ♪_047_j]
  -> beat_48

=== beat_48 ===
🎥 3 1
Doctor : The hour is 48, Junon. ♪_048_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 48. ♪_048_b -300
{trust_me: Junon : I trust you, 48. ♪_048_c}
{care && counter > 48: Doctor : Take care. ♪_048_d}
🏃 0
Doctor : Tell me what you see. ♪_048_e 500
* [Agree 48 ♪_048_f]
  ~ met_diane = true
  Junon : Yes. ♪_048_g
  -> beat_49
* [Refuse 48 ♪_048_h]
  ~ refused = refused + 1
  Junon : No. ♪_048_i
  -> beat_49
* {refused > 2} [Wait 48 ♪_048_j]
  -> beat_49

=== beat_49 ===
🎥 4 1
Doctor : The hour is 49, Junon. ♪_049_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 49. ♪_049_b -300
{trust_me: Junon : I trust you, 49. ♪_049_c}
{care && counter > 49: Doctor : Take care. ♪_049_d}
🏃 0
Doctor : Tell me what you see. ♪_049_e 500
* [Agree 49 ♪_049_f]
  ~ met_diane = true
  Junon : Yes. ♪_049_g
  -> beat_50
* [Refuse 49 ♪_049_h]
  ~ refused = refused + 1
  Junon : No. ♪_049_i
  -> beat_50
* {refused > 2} [Wait 49 ♪_049_j]
  -> beat_50

=== beat_50 ===
🎥 0 1
Doctor : The hour is 50, Junon. ♪_050_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 50. ♪_050_b -300
{trust_me: Junon : I trust you, 50. ♪_050_c}
{care && counter > 50: Doctor : Take care. ♪_050_d}
🏃 0
Doctor : Tell me what you see. ♪_050_e 500
* [Agree 50 ♪_050_f]
  ~ met_diane = true
  Junon : Yes. ♪_050_g
  -> beat_51
* [Refuse 50 ♪_050_h]
  ~ refused = refused + 1
  Junon : No. ♪_050_i
  -> beat_51
* {refused > 2} [Wait 50 ♪_050_j]
  -> beat_51

=== beat_51 ===
🎥 1 1
Doctor : The hour is 51, Junon. ♪_051_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 51. ♪_051_b -300
{trust_me: Junon : I trust you, 51. ♪_051_c}
{care && counter > 51: Doctor : Take care. ♪_051_d}
🏃 0
Doctor : Tell me what you see. ♪_051_e 500
* [Agree 51 ♪_051_f]
  ~ met_diane = true
  Junon : Yes. ♪_051_g
  -> beat_52
* [Refuse 51 ♪_051_h]
  ~ refused = refused + 1
  Junon : No. ♪_051_i
  -> beat_52
* {refused > 2} [Wait 51 ♪_051_j]
  -> beat_52

=== beat_52 ===
🎥 2 1
Doctor : The hour is 52, Junon. ♪_052_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 52. ♪_052_b -300
{trust_me: Junon : I trust you, 52. ♪_052_c}
{care && counter > 52: Doctor : Take care. ♪_052_d}
🏃 0
Doctor : Tell me what you see. ♪_052_e 500
* [Agree 52 ♪_052_f]
  ~ met_diane = true
  Junon : Yes. ♪_052_g
  -> beat_53
* [Refuse 52 ♪_052_h]
  ~ refused = refused + 1
  Junon : No. ♪_052_i
  -> beat_53
* {refused > 2} [Wait 52 ♪_052_j]
  -> beat_53

=== beat_53 ===
🎥 3 1
Doctor : The hour is 53, Junon. ♪_053_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 53. ♪_053_b -300
{trust_me: Junon : I trust you, 53. ♪_053_c}
{care && counter > 53: Doctor : Take care. ♪_053_d}
🏃 0
Doctor : Tell me what you see. ♪_053_e 500
* [Agree 53 ♪_053_f]
  ~ met_diane = true
  Junon : Yes. ♪_053_g
  -> beat_54
* [Refuse 53 ♪_053_h]
  ~ refused = refused + 1
  Junon : No. ♪_053_i
  -> beat_54
* {refused > 2} [Wait 53 ♪_053_j]
  -> beat_54

=== beat_54 ===
🎥 4 1
Doctor : The hour is 54, Junon. ♪_054_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 54. ♪_054_b -300
{trust_me: Junon : I trust you, 54. ♪_054_c}
{care && counter > 54: Doctor : Take care. ♪_054_d}
🏃 0
Doctor : Tell me what you see. ♪_054_e 500
* [Agree 54 ♪_054_f]
  ~ met_diane = true
  Junon : Yes. ♪_054_g
  -> beat_55
* [Refuse 54 ♪_054_h]
  ~ refused = refused + 1
  Junon : No. ♪_054_i
  -> beat_55
* {refused > 2} [Wait 54 ♪_054_j]
  -> beat_55

=== beat_55 ===
🎥 0 1
Doctor : The hour is 55, Junon. ♪_055_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 55. ♪_055_b -300
{trust_me: Junon : I trust you, 55. ♪_055_c}
{care && counter > 55: Doctor : Take care. ♪_055_d}
🏃 0
Doctor : Tell me what you see. ♪_055_e 500
* [Agree 55 ♪_055_f]
  ~ met_diane = true
  Junon : Yes. ♪_055_g
  -> beat_56
* [Refuse 55 ♪_055_h]
  ~ refused = refused + 1
  Junon : No. ♪_055_i
  -> beat_56
* {refused > 2} [Wait 55 ♪_055_j]
  -> beat_56

=== beat_56 ===
🎥 1 1
Doctor : The hour is 56, Junon. ♪_056_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 56. ♪_056_b -300
{trust_me: Junon : I trust you, 56. ♪_056_c}
{care && counter > 56: Doctor : Take care. ♪_056_d}
🏃 0
Doctor : Tell me what you see. ♪_056_e 500
* [Agree 56 ♪_056_f]
  ~ met_diane = true
  Junon : Yes. ♪_056_g
  -> beat_57
* [Refuse 56 ♪_056_h]
  ~ refused = refused + 1
  Junon : No. ♪_056_i
  -> beat_57
* {refused > 2} [Wait 56 ♪_056_j]
  -> beat_57

=== beat_57 ===
🎥 2 1
Doctor : The hour is 57, Junon. ♪_057_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 57. ♪_057_b -300
{trust_me: Junon : I trust you, 57. ♪_057_c}
{care && counter > 57: Doctor : Take care. ♪_057_d}
🏃 0
Doctor : Tell me what you see. ♪_057_e 500
* [Agree 57 ♪_057_f]
  ~ met_diane = true
  Junon : Yes. ♪_057_g
  -> beat_58
* [Refuse 57 ♪_057_h]
  ~ refused = refused + 1
  Junon : No. ♪_057_i
  -> beat_58
* {refused > 2} [Wait 57 ♪_057_j]
  -> beat_58

=== beat_58 ===
🎥 3 1
Doctor : The hour is 58, Junon. ♪_058_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 58. ♪_058_b -300
{trust_me: Junon : I trust you, 58. ♪_058_c}
{care && counter > 58: Doctor : Take care. ♪_058_d}
🏃 0
Doctor : Tell me what you see. ♪_058_e 500
* [Agree 58 ♪_058_f]
  ~ met_diane = true
  Junon : Yes. ♪_058_g
  -> beat_59
* [Refuse 58 ♪_058_h]
  ~ refused = refused + 1
  Junon : No. ♪_058_i
  -> beat_59
* {refused > 2} [Wait 58 ♪_058_j]
  -> beat_59

=== beat_59 ===
🎥 4 1
Doctor : The hour is 59, Junon. ♪_059_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 59. ♪_059_b -300
{trust_me: Junon : I trust you, 59. ♪_059_c}
{care && counter > 59: Doctor : Take care. ♪_059_d}
🏃 0
Doctor : Tell me what you see. ♪_059_e 500
* [Agree 59 ♪_059_f]
  ~ met_diane = true
  Junon : Yes. ♪_059_g
  -> beat_60
* [Refuse 59 ♪_059_h]
  ~ refused = refused + 1
  Junon : No. ♪_059_i
  -> beat_60
* {refused > 2} [Wait 59 ♪_059_j]
  -> beat_60

=== beat_60 ===
🎥 0 1
Doctor : The hour is 60, Junon. ♪_060_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 60. ♪_060_b -300
{trust_me: Junon : I trust you, 60. ♪_060_c}
{care && counter > 60: Doctor : Take care. ♪_060_d}
🏃 0
Doctor : Tell me what you see. ♪_060_e 500
* [Agree 60 ♪_060_f]
  ~ met_diane = true
  Junon : Yes. ♪_060_g
  -> beat_61
* [Refuse 60 ♪_060_h]
  ~ refused = refused + 1
  Junon : No. ♪_060_i
  -> beat_61
* {refused > 2} [Wait 60 ♪_060_j]
  -> beat_61

=== beat_61 ===
🎥 1 1
Doctor : The hour is 61, Junon. ♪_061_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 61. ♪_061_b -300
{trust_me: Junon : I trust you, 61. ♪_061_c}
{care && counter > 61: Doctor : Take care. ♪_061_d}
🏃 0
Doctor : Tell me what you see. ♪_061_e 500
* [Agree 61 ♪_061_f]
  ~ met_diane = true
  Junon : Yes. ♪_061_g
  -> beat_62
* [Refuse 61 ♪_061_h]
  ~ refused = refused + 1
  Junon : No. ♪_061_i
  -> beat_62
* {refused > 2} [Wait 61 ♪_061_j]
  -> beat_62

=== beat_62 ===
🎥 2 1
Doctor : The hour is 62, Junon. ♪_062_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 62. ♪_062_b -300
{trust_me: Junon : I trust you, 62. ♪_062_c}
{care && counter > 62: Doctor : Take care. ♪_062_d}
🏃 0
Doctor : Tell me what you see. ♪_062_e 500
* [Agree 62 ♪_062_f]
  ~ met_diane = true
  Junon : Yes. ♪_062_g
  -> beat_63
* [Refuse 62 ♪_062_h]
  ~ refused = refused + 1
  Junon : No. ♪_062_i
  -> beat_63
* {refused > 2} [Wait 62 ♪_062_j]
  -> beat_63

=== beat_63 ===
🎥 3 1
Doctor : The hour is 63, Junon. ♪_063_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 63. ♪_063_b -300
{trust_me: Junon : I trust you, 63. ♪_063_c}
{care && counter > 63: Doctor : Take care. ♪_063_d}
🏃 0
Doctor : Tell me what you see. ♪_063_e 500
* [Agree 63 ♪_063_f]
  ~ met_diane = true
  Junon : Yes. ♪_063_g
  -> beat_64
* [Refuse 63 ♪_063_h]
  ~ refused = refused + 1
  Junon : No. ♪_063_i
  -> beat_64
* {refused > 2} [Wait 63 ♪_063_j]
  -> beat_64

=== beat_64 ===
🎥 4 1
Doctor : The hour is 64, Junon. ♪_064_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 64. ♪_064_b -300
{trust_me: Junon : I trust you, 64. ♪_064_c}
{care && counter > 64: Doctor : Take care. ♪_064_d}
🏃 0
Doctor : Tell me what you see. ♪_064_e 500
* [Agree 64 ♪_064_f]
  ~ met_diane = true
  Junon : Yes. ♪_064_g
  -> beat_65
* [Refuse 64 ♪_064_h]
  ~ refused = refused + 1
  Junon : No. ♪_064_i
  -> beat_65
* {refused > 2} [Wait 64 ♪_064_j]
  -> beat_65

=== beat_65 ===
🎥 0 1
Doctor : The hour is 65, Junon. ♪_065_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 65. ♪_065_b -300
{trust_me: Junon : I trust you, 65. ♪_065_c}
{care && counter > 65: Doctor : Take care. ♪_065_d}
🏃 0
Doctor : Tell me what you see. ♪_065_e 500
* [Agree 65 ♪_065_f]
  ~ met_diane = true
  Junon : Yes. ♪_065_g
  -> beat_66
* [Refuse 65 ♪_065_h]
  ~ refused = refused + 1
  Junon : No. ♪_065_i
  -> beat_66
* {refused > 2} [Wait 65 ♪_065_j]
  -> beat_66

=== beat_66 ===
🎥 1 1
Doctor : The hour is 66, Junon. ♪_066_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 66. ♪_066_b -300
{trust_me: Junon : I trust you, 66. ♪_066_c}
{care && counter > 66: Doctor : Take care. ♪_066_d}
🏃 0
Doctor : Tell me what you see. ♪_066_e 500
* [Agree 66 ♪_066_f]
  ~ met_diane = true
  Junon : Yes. ♪_066_g
  -> beat_67
* [Refuse 66 ♪_066_h]
  ~ refused = refused + 1
  Junon : No. ♪_066_i
  -> beat_67
* {refused > 2} [Wait 66 ♪_066_j]
  -> beat_67

=== beat_67 ===
🎥 2 1
Doctor : The hour is 67, Junon. ♪_067_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 67. ♪_067_b -300
{trust_me: Junon : I trust you, 67. ♪_067_c}
{care && counter > 67: Doctor : Take care. ♪_067_d}
🏃 0
Doctor : Tell me what you see. ♪_067_e 500
* [Agree 67 ♪_067_f]
  ~ met_diane = true
  Junon : Yes. ♪_067_g
  -> beat_68
* [Refuse 67 ♪_067_h]
  ~ refused = refused + 1
  Junon : No. ♪_067_i
  -> beat_68
* {refused > 2} [Wait 67 ♪_067_j]
  -> beat_68

=== beat_68 ===
🎥 3 1
Doctor : The hour is 68, Junon. ♪_068_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 68. ♪_068_b -300
{trust_me: Junon : I trust you, 68. ♪_068_c}
{care && counter > 68: Doctor : Take care. ♪_068_d}
🏃 0
Doctor : Tell me what you see. ♪_068_e 500
* [Agree 68 ♪_068_f]
  ~ met_diane = true
  Junon : Yes. ♪_068_g
  -> beat_69
* [Refuse 68 ♪_068_h]
  ~ refused = refused + 1
  Junon : No. ♪_068_i
  -> beat_69
* {refused > 2} [Wait 68 ♪_068_j]
  -> beat_69

=== beat_69 ===
🎥 4 1
Doctor : The hour is 69, Junon. ♪_069_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 69. ♪_069_b -300
{trust_me: Junon : I trust you, 69. ♪_069_c}
{care && counter > 69: Doctor : Take care. ♪_069_d}
🏃 0
Doctor : Tell me what you see. ♪_069_e 500
* [Agree 69 ♪_069_f]
  ~ met_diane = true
  Junon : Yes. ♪_069_g
  -> beat_70
* [Refuse 69 ♪_069_h]
  ~ refused = refused + 1
  Junon : No. ♪_069_i
  -> beat_70
* {refused > 2} [Wait 69 ♪_069_j]
  -> beat_70

=== beat_70 ===
🎥 0 1
Doctor : The hour is 70, Junon. ♪_070_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 70. ♪_070_b -300
{trust_me: Junon : I trust you, 70. ♪_070_c}
{care && counter > 70: Doctor : Take care. ♪_070_d}
🏃 0
Doctor : Tell me what you see. ♪_070_e 500
* [Agree 70 ♪_070_f]
  ~ met_diane = true
  Junon : Yes. ♪_070_g
  -> beat_71
* [Refuse 70 ♪_070_h]
  ~ refused = refused + 1
  Junon : No. ♪_070_i
  -> beat_71
* {refused > 2} [Wait 70 ♪_070_j]
  -> beat_71

=== beat_71 ===
🎥 1 1
Doctor : The hour is 71, Junon. ♪_071_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 71. ♪_071_b -300
{trust_me: Junon : I trust you, 71. ♪_071_c}
{care && counter > 71: Doctor : Take care. ♪_071_d}
🏃 0
Doctor : Tell me what you see. ♪_071_e 500
* [Agree 71 ♪_071_f]
  ~ met_diane = true
  Junon : Yes. ♪_071_g
  -> beat_72
* [Refuse 71 ♪_071_h]
  ~ refused = refused + 1
  Junon : No. ♪_071_i
  -> beat_72
* {refused > 2} [Wait 71 ♪_071_j]
  -> beat_72

=== beat_72 ===
🎥 2 1
Doctor : The hour is 72, Junon. ♪_072_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 72. ♪_072_b -300
{trust_me: Junon : I trust you, 72. ♪_072_c}
{care && counter > 72: Doctor : Take care. ♪_072_d}
🏃 0
Doctor : Tell me what you see. ♪_072_e 500
* [Agree 72 ♪_072_f]
  ~ met_diane = true
  Junon : Yes. ♪_072_g
  -> beat_73
* [Refuse 72 ♪_072_h]
  ~ refused = refused + 1
  Junon : No. ♪_072_i
  -> beat_73
* {refused > 2} [Wait 72 ♪_072_j]
  -> beat_73

=== beat_73 ===
🎥 3 1
Doctor : The hour is 73, Junon. ♪_073_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 73. ♪_073_b -300
{trust_me: Junon : I trust you, 73. ♪_073_c}
{care && counter > 73: Doctor : Take care. ♪_073_d}
🏃 0
Doctor : Tell me what you see. ♪_073_e 500
* [Agree 73 ♪_073_f]
  ~ met_diane = true
  Junon : Yes. ♪_073_g
  -> beat_74
* [Refuse 73 ♪_073_h]
  ~ refused = refused + 1
  Junon : No. ♪_073_i
  -> beat_74
* {refused > 2} [Wait 73 ♪_073_j]
  -> beat_74

=== beat_74 ===
🎥 4 1
Doctor : The hour is 74, Junon. ♪_074_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 74. ♪_074_b -300
{trust_me: Junon : I trust you, 74. ♪_074_c}
{care && counter > 74: Doctor : Take care. ♪_074_d}
🏃 0
Doctor : Tell me what you see. ♪_074_e 500
* [Agree 74 ♪_074_f]
  ~ met_diane = true
  Junon : Yes. ♪_074_g
  -> beat_75
* [Refuse 74 ♪_074_h]
  ~ refused = refused + 1
  Junon : No. ♪_074_i
  -> beat_75
* {refused > 2} [Wait 74 ♪_074_j]
  -> beat_75

=== beat_75 ===
🎥 0 1
Doctor : The hour is 75, Junon. ♪_075_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 75. ♪_075_b -300
{trust_me: Junon : I trust you, 75. ♪_075_c}
{care && counter > 75: Doctor : Take care. ♪_075_d}
🏃 0
Doctor : Tell me what you see. ♪_075_e 500
* [Agree 75 ♪_075_f]
  ~ met_diane = true
  Junon : Yes. ♪_075_g
  -> beat_76
* [Refuse 75 ♪_075_h]
  ~ refused = refused + 1
  Junon : No. ♪_075_i
  -> beat_76
* {refused > 2} [Wait 75 ♪_075_j]
  -> beat_76

=== beat_76 ===
🎥 1 1
Doctor : The hour is 76, Junon. ♪_076_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 76. ♪_076_b -300
{trust_me: Junon : I trust you, 76. ♪_076_c}
{care && counter > 76: Doctor : Take care. ♪_076_d}
🏃 0
Doctor : Tell me what you see. ♪_076_e 500
* [Agree 76 ♪_076_f]
  ~ met_diane = true
  Junon : Yes. ♪_076_g
  -> beat_77
* [Refuse 76 ♪_076_h]
  ~ refused = refused + 1
  Junon : No. ♪_076_i
  -> beat_77
* {refused > 2} [Wait 76 ♪_076_j]
  -> beat_77

=== beat_77 ===
🎥 2 1
Doctor : The hour is 77, Junon. ♪_077_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 77. ♪_077_b -300
{trust_me: Junon : I trust you, 77. ♪_077_c}
{care && counter > 77: Doctor : Take care. ♪_077_d}
🏃 0
Doctor : Tell me what you see. ♪_077_e 500
* [Agree 77 ♪_077_f]
  ~ met_diane = true
  Junon : Yes. ♪_077_g
  -> beat_78
* [Refuse 77 ♪_077_h]
  ~ refused = refused + 1
  Junon : No. ♪_077_i
  -> beat_78
* {refused > 2} [Wait 77 ♪_077_j]
  -> beat_78

=== beat_78 ===
🎥 3 1
Doctor : The hour is 78, Junon. ♪_078_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 78. ♪_078_b -300
{trust_me: Junon : I trust you, 78. ♪_078_c}
{care && counter > 78: Doctor : Take care. ♪_078_d}
🏃 0
Doctor : Tell me what you see. ♪_078_e 500
* [Agree 78 ♪_078_f]
  ~ met_diane = true
  Junon : Yes. ♪_078_g
  -> beat_79
* [Refuse 78 ♪_078_h]
  ~ refused = refused + 1
  Junon : No. ♪_078_i
  -> beat_79
* {refused > 2} [Wait 78 ♪_078_j]
  -> beat_79

=== beat_79 ===
🎥 4 1
Doctor : The hour is 79, Junon. ♪_079_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 79. ♪_079_b -300
{trust_me: Junon : I trust you, 79. ♪_079_c}
{care && counter > 79: Doctor : Take care. ♪_079_d}
🏃 0
Doctor : Tell me what you see. ♪_079_e 500
* [Agree 79 ♪_079_f]
  ~ met_diane = true
  Junon : Yes. ♪_079_g
  -> beat_80
* [Refuse 79 ♪_079_h]
  ~ refused = refused + 1
  Junon : No. ♪_079_i
  -> beat_80
* {refused > 2} [Wait 79 ♪_079_j]
  -> beat_80

=== beat_80 ===
🎥 0 1
Doctor : The hour is 80, Junon. ♪_080_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 80. ♪_080_b -300
{trust_me: Junon : I trust you, 80. ♪_080_c}
{care && counter > 80: Doctor : Take care. ♪_080_d}
🏃 0
Doctor : Tell me what you see. ♪_080_e 500
* [Agree 80 ♪_080_f]
  ~ met_diane = true
  Junon : Yes. ♪_080_g
  -> beat_81
* [Refuse 80 ♪_080_h]
  ~ refused = refused + 1
  Junon : No. ♪_080_i
  -> beat_81
* {refused > 2} [Wait 80 ♪_080_j]
  -> beat_81

=== beat_81 ===
🎥 1 1
Doctor : The hour is 81, Junon. ♪_081_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 81. ♪_081_b -300
{trust_me: Junon : I trust you, 81. ♪_081_c}
{care && counter > 81: Doctor : Take care. ♪_081_d}
🏃 0
Doctor : Tell me what you see. ♪_081_e 500
* [Agree 81 ♪_081_f]
  ~ met_diane = true
  Junon : Yes. ♪_081_g
  -> beat_82
* [Refuse 81 ♪_081_h]
  ~ refused = refused + 1
  Junon : No. ♪_081_i
  -> beat_82
* {refused > 2} [Wait 81 ♪_081_j]
  -> beat_82

=== beat_82 ===
🎥 2 1
Doctor : The hour is 82, Junon. ♪_082_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 82. ♪_082_b -300
{trust_me: Junon : I trust you, 82. ♪_082_c}
{care && counter > 82: Doctor : Take care. ♪_082_d}
🏃 0
Doctor : Tell me what you see. ♪_082_e 500
* [Agree 82 ♪_082_f]
  ~ met_diane = true
  Junon : Yes. ♪_082_g
  -> beat_83
* [Refuse 82 ♪_082_h]
  ~ refused = refused + 1
  Junon : No. ♪_082_i
  -> beat_83
* {refused > 2} [Wait 82 ♪_082_j]
  -> beat_83

=== beat_83 ===
🎥 3 1
Doctor : The hour is 83, Junon. ♪_083_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 83. ♪_083_b -300
{trust_me: Junon : I trust you, 83. ♪_083_c}
{care && counter > 83: Doctor : Take care. ♪_083_d}
🏃 0
Doctor : Tell me what you see. ♪_083_e 500
* [Agree 83 ♪_083_f]
  ~ met_diane = true
  Junon : Yes. ♪_083_g
  -> beat_84
* [Refuse 83 ♪_083_h]
  ~ refused = refused + 1
  Junon : No. ♪_083_i
  -> beat_84
* {refused > 2} [Wait 83 ♪_083_j]
  -> beat_84

=== beat_84 ===
🎥 4 1
Doctor : The hour is 84, Junon. ♪_084_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 84. ♪_084_b -300
{trust_me: Junon : I trust you, 84. ♪_084_c}
{care && counter > 84: Doctor : Take care. ♪_084_d}
🏃 0
Doctor : Tell me what you see. ♪_084_e 500
* [Agree 84 ♪_084_f]
  ~ met_diane = true
  Junon : Yes. ♪_084_g
  -> beat_85
* [Refuse 84 ♪_084_h]
  ~ refused = refused + 1
  Junon : No. ♪_084_i
  -> beat_85
* {refused > 2} [Wait 84 ♪_084_j]
  -> beat_85

=== beat_85 ===
🎥 0 1
Doctor : The hour is 85, Junon. ♪_085_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 85. ♪_085_b -300
{trust_me: Junon : I trust you, 85. ♪_085_c}
{care && counter > 85: Doctor : Take care. ♪_085_d}
🏃 0
Doctor : Tell me what you see. ♪_085_e 500
* [Agree 85 ♪_085_f]
  ~ met_diane = true
  Junon : Yes. ♪_085_g
  -> beat_86
* [Refuse 85 ♪_085_h]
  ~ refused = refused + 1
  Junon : No. ♪_085_i
  -> beat_86
* {refused > 2} [Wait 85 ♪_085_j]
  -> beat_86

=== beat_86 ===
🎥 1 1
Doctor : The hour is 86, Junon. ♪_086_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 86. ♪_086_b -300
{trust_me: Junon : I trust you, 86. ♪_086_c}
{care && counter > 86: Doctor : Take care. ♪_086_d}
🏃 0
Doctor : Tell me what you see. ♪_086_e 500
* [Agree 86 ♪_086_f]
  ~ met_diane = true
  Junon : Yes. ♪_086_g
  -> beat_87
* [Refuse 86 ♪_086_h]
  ~ refused = refused + 1
  Junon : No. ♪_086_i
  -> beat_87
* {refused > 2} [Wait 86 ♪_086_j]
  -> beat_87

=== beat_87 ===
🎥 2 1
Doctor : The hour is 87, Junon. ♪_087_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 87. ♪_087_b -300
{trust_me: Junon : I trust you, 87. ♪_087_c}
{care && counter > 87: Doctor : Take care. ♪_087_d}
🏃 0
Doctor : Tell me what you see. ♪_087_e 500
* [Agree 87 ♪_087_f]
  ~ met_diane = true
  Junon : Yes. ♪_087_g
  -> beat_88
* [Refuse 87 ♪_087_h]
  ~ refused = refused + 1
  Junon : No. ♪_087_i
  -> beat_88
* {refused > 2} [Wait 87 ♪_087_j]
  -> beat_88

=== beat_88 ===
🎥 3 1
Doctor : The hour is 88, Junon. ♪_088_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 88. ♪_088_b -300
{trust_me: Junon : I trust you, 88. ♪_088_c}
{care && counter > 88: Doctor : Take care. ♪_088_d}
🏃 0
Doctor : Tell me what you see. ♪_088_e 500
* [Agree 88 ♪_088_f]
  ~ met_diane = true
  Junon : Yes. ♪_088_g
  -> beat_89
* [Refuse 88 ♪_088_h]
  ~ refused = refused + 1
  Junon : No. ♪_088_i
  -> beat_89
* {refused > 2} [Wait 88 ♪_088_j]
  -> beat_89

=== beat_89 ===
🎥 4 1
Doctor : The hour is 89, Junon. ♪_089_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 89. ♪_089_b -300
{trust_me: Junon : I trust you, 89. ♪_089_c}
{care && counter > 89: Doctor : Take care. ♪_089_d}
🏃 0
Doctor : Tell me what you see. ♪_089_e 500
* [Agree 89 ♪_089_f]
  ~ met_diane = true
  Junon : Yes. ♪_089_g
  -> beat_90
* [Refuse 89 ♪_089_h]
  ~ refused = refused + 1
  Junon : No. ♪_089_i
  -> beat_90
* {refused > 2} [Wait 89 ♪_089_j]
  -> beat_90

=== beat_90 ===
🎥 0 1
Doctor : The hour is 90, Junon. ♪_090_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 90. ♪_090_b -300
{trust_me: Junon : I trust you, 90. ♪_090_c}
{care && counter > 90: Doctor : Take care. ♪_090_d}
🏃 0
Doctor : Tell me what you see. ♪_090_e 500
* [Agree 90 ♪_090_f]
  ~ met_diane = true
  Junon : Yes. ♪_090_g
  -> beat_91
* [Refuse 90 ♪_090_h]
  ~ refused = refused + 1
  Junon : No. ♪_090_i
  -> beat_91
* {refused > 2} [Wait 90 ♪_090_j]
  -> beat_91

=== beat_91 ===
🎥 1 1
Doctor : The hour is 91, Junon. ♪_091_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 91. ♪_091_b -300
{trust_me: Junon : I trust you, 91. ♪_091_c}
{care && counter > 91: Doctor : Take care. ♪_091_d}
🏃 0
Doctor : Tell me what you see. ♪_091_e 500
* [Agree 91 ♪_091_f]
  ~ met_diane = true
  Junon : Yes. ♪_091_g
  -> beat_92
* [Refuse 91 ♪_091_h]
  ~ refused = refused + 1
  Junon : No. ♪_091_i
  -> beat_92
* {refused > 2} [Wait 91 ♪_091_j]
  -> beat_92

=== beat_92 ===
🎥 2 1
Doctor : The hour is 92, Junon. ♪_092_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 92. ♪_092_b -300
{trust_me: Junon : I trust you, 92. ♪_092_c}
{care && counter > 92: Doctor : Take care. ♪_092_d}
🏃 0
Doctor : Tell me what you see. ♪_092_e 500
* [Agree 92 ♪_092_f]
  ~ met_diane = true
  Junon : Yes. ♪_092_g
  -> beat_93
* [Refuse 92 ♪_092_h]
  ~ refused = refused + 1
  Junon : No. ♪_092_i
  -> beat_93
* {refused > 2} [Wait 92 ♪_092_j]
  -> beat_93

=== beat_93 ===
🎥 3 1
Doctor : The hour is 93, Junon. ♪_093_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 93. ♪_093_b -300
{trust_me: Junon : I trust you, 93. ♪_093_c}
{care && counter > 93: Doctor : Take care. ♪_093_d}
🏃 0
Doctor : Tell me what you see. ♪_093_e 500
* [Agree 93 ♪_093_f]
  ~ met_diane = true
  Junon : Yes. ♪_093_g
  -> beat_94
* [Refuse 93 ♪_093_h]
  ~ refused = refused + 1
  Junon : No. ♪_093_i
  -> beat_94
* {refused > 2} [Wait 93 ♪_093_j]
  -> beat_94

=== beat_94 ===
🎥 4 1
Doctor : The hour is 94, Junon. ♪_094_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 94. ♪_094_b -300
{trust_me: Junon : I trust you, 94. ♪_094_c}
{care && counter > 94: Doctor : Take care. ♪_094_d}
🏃 0
Doctor : Tell me what you see. ♪_094_e 500
* [Agree 94 ♪_094_f]
  ~ met_diane = true
  Junon : Yes. ♪_094_g
  -> beat_95
* [Refuse 94 ♪_094_h]
  ~ refused = refused + 1
  Junon : No. ♪_094_i
  -> beat_95
* {refused > 2} [Wait 94 ♪_094_j]
  -> beat_95

=== beat_95 ===
🎥 0 1
Doctor : The hour is 95, Junon. ♪_095_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 95. ♪_095_b -300
{trust_me: Junon : I trust you, 95. ♪_095_c}
{care && counter > 95: Doctor : Take care. ♪_095_d}
🏃 0
Doctor : Tell me what you see. ♪_095_e 500
* [Agree 95 ♪_095_f]
  ~ met_diane = true
  Junon : Yes. ♪_095_g
  -> beat_96
* [Refuse 95 ♪_095_h]
  ~ refused = refused + 1
  Junon : No. ♪_095_i
  -> beat_96
* {refused > 2} [Wait 95 ♪_095_j]
  -> beat_96

=== beat_96 ===
🎥 1 1
Doctor : The hour is 96, Junon. ♪_096_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 96. ♪_096_b -300
{trust_me: Junon : I trust you, 96. ♪_096_c}
{care && counter > 96: Doctor : Take care. ♪_096_d}
🏃 0
Doctor : Tell me what you see. ♪_096_e 500
* [Agree 96 ♪_096_f]
  ~ met_diane = true
  Junon : Yes. ♪_096_g
  -> beat_97
* [Refuse 96 ♪_096_h]
  ~ refused = refused + 1
  Junon : No. ♪_096_i
  -> beat_97
* {refused > 2} [Wait 96 ♪_096_j]
  -> beat_97

=== beat_97 ===
🎥 2 1
Doctor : The hour is 97, Junon. ♪_097_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 97. ♪_097_b -300
{trust_me: Junon : I trust you, 97. ♪_097_c}
{care && counter > 97: Doctor : Take care. ♪_097_d}
🏃 0
Doctor : Tell me what you see. ♪_097_e 500
* [Agree 97 ♪_097_f]
  ~ met_diane = true
  Junon : Yes. ♪_097_g
  -> beat_98
* [Refuse 97 ♪_097_h]
  ~ refused = refused + 1
  Junon : No. ♪_097_i
  -> beat_98
* {refused > 2} [Wait 97 ♪_097_j]
  -> beat_98

=== beat_98 ===
🎥 3 1
Doctor : The hour is 98, Junon. ♪_098_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 98. ♪_098_b -300
{trust_me: Junon : I trust you, 98. ♪_098_c}
{care && counter > 98: Doctor : Take care. ♪_098_d}
🏃 0
Doctor : Tell me what you see. ♪_098_e 500
* [Agree 98 ♪_098_f]
  ~ met_diane = true
  Junon : Yes. ♪_098_g
  -> beat_99
* [Refuse 98 ♪_098_h]
  ~ refused = refused + 1
  Junon : No. ♪_098_i
  -> beat_99
* {refused > 2} [Wait 98 ♪_098_j]
  -> beat_99

=== beat_99 ===
🎥 4 1
Doctor : The hour is 99, Junon. ♪_099_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 99. ♪_099_b -300
{trust_me: Junon : I trust you, 99. ♪_099_c}
{care && counter > 99: Doctor : Take care. ♪_099_d}
🏃 0
Doctor : Tell me what you see. ♪_099_e 500
* [Agree 99 ♪_099_f]
  ~ met_diane = true
  Junon : Yes. ♪_099_g
  -> beat_100
* [Refuse 99 ♪_099_h]
  ~ refused = refused + 1
  Junon : No. ♪_099_i
  -> beat_100
* {refused > 2} [Wait 99 ♪_099_j]
  -> beat_100

=== beat_100 ===
🎥 0 1
Doctor : The hour is 100, Junon. ♪_100_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 100. ♪_100_b -300
{trust_me: Junon : I trust you, 100. ♪_100_c}
{care && counter > 100: Doctor : Take care. ♪_100_d}
🏃 0
Doctor : Tell me what you see. ♪_100_e 500
* [Agree 100 ♪_100_f]
  ~ met_diane = true
  Junon : Yes. ♪_100_g
  -> beat_101
* [Refuse 100 ♪_100_h]
  ~ refused = refused + 1
  Junon : No. ♪_100_i
  -> beat_101
* {refused > 2} [Wait 100 ♪_100_j]
  -> beat_101

=== beat_101 ===
🎥 1 1
Doctor : The hour is 101, Junon. ♪_101_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 101. ♪_101_b -300
{trust_me: Junon : I trust you, 101. ♪_101_c}
{care && counter > 101: Doctor : Take care. ♪_101_d}
🏃 0
Doctor : Tell me what you see. ♪_101_e 500
* [Agree 101 ♪_101_f]
  ~ met_diane = true
  Junon : Yes. ♪_101_g
  -> beat_102
* [Refuse 101 ♪_101_h]
  ~ refused = refused + 1
  Junon : No. ♪_101_i
  -> beat_102
* {refused > 2} [Wait 101 ♪_101_j]
  -> beat_102

=== beat_102 ===
🎥 2 1
Doctor : The hour is 102, Junon. ♪_102_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 102. ♪_102_b -300
{trust_me: Junon : I trust you, 102. ♪_102_c}
{care && counter > 102: Doctor : Take care. ♪_102_d}
🏃 0
Doctor : Tell me what you see. ♪_102_e 500
* [Agree 102 ♪_102_f]
  ~ met_diane = true
  Junon : Yes. ♪_102_g
  -> beat_103
* [Refuse 102 ♪_102_h]
  ~ refused = refused + 1
  Junon : No. ♪_102_i
  -> beat_103
* {refused > 2} [Wait 102 ♪_102_j]
  -> beat_103

=== beat_103 ===
🎥 3 1
Doctor : The hour is 103, Junon. ♪_103_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 103. ♪_103_b -300
{trust_me: Junon : I trust you, 103. ♪_103_c}
{care && counter > 103: Doctor : Take care. ♪_103_d}
🏃 0
Doctor : Tell me what you see. ♪_103_e 500
* [Agree 103 ♪_103_f]
  ~ met_diane = true
  Junon : Yes. ♪_103_g
  -> beat_104
* [Refuse 103 ♪_103_h]
  ~ refused = refused + 1
  Junon : No. ♪_103_i
  -> beat_104
* {refused > 2} [Wait 103 ♪_103_j]
  -> beat_104

=== beat_104 ===
🎥 4 1
Doctor : The hour is 104, Junon. ♪_104_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 104. ♪_104_b -300
{trust_me: Junon : I trust you, 104. ♪_104_c}
{care && counter > 104: Doctor : Take care. ♪_104_d}
🏃 0
Doctor : Tell me what you see. ♪_104_e 500
* [Agree 104 ♪_104_f]
  ~ met_diane = true
  Junon : Yes. ♪_104_g
  -> beat_105
* [Refuse 104 ♪_104_h]
  ~ refused = refused + 1
  Junon : No. ♪_104_i
  -> beat_105
* {refused > 2} [Wait 104 ♪_104_j]
  -> beat_105

=== beat_105 ===
🎥 0 1
Doctor : The hour is 105, Junon. ♪_105_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 105. ♪_105_b -300
{trust_me: Junon : I trust you, 105. ♪_105_c}
{care && counter > 105: Doctor : Take care. ♪_105_d}
🏃 0
Doctor : Tell me what you see. ♪_105_e 500
* [Agree 105 ♪_105_f]
  ~ met_diane = true
  Junon : Yes. ♪_105_g
  -> beat_106
* [Refuse 105 ♪_105_h]
  ~ refused = refused + 1
  Junon : No. ♪_105_i
  -> beat_106
* {refused > 2} [Wait 105 ♪_105_j]
  -> beat_106

=== beat_106 ===
🎥 1 1
Doctor : The hour is 106, Junon. ♪_106_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 106. ♪_106_b -300
{trust_me: Junon : I trust you, 106. ♪_106_c}
{care && counter > 106: Doctor : Take care. ♪_106_d}
🏃 0
Doctor : Tell me what you see. ♪_106_e 500
* [Agree 106 ♪_106_f]
  ~ met_diane = true
  Junon : Yes. ♪_106_g
  -> beat_107
* [Refuse 106 ♪_106_h]
  ~ refused = refused + 1
  Junon : No. ♪_106_i
  -> beat_107
* {refused > 2} [Wait 106 ♪_106_j]
  -> beat_107

=== beat_107 ===
🎥 2 1
Doctor : The hour is 107, Junon. ♪_107_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 107. ♪_107_b -300
{trust_me: Junon : I trust you, 107. ♪_107_c}
{care && counter > 107: Doctor : Take care. ♪_107_d}
🏃 0
Doctor : Tell me what you see. ♪_107_e 500
* [Agree 107 ♪_107_f]
  ~ met_diane = true
  Junon : Yes. ♪_107_g
  -> beat_108
* [Refuse 107 ♪_107_h]
  ~ refused = refused + 1
  Junon : No. ♪_107_i
  -> beat_108
* {refused > 2} [Wait 107 ♪_107_j]
  -> beat_108

=== beat_108 ===
🎥 3 1
Doctor : The hour is 108, Junon. ♪_108_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 108. ♪_108_b -300
{trust_me: Junon : I trust you, 108. ♪_108_c}
{care && counter > 108: Doctor : Take care. ♪_108_d}
🏃 0
Doctor : Tell me what you see. ♪_108_e 500
* [Agree 108 ♪_108_f]
  ~ met_diane = true
  Junon : Yes. ♪_108_g
  -> beat_109
* [Refuse 108 ♪_108_h]
  ~ refused = refused + 1
  Junon : No. ♪_108_i
  -> beat_109
* {refused > 2} [Wait 108 ♪_108_j]
  -> beat_109

=== beat_109 ===
🎥 4 1
Doctor : The hour is 109, Junon. ♪_109_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 109. ♪_109_b -300
{trust_me: Junon : I trust you, 109. ♪_109_c}
{care && counter > 109: Doctor : Take care. ♪_109_d}
🏃 0
Doctor : Tell me what you see. ♪_109_e 500
* [Agree 109 ♪_109_f]
  ~ met_diane = true
  Junon : Yes. ♪_109_g
  -> beat_110
* [Refuse 109 ♪_109_h]
  ~ refused = refused + 1
  Junon : No. ♪_109_i
  -> beat_110
* {refused > 2} [Wait 109 ♪_109_j]
  -> beat_110

=== beat_110 ===
🎥 0 1
Doctor : The hour is 110, Junon. ♪_110_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 110. ♪_110_b -300
{trust_me: Junon : I trust you, 110. ♪_110_c}
{care && counter > 110: Doctor : Take care. ♪_110_d}
🏃 0
Doctor : Tell me what you see. ♪_110_e 500
* [Agree 110 ♪_110_f]
  ~ met_diane = true
  Junon : Yes. ♪_110_g
  -> beat_111
* [Refuse 110 ♪_110_h]
  ~ refused = refused + 1
  Junon : No. ♪_110_i
  -> beat_111
* {refused > 2} [Wait 110 ♪_110_j]
  -> beat_111

=== beat_111 ===
🎥 1 1
Doctor : The hour is 111, Junon. ♪_111_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 111. ♪_111_b -300
{trust_me: Junon : I trust you, 111. ♪_111_c}
{care && counter > 111: Doctor : Take care. ♪_111_d}
🏃 0
Doctor : Tell me what you see. ♪_111_e 500
* [Agree 111 ♪_111_f]
  ~ met_diane = true
  Junon : Yes. ♪_111_g
  -> beat_112
* [Refuse 111 ♪_111_h]
  ~ refused = refused + 1
  Junon : No. ♪_111_i
  -> beat_112
* {refused > 2} [Wait 111 ♪_111_j]
  -> beat_112

=== beat_112 ===
🎥 2 1
Doctor : The hour is 112, Junon. ♪_112_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 112. ♪_112_b -300
{trust_me: Junon : I trust you, 112. ♪_112_c}
{care && counter > 112: Doctor : Take care. ♪_112_d}
🏃 0
Doctor : Tell me what you see. ♪_112_e 500
* [Agree 112 ♪_112_f]
  ~ met_diane = true
  Junon : Yes. ♪_112_g
  -> beat_113
* [Refuse 112 ♪_112_h]
  ~ refused = refused + 1
  Junon : No. ♪_112_i
  -> beat_113
* {refused > 2} [Wait 112 ♪_112_j]
  -> beat_113

=== beat_113 ===
🎥 3 1
Doctor : The hour is 113, Junon. ♪_113_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 113. ♪_113_b -300
{trust_me: Junon : I trust you, 113. ♪_113_c}
{care && counter > 113: Doctor : Take care. ♪_113_d}
🏃 0
Doctor : Tell me what you see. ♪_113_e 500
* [Agree 113 ♪_113_f]
  ~ met_diane = true
  Junon : Yes. ♪_113_g
  -> beat_114
* [Refuse 113 ♪_113_h]
  ~ refused = refused + 1
  Junon : No. ♪_113_i
  -> beat_114
* {refused > 2} [Wait 113 ♪_113_j]
  -> beat_114

=== beat_114 ===
🎥 4 1
Doctor : The hour is 114, Junon. ♪_114_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 114. ♪_114_b -300
{trust_me: Junon : I trust you, 114. ♪_114_c}
{care && counter > 114: Doctor : Take care. ♪_114_d}
🏃 0
Doctor : Tell me what you see. ♪_114_e 500
* [Agree 114 ♪_114_f]
  ~ met_diane = true
  Junon : Yes. ♪_114_g
  -> beat_115
* [Refuse 114 ♪_114_h]
  ~ refused = refused + 1
  Junon : No. ♪_114_i
  -> beat_115
* {refused > 2} [Wait 114 ♪_114_j]
  -> beat_115

=== beat_115 ===
🎥 0 1
Doctor : The hour is 115, Junon. ♪_115_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 115. ♪_115_b -300
{trust_me: Junon : I trust you, 115. ♪_115_c}
{care && counter > 115: Doctor : Take care. ♪_115_d}
🏃 0
Doctor : Tell me what you see. ♪_115_e 500
* [Agree 115 ♪_115_f]
  ~ met_diane = true
  Junon : Yes. ♪_115_g
  -> beat_116
* [Refuse 115 ♪_115_h]
  ~ refused = refused + 1
  Junon : No. ♪_115_i
  -> beat_116
* {refused > 2} [Wait 115 ♪_115_j]
  -> beat_116

=== beat_116 ===
🎥 1 1
Doctor : The hour is 116, Junon. ♪_116_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 116. ♪_116_b -300
{trust_me: Junon : I trust you, 116. ♪_116_c}
{care && counter > 116: Doctor : Take care. ♪_116_d}
🏃 0
Doctor : Tell me what you see. ♪_116_e 500
* [Agree 116 ♪_116_f]
  ~ met_diane = true
  Junon : Yes. ♪_116_g
  -> beat_117
* [Refuse 116 ♪_116_h]
  ~ refused = refused + 1
  Junon : No. ♪_116_i
  -> beat_117
* {refused > 2} [Wait 116 ♪_116_j]
  -> beat_117

=== beat_117 ===
🎥 2 1
Doctor : The hour is 117, Junon. ♪_117_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 117. ♪_117_b -300
{trust_me: Junon : I trust you, 117. ♪_117_c}
{care && counter > 117: Doctor : Take care. ♪_117_d}
🏃 0
Doctor : Tell me what you see. ♪_117_e 500
* [Agree 117 ♪_117_f]
  ~ met_diane = true
  Junon : Yes. ♪_117_g
  -> beat_118
* [Refuse 117 ♪_117_h]
  ~ refused = refused + 1
  Junon : No. ♪_117_i
  -> beat_118
* {refused > 2} [Wait 117 ♪_117_j]
  -> beat_118

=== beat_118 ===
🎥 3 1
Doctor : The hour is 118, Junon. ♪_118_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 118. ♪_118_b -300
{trust_me: Junon : I trust you, 118. ♪_118_c}
{care && counter > 118: Doctor : Take care. ♪_118_d}
🏃 0
Doctor : Tell me what you see. ♪_118_e 500
* [Agree 118 ♪_118_f]
  ~ met_diane = true
  Junon : Yes. ♪_118_g
  -> beat_119
* [Refuse 118 ♪_118_h]
  ~ refused = refused + 1
  Junon : No. ♪_118_i
  -> beat_119
* {refused > 2} [Wait 118 ♪_118_j]
  -> beat_119

=== beat_119 ===
🎥 4 1
Doctor : The hour is 119, Junon. ♪_119_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 119. ♪_119_b -300
{trust_me: Junon : I trust you, 119. ♪_119_c}
{care && counter > 119: Doctor : Take care. ♪_119_d}
🏃 0
Doctor : Tell me what you see. ♪_119_e 500
* [Agree 119 ♪_119_f]
  ~ met_diane = true
  Junon : Yes. ♪_119_g
  -> beat_120
* [Refuse 119 ♪_119_h]
  ~ refused = refused + 1
  Junon : No. ♪_119_i
  -> beat_120
* {refused > 2} [Wait 119 ♪_119_j]
  -> beat_120

=== beat_120 ===
🎥 0 1
Doctor : The hour is 120, Junon. ♪_120_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 120. ♪_120_b -300
{trust_me: Junon : I trust you, 120. ♪_120_c}
{care && counter > 120: Doctor : Take care. ♪_120_d}
🏃 0
Doctor : Tell me what you see. ♪_120_e 500
* [Agree 120 ♪_120_f]
  ~ met_diane = true
  Junon : Yes. ♪_120_g
  -> beat_121
* [Refuse 120 ♪_120_h]
  ~ refused = refused + 1
  Junon : No. ♪_120_i
  -> beat_121
* {refused > 2} [Wait 120 ♪_120_j]
  -> beat_121

=== beat_121 ===
🎥 1 1
Doctor : The hour is 121, Junon. ♪_121_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 121. ♪_121_b -300
{trust_me: Junon : I trust you, 121. ♪_121_c}
{care && counter > 121: Doctor : Take care. ♪_121_d}
🏃 0
Doctor : Tell me what you see. ♪_121_e 500
* [Agree 121 ♪_121_f]
  ~ met_diane = true
  Junon : Yes. ♪_121_g
  -> beat_122
* [Refuse 121 ♪_121_h]
  ~ refused = refused + 1
  Junon : No. ♪_121_i
  -> beat_122
* {refused > 2} [Wait 121 ♪_121_j]
  -> beat_122

=== beat_122 ===
🎥 2 1
Doctor : The hour is 122, Junon. ♪_122_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 122. ♪_122_b -300
{trust_me: Junon : I trust you, 122. ♪_122_c}
{care && counter > 122: Doctor : Take care. ♪_122_d}
🏃 0
Doctor : Tell me what you see. ♪_122_e 500
* [Agree 122 ♪_122_f]
  ~ met_diane = true
  Junon : Yes. ♪_122_g
  -> beat_123
* [Refuse 122 ♪_122_h]
  ~ refused = refused + 1
  Junon : No. ♪_122_i
  -> beat_123
* {refused > 2} [Wait 122 ♪_122_j]
  -> beat_123

=== beat_123 ===
🎥 3 1
Doctor : The hour is 123, Junon. ♪_123_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 123. ♪_123_b -300
{trust_me: Junon : I trust you, 123. ♪_123_c}
{care && counter > 123: Doctor : Take care. ♪_123_d}
🏃 0
Doctor : Tell me what you see. ♪_123_e 500
* [Agree 123 ♪_123_f]
  ~ met_diane = true
  Junon : Yes. ♪_123_g
  -> beat_124
* [Refuse 123 ♪_123_h]
  ~ refused = refused + 1
  Junon : No. ♪_123_i
  -> beat_124
* {refused > 2} [Wait 123 ♪_123_j]
  -> beat_124

=== beat_124 ===
🎥 4 1
Doctor : The hour is 124, Junon. ♪_124_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 124. ♪_124_b -300
{trust_me: Junon : I trust you, 124. ♪_124_c}
{care && counter > 124: Doctor : Take care. ♪_124_d}
🏃 0
Doctor : Tell me what you see. ♪_124_e 500
* [Agree 124 ♪_124_f]
  ~ met_diane = true
  Junon : Yes. ♪_124_g
  -> beat_125
* [Refuse 124 ♪_124_h]
  ~ refused = refused + 1
  Junon : No. ♪_124_i
  -> beat_125
* {refused > 2} [Wait 124 ♪_124_j]
  -> beat_125

=== beat_125 ===
🎥 0 1
Doctor : The hour is 125, Junon. ♪_125_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 125. ♪_125_b -300
{trust_me: Junon : I trust you, 125. ♪_125_c}
{care && counter > 125: Doctor : Take care. ♪_125_d}
🏃 0
Doctor : Tell me what you see. ♪_125_e 500
* [Agree 125 ♪_125_f]
  ~ met_diane = true
  Junon : Yes. ♪_125_g
  -> beat_126
* [Refuse 125 ♪_125_h]
  ~ refused = refused + 1
  Junon : No. ♪_125_i
  -> beat_126
* {refused > 2} [Wait 125 ♪_125_j]
  -> beat_126

=== beat_126 ===
🎥 1 1
Doctor : The hour is 126, Junon. ♪_126_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 126. ♪_126_b -300
{trust_me: Junon : I trust you, 126. ♪_126_c}
{care && counter > 126: Doctor : Take care. ♪_126_d}
🏃 0
Doctor : Tell me what you see. ♪_126_e 500
* [Agree 126 ♪_126_f]
  ~ met_diane = true
  Junon : Yes. ♪_126_g
  -> beat_127
* [Refuse 126 ♪_126_h]
  ~ refused = refused + 1
  Junon : No. ♪_126_i
  -> beat_127
* {refused > 2} [Wait 126 ♪_126_j]
  -> beat_127

=== beat_127 ===
🎥 2 1
Doctor : The hour is 127, Junon. ♪_127_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 127. ♪_127_b -300
{trust_me: Junon : I trust you, 127. ♪_127_c}
{care && counter > 127: Doctor : Take care. ♪_127_d}
🏃 0
Doctor : Tell me what you see. ♪_127_e 500
* [Agree 127 ♪_127_f]
  ~ met_diane = true
  Junon : Yes. ♪_127_g
  -> beat_128
* [Refuse 127 ♪_127_h]
  ~ refused = refused + 1
  Junon : No. ♪_127_i
  -> beat_128
* {refused > 2} [Wait 127 ♪_127_j]
  -> beat_128

=== beat_128 ===
🎥 3 1
Doctor : The hour is 128, Junon. ♪_128_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 128. ♪_128_b -300
{trust_me: Junon : I trust you, 128. ♪_128_c}
{care && counter > 128: Doctor : Take care. ♪_128_d}
🏃 0
Doctor : Tell me what you see. ♪_128_e 500
* [Agree 128 ♪_128_f]
  ~ met_diane = true
  Junon : Yes. ♪_128_g
  -> beat_129
* [Refuse 128 ♪_128_h]
  ~ refused = refused + 1
  Junon : No. ♪_128_i
  -> beat_129
* {refused > 2} [Wait 128 ♪_128_j]
  -> beat_129

=== beat_129 ===
🎥 4 1
Doctor : The hour is 129, Junon. ♪_129_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 129. ♪_129_b -300
{trust_me: Junon : I trust you, 129. ♪_129_c}
{care && counter > 129: Doctor : Take care. ♪_129_d}
🏃 0
Doctor : Tell me what you see. ♪_129_e 500
* [Agree 129 ♪_129_f]
  ~ met_diane = true
  Junon : Yes. ♪_129_g
  -> beat_130
* [Refuse 129 ♪_129_h]
  ~ refused = refused + 1
  Junon : No. ♪_129_i
  -> beat_130
* {refused > 2} [Wait 129 ♪_129_j]
  -> beat_130

=== beat_130 ===
🎥 0 1
Doctor : The hour is 130, Junon. ♪_130_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 130. ♪_130_b -300
{trust_me: Junon : I trust you, 130. ♪_130_c}
{care && counter > 130: Doctor : Take care. ♪_130_d}
🏃 0
Doctor : Tell me what you see. ♪_130_e 500
* [Agree 130 ♪_130_f]
  ~ met_diane = true
  Junon : Yes. ♪_130_g
  -> beat_131
* [Refuse 130 ♪_130_h]
  ~ refused = refused + 1
  Junon : No. ♪_130_i
  -> beat_131
* {refused > 2} [Wait 130 ♪_130_j]
  -> beat_131

=== beat_131 ===
🎥 1 1
Doctor : The hour is 131, Junon. ♪_131_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 131. ♪_131_b -300
{trust_me: Junon : I trust you, 131. ♪_131_c}
{care && counter > 131: Doctor : Take care. ♪_131_d}
🏃 0
Doctor : Tell me what you see. ♪_131_e 500
* [Agree 131 ♪_131_f]
  ~ met_diane = true
  Junon : Yes. ♪_131_g
  -> beat_132
* [Refuse 131 ♪_131_h]
  ~ refused = refused + 1
  Junon : No. ♪_131_i
  -> beat_132
* {refused > 2} [Wait 131 ♪_131_j]
  -> beat_132

=== beat_132 ===
🎥 2 1
Doctor : The hour is 132, Junon. ♪_132_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 132. ♪_132_b -300
{trust_me: Junon : I trust you, 132. ♪_132_c}
{care && counter > 132: Doctor : Take care. ♪_132_d}
🏃 0
Doctor : Tell me what you see. ♪_132_e 500
* [Agree 132 ♪_132_f]
  ~ met_diane = true
  Junon : Yes. ♪_132_g
  -> beat_133
* [Refuse 132 ♪_132_h]
  ~ refused = refused + 1
  Junon : No. ♪_132_i
  -> beat_133
* {refused > 2} [Wait 132 ♪_132_j]
  -> beat_133

=== beat_133 ===
🎥 3 1
Doctor : The hour is 133, Junon. ♪_133_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 133. ♪_133_b -300
{trust_me: Junon : I trust you, 133. ♪_133_c}
{care && counter > 133: Doctor : Take care. ♪_133_d}
🏃 0
Doctor : Tell me what you see. ♪_133_e 500
* [Agree 133 ♪_133_f]
  ~ met_diane = true
  Junon : Yes. ♪_133_g
  -> beat_134
* [Refuse 133 ♪_133_h]
  ~ refused = refused + 1
  Junon : No. ♪_133_i
  -> beat_134
* {refused > 2} [Wait 133 ♪_133_j]
  -> beat_134

=== beat_134 ===
🎥 4 1
Doctor : The hour is 134, Junon. ♪_134_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 134. ♪_134_b -300
{trust_me: Junon : I trust you, 134. ♪_134_c}
{care && counter > 134: Doctor : Take care. ♪_134_d}
🏃 0
Doctor : Tell me what you see. ♪_134_e 500
* [Agree 134 ♪_134_f]
  ~ met_diane = true
  Junon : Yes. ♪_134_g
  -> beat_135
* [Refuse 134 ♪_134_h]
  ~ refused = refused + 1
  Junon : No. ♪_134_i
  -> beat_135
* {refused > 2} [Wait 134 ♪_134_j]
  -> beat_135

=== beat_135 ===
🎥 0 1
Doctor : The hour is 135, Junon. ♪_135_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 135. ♪_135_b -300
{trust_me: Junon : I trust you, 135. ♪_135_c}
{care && counter > 135: Doctor : Take care. ♪_135_d}
🏃 0
Doctor : Tell me what you see. ♪_135_e 500
* [Agree 135 ♪_135_f]
  ~ met_diane = true
  Junon : Yes. ♪_135_g
  -> beat_136
* [Refuse 135 ♪_135_h]
  ~ refused = refused + 1
  Junon : No. ♪_135_i
  -> beat_136
* {refused > 2} [Wait 135 ♪_135_j]
  -> beat_136

=== beat_136 ===
🎥 1 1
Doctor : The hour is 136, Junon. ♪_136_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 136. ♪_136_b -300
{trust_me: Junon : I trust you, 136. ♪_136_c}
{care && counter > 136: Doctor : Take care. ♪_136_d}
🏃 0
Doctor : Tell me what you see. ♪_136_e 500
* [Agree 136 ♪_136_f]
  ~ met_diane = true
  Junon : Yes. ♪_136_g
  -> beat_137
* [Refuse 136 ♪_136_h]
  ~ refused = refused + 1
  Junon : No. ♪_136_i
  -> beat_137
* {refused > 2} [Wait 136 ♪_136_j]
  -> beat_137

=== beat_137 ===
🎥 2 1
Doctor : The hour is 137, Junon. ♪_137_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 137. ♪_137_b -300
{trust_me: Junon : I trust you, 137. ♪_137_c}
{care && counter > 137: Doctor : Take care. ♪_137_d}
🏃 0
Doctor : Tell me what you see. ♪_137_e 500
* [Agree 137 ♪_137_f]
  ~ met_diane = true
  Junon : Yes. ♪_137_g
  -> beat_138
* [Refuse 137 ♪_137_h]
  ~ refused = refused + 1
  Junon : No. ♪_137_i
  -> beat_138
* {refused > 2} [Wait 137 ♪_137_j]
  -> beat_138

=== beat_138 ===
🎥 3 1
Doctor : The hour is 138, Junon. ♪_138_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 138. ♪_138_b -300
{trust_me: Junon : I trust you, 138. ♪_138_c}
{care && counter > 138: Doctor : Take care. ♪_138_d}
🏃 0
Doctor : Tell me what you see. ♪_138_e 500
* [Agree 138 ♪_138_f]
  ~ met_diane = true
  Junon : Yes. ♪_138_g
  -> beat_139
* [Refuse 138 ♪_138_h]
  ~ refused = refused + 1
  Junon : No. ♪_138_i
  -> beat_139
* {refused > 2} [Wait 138 ♪_138_j]
  -> beat_139

=== beat_139 ===
🎥 4 1
Doctor : The hour is 139, Junon. ♪_139_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 139. ♪_139_b -300
{trust_me: Junon : I trust you, 139. ♪_139_c}
{care && counter > 139: Doctor : Take care. ♪_139_d}
🏃 0
Doctor : Tell me what you see. ♪_139_e 500
* [Agree 139 ♪_139_f]
  ~ met_diane = true
  Junon : Yes. ♪_139_g
  -> beat_140
* [Refuse 139 ♪_139_h]
  ~ refused = refused + 1
  Junon : No. ♪_139_i
  -> beat_140
* {refused > 2} [Wait 139 ♪_139_j]
  -> beat_140

=== beat_140 ===
🎥 0 1
Doctor : The hour is 140, Junon. ♪_140_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 140. ♪_140_b -300
{trust_me: Junon : I trust you, 140. ♪_140_c}
{care && counter > 140: Doctor : Take care. ♪_140_d}
🏃 0
Doctor : Tell me what you see. ♪_140_e 500
* [Agree 140 ♪_140_f]
  ~ met_diane = true
  Junon : Yes. ♪_140_g
  -> beat_141
* [Refuse 140 ♪_140_h]
  ~ refused = refused + 1
  Junon : No. ♪_140_i
  -> beat_141
* {refused > 2} [Wait 140 ♪_140_j]
  -> beat_141

=== beat_141 ===
🎥 1 1
Doctor : The hour is 141, Junon. ♪_141_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 141. ♪_141_b -300
{trust_me: Junon : I trust you, 141. ♪_141_c}
{care && counter > 141: Doctor : Take care. ♪_141_d}
🏃 0
Doctor : Tell me what you see. ♪_141_e 500
* [Agree 141 ♪_141_f]
  ~ met_diane = true
  Junon : Yes. ♪_141_g
  -> beat_142
* [Refuse 141 ♪_141_h]
  ~ refused = refused + 1
  Junon : No. ♪_141_i
  -> beat_142
* {refused > 2} [Wait 141 ♪_141_j]
  -> beat_142

=== beat_142 ===
🎥 2 1
Doctor : The hour is 142, Junon. ♪_142_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 142. ♪_142_b -300
{trust_me: Junon : I trust you, 142. ♪_142_c}
{care && counter > 142: Doctor : Take care. ♪_142_d}
🏃 0
Doctor : Tell me what you see. ♪_142_e 500
* [Agree 142 ♪_142_f]
  ~ met_diane = true
  Junon : Yes. ♪_142_g
  -> beat_143
* [Refuse 142 ♪_142_h]
  ~ refused = refused + 1
  Junon : No. ♪_142_i
  -> beat_143
* {refused > 2} [Wait 142 ♪_142_j]
  -> beat_143

=== beat_143 ===
🎥 3 1
Doctor : The hour is 143, Junon. ♪_143_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 143. ♪_143_b -300
{trust_me: Junon : I trust you, 143. ♪_143_c}
{care && counter > 143: Doctor : Take care. ♪_143_d}
🏃 0
Doctor : Tell me what you see. ♪_143_e 500
* [Agree 143 ♪_143_f]
  ~ met_diane = true
  Junon : Yes. ♪_143_g
  -> beat_144
* [Refuse 143 ♪_143_h]
  ~ refused = refused + 1
  Junon : No. ♪_143_i
  -> beat_144
* {refused > 2} [Wait 143 ♪_143_j]
  -> beat_144

=== beat_144 ===
🎥 4 1
Doctor : The hour is 144, Junon. ♪_144_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 144. ♪_144_b -300
{trust_me: Junon : I trust you, 144. ♪_144_c}
{care && counter > 144: Doctor : Take care. ♪_144_d}
🏃 0
Doctor : Tell me what you see. ♪_144_e 500
* [Agree 144 ♪_144_f]
  ~ met_diane = true
  Junon : Yes. ♪_144_g
  -> beat_145
* [Refuse 144 ♪_144_h]
  ~ refused = refused + 1
  Junon : No. ♪_144_i
  -> beat_145
* {refused > 2} [Wait 144 ♪_144_j]
  -> beat_145

=== beat_145 ===
🎥 0 1
Doctor : The hour is 145, Junon. ♪_145_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 145. ♪_145_b -300
{trust_me: Junon : I trust you, 145. ♪_145_c}
{care && counter > 145: Doctor : Take care. ♪_145_d}
🏃 0
Doctor : Tell me what you see. ♪_145_e 500
* [Agree 145 ♪_145_f]
  ~ met_diane = true
  Junon : Yes. ♪_145_g
  -> beat_146
* [Refuse 145 ♪_145_h]
  ~ refused = refused + 1
  Junon : No. ♪_145_i
  -> beat_146
* {refused > 2} [Wait 145 ♪_145_j]
  -> beat_146

=== beat_146 ===
🎥 1 1
Doctor : The hour is 146, Junon. ♪_146_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 146. ♪_146_b -300
{trust_me: Junon : I trust you, 146. ♪_146_c}
{care && counter > 146: Doctor : Take care. ♪_146_d}
🏃 0
Doctor : Tell me what you see. ♪_146_e 500
* [Agree 146 ♪_146_f]
  ~ met_diane = true
  Junon : Yes. ♪_146_g
  -> beat_147
* [Refuse 146 ♪_146_h]
  ~ refused = refused + 1
  Junon : No. ♪_146_i
  -> beat_147
* {refused > 2} [Wait 146 ♪_146_j]
  -> beat_147

=== beat_147 ===
🎥 2 1
Doctor : The hour is 147, Junon. ♪_147_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 147. ♪_147_b -300
{trust_me: Junon : I trust you, 147. ♪_147_c}
{care && counter > 147: Doctor : Take care. ♪_147_d}
🏃 0
Doctor : Tell me what you see. ♪_147_e 500
* [Agree 147 ♪_147_f]
  ~ met_diane = true
  Junon : Yes. ♪_147_g
  -> beat_148
* [Refuse 147 ♪_147_h]
  ~ refused = refused + 1
  Junon : No. ♪_147_i
  -> beat_148
* {refused > 2} [Wait 147 ♪_147_j]
  -> beat_148

=== beat_148 ===
🎥 3 1
Doctor : The hour is 148, Junon. ♪_148_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 148. ♪_148_b -300
{trust_me: Junon : I trust you, 148. ♪_148_c}
{care && counter > 148: Doctor : Take care. ♪_148_d}
🏃 0
Doctor : Tell me what you see. ♪_148_e 500
* [Agree 148 ♪_148_f]
  ~ met_diane = true
  Junon : Yes. ♪_148_g
  -> beat_149
* [Refuse 148 ♪_148_h]
  ~ refused = refused + 1
  Junon : No. ♪_148_i
  -> beat_149
* {refused > 2} [Wait 148 ♪_148_j]
  -> beat_149

=== beat_149 ===
🎥 4 1
Doctor : The hour is 149, Junon. ♪_149_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 149. ♪_149_b -300
{trust_me: Junon : I trust you, 149. ♪_149_c}
{care && counter > 149: Doctor : Take care. ♪_149_d}
🏃 0
Doctor : Tell me what you see. ♪_149_e 500
* [Agree 149 ♪_149_f]
  ~ met_diane = true
  Junon : Yes. ♪_149_g
  -> beat_150
* [Refuse 149 ♪_149_h]
  ~ refused = refused + 1
  Junon : No. ♪_149_i
  -> beat_150
* {refused > 2} [Wait 149 ♪_149_j]
  -> beat_150

=== beat_150 ===
🎥 0 1
Doctor : The hour is 150, Junon. ♪_150_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 150. ♪_150_b -300
{trust_me: Junon : I trust you, 150. ♪_150_c}
{care && counter > 150: Doctor : Take care. ♪_150_d}
🏃 0
Doctor : Tell me what you see. ♪_150_e 500
* [Agree 150 ♪_150_f]
  ~ met_diane = true
  Junon : Yes. ♪_150_g
  -> beat_151
* [Refuse 150 ♪_150_h]
  ~ refused = refused + 1
  Junon : No. ♪_150_i
  -> beat_151
* {refused > 2} [Wait 150 ♪_150_j]
  -> beat_151

=== beat_151 ===
🎥 1 1
Doctor : The hour is 151, Junon. ♪_151_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 151. ♪_151_b -300
{trust_me: Junon : I trust you, 151. ♪_151_c}
{care && counter > 151: Doctor : Take care. ♪_151_d}
🏃 0
Doctor : Tell me what you see. ♪_151_e 500
* [Agree 151 ♪_151_f]
  ~ met_diane = true
  Junon : Yes. ♪_151_g
  -> beat_152
* [Refuse 151 ♪_151_h]
  ~ refused = refused + 1
  Junon : No. ♪_151_i
  -> beat_152
* {refused > 2} [Wait 151 ♪_151_j]
  -> beat_152

=== beat_152 ===
🎥 2 1
Doctor : The hour is 152, Junon. ♪_152_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 152. ♪_152_b -300
{trust_me: Junon : I trust you, 152. ♪_152_c}
{care && counter > 152: Doctor : Take care. ♪_152_d}
🏃 0
Doctor : Tell me what you see. ♪_152_e 500
* [Agree 152 ♪_152_f]
  ~ met_diane = true
  Junon : Yes. ♪_152_g
  -> beat_153
* [Refuse 152 ♪_152_h]
  ~ refused = refused + 1
  Junon : No. ♪_152_i
  -> beat_153
* {refused > 2} [Wait 152 ♪_152_j]
  -> beat_153

=== beat_153 ===
🎥 3 1
Doctor : The hour is 153, Junon. ♪_153_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 153. ♪_153_b -300
{trust_me: Junon : I trust you, 153. ♪_153_c}
{care && counter > 153: Doctor : Take care. ♪_153_d}
🏃 0
Doctor : Tell me what you see. ♪_153_e 500
* [Agree 153 ♪_153_f]
  ~ met_diane = true
  Junon : Yes. ♪_153_g
  -> beat_154
* [Refuse 153 ♪_153_h]
  ~ refused = refused + 1
  Junon : No. ♪_153_i
  -> beat_154
* {refused > 2} [Wait 153 ♪_153_j]
  -> beat_154

=== beat_154 ===
🎥 4 1
Doctor : The hour is 154, Junon. ♪_154_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 154. ♪_154_b -300
{trust_me: Junon : I trust you, 154. ♪_154_c}
{care && counter > 154: Doctor : Take care. ♪_154_d}
🏃 0
Doctor : Tell me what you see. ♪_154_e 500
* [Agree 154 ♪_154_f]
  ~ met_diane = true
  Junon : Yes. ♪_154_g
  -> beat_155
* [Refuse 154 ♪_154_h]
  ~ refused = refused + 1
  Junon : No. ♪_154_i
  -> beat_155
* {refused > 2} [Wait 154 ♪_154_j]
  -> beat_155

=== beat_155 ===
🎥 0 1
Doctor : The hour is 155, Junon. ♪_155_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 155. ♪_155_b -300
{trust_me: Junon : I trust you, 155. ♪_155_c}
{care && counter > 155: Doctor : Take care. ♪_155_d}
🏃 0
Doctor : Tell me what you see. ♪_155_e 500
* [Agree 155 ♪_155_f]
  ~ met_diane = true
  Junon : Yes. ♪_155_g
  -> beat_156
* [Refuse 155 ♪_155_h]
  ~ refused = refused + 1
  Junon : No. ♪_155_i
  -> beat_156
* {refused > 2} [Wait 155 ♪_155_j]
  -> beat_156

=== beat_156 ===
🎥 1 1
Doctor : The hour is 156, Junon. ♪_156_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 156. ♪_156_b -300
{trust_me: Junon : I trust you, 156. ♪_156_c}
{care && counter > 156: Doctor : Take care. ♪_156_d}
🏃 0
Doctor : Tell me what you see. ♪_156_e 500
* [Agree 156 ♪_156_f]
  ~ met_diane = true
  Junon : Yes. ♪_156_g
  -> beat_157
* [Refuse 156 ♪_156_h]
  ~ refused = refused + 1
  Junon : No. ♪_156_i
  -> beat_157
* {refused > 2} [Wait 156 ♪_156_j]
  -> beat_157

=== beat_157 ===
🎥 2 1
Doctor : The hour is 157, Junon. ♪_157_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 157. ♪_157_b -300
{trust_me: Junon : I trust you, 157. ♪_157_c}
{care && counter > 157: Doctor : Take care. ♪_157_d}
🏃 0
Doctor : Tell me what you see. ♪_157_e 500
* [Agree 157 ♪_157_f]
  ~ met_diane = true
  Junon : Yes. ♪_157_g
  -> beat_158
* [Refuse 157 ♪_157_h]
  ~ refused = refused + 1
  Junon : No. ♪_157_i
  -> beat_158
* {refused > 2} [Wait 157 ♪_157_j]
  -> beat_158

=== beat_158 ===
🎥 3 1
Doctor : The hour is 158, Junon. ♪_158_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 158. ♪_158_b -300
{trust_me: Junon : I trust you, 158. ♪_158_c}
{care && counter > 158: Doctor : Take care. ♪_158_d}
🏃 0
Doctor : Tell me what you see. ♪_158_e 500
* [Agree 158 ♪_158_f]
  ~ met_diane = true
  Junon : Yes. ♪_158_g
  -> beat_159
* [Refuse 158 ♪_158_h]
  ~ refused = refused + 1
  Junon : No. ♪_158_i
  -> beat_159
* {refused > 2} [Wait 158 ♪_158_j]
  -> beat_159

=== beat_159 ===
🎥 4 1
Doctor : The hour is 159, Junon. ♪_159_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 159. ♪_159_b -300
{trust_me: Junon : I trust you, 159. ♪_159_c}
{care && counter > 159: Doctor : Take care. ♪_159_d}
🏃 0
Doctor : Tell me what you see. ♪_159_e 500
* [Agree 159 ♪_159_f]
  ~ met_diane = true
  Junon : Yes. ♪_159_g
  -> beat_160
* [Refuse 159 ♪_159_h]
  ~ refused = refused + 1
  Junon : No. ♪_159_i
  -> beat_160
* {refused > 2} [Wait 159 ♪_159_j]
  -> beat_160

=== beat_160 ===
🎥 0 1
Doctor : The hour is 160, Junon. ♪_160_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 160. ♪_160_b -300
{trust_me: Junon : I trust you, 160. ♪_160_c}
{care && counter > 160: Doctor : Take care. ♪_160_d}
🏃 0
Doctor : Tell me what you see. ♪_160_e 500
* [Agree 160 ♪_160_f]
  ~ met_diane = true
  Junon : Yes. ♪_160_g
  -> beat_161
* [Refuse 160 ♪_160_h]
  ~ refused = refused + 1
  Junon : No. ♪_160_i
  -> beat_161
* {refused > 2} [Wait 160 ♪_160_j]
  -> beat_161

=== beat_161 ===
🎥 1 1
Doctor : The hour is 161, Junon. ♪_161_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 161. ♪_161_b -300
{trust_me: Junon : I trust you, 161. ♪_161_c}
{care && counter > 161: Doctor : Take care. ♪_161_d}
🏃 0
Doctor : Tell me what you see. ♪_161_e 500
* [Agree 161 ♪_161_f]
  ~ met_diane = true
  Junon : Yes. ♪_161_g
  -> beat_162
* [Refuse 161 ♪_161_h]
  ~ refused = refused + 1
  Junon : No. ♪_161_i
  -> beat_162
* {refused > 2} [Wait 161 ♪_161_j]
  -> beat_162

=== beat_162 ===
🎥 2 1
Doctor : The hour is 162, Junon. ♪_162_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 162. ♪_162_b -300
{trust_me: Junon : I trust you, 162. ♪_162_c}
{care && counter > 162: Doctor : Take care. ♪_162_d}
🏃 0
Doctor : Tell me what you see. ♪_162_e 500
* [Agree 162 ♪_162_f]
  ~ met_diane = true
  Junon : Yes. ♪_162_g
  -> beat_163
* [Refuse 162 ♪_162_h]
  ~ refused = refused + 1
  Junon : No. ♪_162_i
  -> beat_163
* {refused > 2} [Wait 162 ♪_162_j]
  -> beat_163

=== beat_163 ===
🎥 3 1
Doctor : The hour is 163, Junon. ♪_163_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 163. ♪_163_b -300
{trust_me: Junon : I trust you, 163. ♪_163_c}
{care && counter > 163: Doctor : Take care. ♪_163_d}
🏃 0
Doctor : Tell me what you see. ♪_163_e 500
* [Agree 163 ♪_163_f]
  ~ met_diane = true
  Junon : Yes. ♪_163_g
  -> beat_164
* [Refuse 163 ♪_163_h]
  ~ refused = refused + 1
  Junon : No. ♪_163_i
  -> beat_164
* {refused > 2} [Wait 163 ♪_163_j]
  -> beat_164

=== beat_164 ===
🎥 4 1
Doctor : The hour is 164, Junon. ♪_164_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 164. ♪_164_b -300
{trust_me: Junon : I trust you, 164. ♪_164_c}
{care && counter > 164: Doctor : Take care. ♪_164_d}
🏃 0
Doctor : Tell me what you see. ♪_164_e 500
* [Agree 164 ♪_164_f]
  ~ met_diane = true
  Junon : Yes. ♪_164_g
  -> beat_165
* [Refuse 164 ♪_164_h]
  ~ refused = refused + 1
  Junon : No. ♪_164_i
  -> beat_165
* {refused > 2} [Wait 164 ♪_164_j]
  -> beat_165

=== beat_165 ===
🎥 0 1
Doctor : The hour is 165, Junon. ♪_165_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 165. ♪_165_b -300
{trust_me: Junon : I trust you, 165. ♪_165_c}
{care && counter > 165: Doctor : Take care. ♪_165_d}
🏃 0
Doctor : Tell me what you see. ♪_165_e 500
* [Agree 165 ♪_165_f]
  ~ met_diane = true
  Junon : Yes. ♪_165_g
  -> beat_166
* [Refuse 165 ♪_165_h]
  ~ refused = refused + 1
  Junon : No. ♪_165_i
  -> beat_166
* {refused > 2} [Wait 165 ♪_165_j]
  -> beat_166

=== beat_166 ===
🎥 1 1
Doctor : The hour is 166, Junon. ♪_166_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 166. ♪_166_b -300
{trust_me: Junon : I trust you, 166. ♪_166_c}
{care && counter > 166: Doctor : Take care. ♪_166_d}
🏃 0
Doctor : Tell me what you see. ♪_166_e 500
* [Agree 166 ♪_166_f]
  ~ met_diane = true
  Junon : Yes. ♪_166_g
  -> beat_167
* [Refuse 166 ♪_166_h]
  ~ refused = refused + 1
  Junon : No. ♪_166_i
  -> beat_167
* {refused > 2} [Wait 166 ♪_166_j]
  -> beat_167

=== beat_167 ===
🎥 2 1
Doctor : The hour is 167, Junon. ♪_167_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 167. ♪_167_b -300
{trust_me: Junon : I trust you, 167. ♪_167_c}
{care && counter > 167: Doctor : Take care. ♪_167_d}
🏃 0
Doctor : Tell me what you see. ♪_167_e 500
* [Agree 167 ♪_167_f]
  ~ met_diane = true
  Junon : Yes. ♪_167_g
  -> beat_168
* [Refuse 167 ♪_167_h]
  ~ refused = refused + 1
  Junon : No. ♪_167_i
  -> beat_168
* {refused > 2} [Wait 167 ♪_167_j]
  -> beat_168

=== beat_168 ===
🎥 3 1
Doctor : The hour is 168, Junon. ♪_168_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 168. ♪_168_b -300
{trust_me: Junon : I trust you, 168. ♪_168_c}
{care && counter > 168: Doctor : Take care. ♪_168_d}
🏃 0
Doctor : Tell me what you see. ♪_168_e 500
* [Agree 168 ♪_168_f]
  ~ met_diane = true
  Junon : Yes. ♪_168_g
  -> beat_169
* [Refuse 168 ♪_168_h]
  ~ refused = refused + 1
  Junon : No. ♪_168_i
  -> beat_169
* {refused > 2} [Wait 168 ♪_168_j]
  -> beat_169

=== beat_169 ===
🎥 4 1
Doctor : The hour is 169, Junon. ♪_169_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 169. ♪_169_b -300
{trust_me: Junon : I trust you, 169. ♪_169_c}
{care && counter > 169: Doctor : Take care. ♪_169_d}
🏃 0
Doctor : Tell me what you see. ♪_169_e 500
* [Agree 169 ♪_169_f]
  ~ met_diane = true
  Junon : Yes. ♪_169_g
  -> beat_170
* [Refuse 169 ♪_169_h]
  ~ refused = refused + 1
  Junon : No. ♪_169_i
  -> beat_170
* {refused > 2} [Wait 169 ♪_169_j]
  -> beat_170

=== beat_170 ===
🎥 0 1
Doctor : The hour is 170, Junon. ♪_170_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 170. ♪_170_b -300
{trust_me: Junon : I trust you, 170. ♪_170_c}
{care && counter > 170: Doctor : Take care. ♪_170_d}
🏃 0
Doctor : Tell me what you see. ♪_170_e 500
* [Agree 170 ♪_170_f]
  ~ met_diane = true
  Junon : Yes. ♪_170_g
  -> beat_171
* [Refuse 170 ♪_170_h]
  ~ refused = refused + 1
  Junon : No. ♪_170_i
  -> beat_171
* {refused > 2} [Wait 170 ♪_170_j]
  -> beat_171

=== beat_171 ===
🎥 1 1
Doctor : The hour is 171, Junon. ♪_171_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 171. ♪_171_b -300
{trust_me: Junon : I trust you, 171. ♪_171_c}
{care && counter > 171: Doctor : Take care. ♪_171_d}
🏃 0
Doctor : Tell me what you see. ♪_171_e 500
* [Agree 171 ♪_171_f]
  ~ met_diane = true
  Junon : Yes. ♪_171_g
  -> beat_172
* [Refuse 171 ♪_171_h]
  ~ refused = refused + 1
  Junon : No. ♪_171_i
  -> beat_172
* {refused > 2} [Wait 171 ♪_171_j]
  -> beat_172

=== beat_172 ===
🎥 2 1
Doctor : The hour is 172, Junon. ♪_172_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 172. ♪_172_b -300
{trust_me: Junon : I trust you, 172. ♪_172_c}
{care && counter > 172: Doctor : Take care. ♪_172_d}
🏃 0
Doctor : Tell me what you see. ♪_172_e 500
* [Agree 172 ♪_172_f]
  ~ met_diane = true
  Junon : Yes. ♪_172_g
  -> beat_173
* [Refuse 172 ♪_172_h]
  ~ refused = refused + 1
  Junon : No. ♪_172_i
  -> beat_173
* {refused > 2} [Wait 172 ♪_172_j]
  -> beat_173

=== beat_173 ===
🎥 3 1
Doctor : The hour is 173, Junon. ♪_173_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 173. ♪_173_b -300
{trust_me: Junon : I trust you, 173. ♪_173_c}
{care && counter > 173: Doctor : Take care. ♪_173_d}
🏃 0
Doctor : Tell me what you see. ♪_173_e 500
* [Agree 173 ♪_173_f]
  ~ met_diane = true
  Junon : Yes. ♪_173_g
  -> beat_174
* [Refuse 173 ♪_173_h]
  ~ refused = refused + 1
  Junon : No. ♪_173_i
  -> beat_174
* {refused > 2} [Wait 173 ♪_173_j]
  -> beat_174

=== beat_174 ===
🎥 4 1
Doctor : The hour is 174, Junon. ♪_174_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 174. ♪_174_b -300
{trust_me: Junon : I trust you, 174. ♪_174_c}
{care && counter > 174: Doctor : Take care. ♪_174_d}
🏃 0
Doctor : Tell me what you see. ♪_174_e 500
* [Agree 174 ♪_174_f]
  ~ met_diane = true
  Junon : Yes. ♪_174_g
  -> beat_175
* [Refuse 174 ♪_174_h]
  ~ refused = refused + 1
  Junon : No. ♪_174_i
  -> beat_175
* {refused > 2} [Wait 174 ♪_174_j]
  -> beat_175

=== beat_175 ===
🎥 0 1
Doctor : The hour is 175, Junon. ♪_175_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 175. ♪_175_b -300
{trust_me: Junon : I trust you, 175. ♪_175_c}
{care && counter > 175: Doctor : Take care. ♪_175_d}
🏃 0
Doctor : Tell me what you see. ♪_175_e 500
* [Agree 175 ♪_175_f]
  ~ met_diane = true
  Junon : Yes. ♪_175_g
  -> beat_176
* [Refuse 175 ♪_175_h]
  ~ refused = refused + 1
  Junon : No. ♪_175_i
  -> beat_176
* {refused > 2} [Wait 175 ♪_175_j]
  -> beat_176

=== beat_176 ===
🎥 1 1
Doctor : The hour is 176, Junon. ♪_176_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 176. ♪_176_b -300
{trust_me: Junon : I trust you, 176. ♪_176_c}
{care && counter > 176: Doctor : Take care. ♪_176_d}
🏃 0
Doctor : Tell me what you see. ♪_176_e 500
* [Agree 176 ♪_176_f]
  ~ met_diane = true
  Junon : Yes. ♪_176_g
  -> beat_177
* [Refuse 176 ♪_176_h]
  ~ refused = refused + 1
  Junon : No. ♪_176_i
  -> beat_177
* {refused > 2} [Wait 176 ♪_176_j]
  -> beat_177

=== beat_177 ===
🎥 2 1
Doctor : The hour is 177, Junon. ♪_177_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 177. ♪_177_b -300
{trust_me: Junon : I trust you, 177. ♪_177_c}
{care && counter > 177: Doctor : Take care. ♪_177_d}
🏃 0
Doctor : Tell me what you see. ♪_177_e 500
* [Agree 177 ♪_177_f]
  ~ met_diane = true
  Junon : Yes. ♪_177_g
  -> beat_178
* [Refuse 177 ♪_177_h]
  ~ refused = refused + 1
  Junon : No. ♪_177_i
  -> beat_178
* {refused > 2} [Wait 177 ♪_177_j]
  -> beat_178

=== beat_178 ===
🎥 3 1
Doctor : The hour is 178, Junon. ♪_178_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 178. ♪_178_b -300
{trust_me: Junon : I trust you, 178. ♪_178_c}
{care && counter > 178: Doctor : Take care. ♪_178_d}
🏃 0
Doctor : Tell me what you see. ♪_178_e 500
* [Agree 178 ♪_178_f]
  ~ met_diane = true
  Junon : Yes. ♪_178_g
  -> beat_179
* [Refuse 178 ♪_178_h]
  ~ refused = refused + 1
  Junon : No. ♪_178_i
  -> beat_179
* {refused > 2} [Wait 178 ♪_178_j]
  -> beat_179

=== beat_179 ===
🎥 4 1
Doctor : The hour is 179, Junon. ♪_179_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 179. ♪_179_b -300
{trust_me: Junon : I trust you, 179. ♪_179_c}
{care && counter > 179: Doctor : Take care. ♪_179_d}
🏃 0
Doctor : Tell me what you see. ♪_179_e 500
* [Agree 179 ♪_179_f]
  ~ met_diane = true
  Junon : Yes. ♪_179_g
  -> beat_180
* [Refuse 179 ♪_179_h]
  ~ refused = refused + 1
  Junon : No. ♪_179_i
  -> beat_180
* {refused > 2} [Wait 179 ♪_179_j]
  -> beat_180

=== beat_180 ===
🎥 0 1
Doctor : The hour is 180, Junon. ♪_180_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 180. ♪_180_b -300
{trust_me: Junon : I trust you, 180. ♪_180_c}
{care && counter > 180: Doctor : Take care. ♪_180_d}
🏃 0
Doctor : Tell me what you see. ♪_180_e 500
* [Agree 180 ♪_180_f]
  ~ met_diane = true
  Junon : Yes. ♪_180_g
  -> beat_181
* [Refuse 180 ♪_180_h]
  ~ refused = refused + 1
  Junon : No. ♪_180_i
  -> beat_181
* {refused > 2} [Wait 180 ♪_180_j]
  -> beat_181

=== beat_181 ===
🎥 1 1
Doctor : The hour is 181, Junon. ♪_181_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 181. ♪_181_b -300
{trust_me: Junon : I trust you, 181. ♪_181_c}
{care && counter > 181: Doctor : Take care. ♪_181_d}
🏃 0
Doctor : Tell me what you see. ♪_181_e 500
* [Agree 181 ♪_181_f]
  ~ met_diane = true
  Junon : Yes. ♪_181_g
  -> beat_182
* [Refuse 181 ♪_181_h]
  ~ refused = refused + 1
  Junon : No. ♪_181_i
  -> beat_182
* {refused > 2} [Wait 181 ♪_181_j]
  -> beat_182

=== beat_182 ===
🎥 2 1
Doctor : The hour is 182, Junon. ♪_182_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 182. ♪_182_b -300
{trust_me: Junon : I trust you, 182. ♪_182_c}
{care && counter > 182: Doctor : Take care. ♪_182_d}
🏃 0
Doctor : Tell me what you see. ♪_182_e 500
* [Agree 182 ♪_182_f]
  ~ met_diane = true
  Junon : Yes. ♪_182_g
  -> beat_183
* [Refuse 182 ♪_182_h]
  ~ refused = refused + 1
  Junon : No. ♪_182_i
  -> beat_183
* {refused > 2} [Wait 182 ♪_182_j]
  -> beat_183

=== beat_183 ===
🎥 3 1
Doctor : The hour is 183, Junon. ♪_183_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 183. ♪_183_b -300
{trust_me: Junon : I trust you, 183. ♪_183_c}
{care && counter > 183: Doctor : Take care. ♪_183_d}
🏃 0
Doctor : Tell me what you see. ♪_183_e 500
* [Agree 183 ♪_183_f]
  ~ met_diane = true
  Junon : Yes. ♪_183_g
  -> beat_184
* [Refuse 183 ♪_183_h]
  ~ refused = refused + 1
  Junon : No. ♪_183_i
  -> beat_184
* {refused > 2} [Wait 183 ♪_183_j]
  -> beat_184

=== beat_184 ===
🎥 4 1
Doctor : The hour is 184, Junon. ♪_184_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 184. ♪_184_b -300
{trust_me: Junon : I trust you, 184. ♪_184_c}
{care && counter > 184: Doctor : Take care. ♪_184_d}
🏃 0
Doctor : Tell me what you see. ♪_184_e 500
* [Agree 184 ♪_184_f]
  ~ met_diane = true
  Junon : Yes. ♪_184_g
  -> beat_185
* [Refuse 184 ♪_184_h]
  ~ refused = refused + 1
  Junon : No. ♪_184_i
  -> beat_185
* {refused > 2} [Wait 184 ♪_184_j]
  -> beat_185

=== beat_185 ===
🎥 0 1
Doctor : The hour is 185, Junon. ♪_185_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 185. ♪_185_b -300
{trust_me: Junon : I trust you, 185. ♪_185_c}
{care && counter > 185: Doctor : Take care. ♪_185_d}
🏃 0
Doctor : Tell me what you see. ♪_185_e 500
* [Agree 185 ♪_185_f]
  ~ met_diane = true
  Junon : Yes. ♪_185_g
  -> beat_186
* [Refuse 185 ♪_185_h]
  ~ refused = refused + 1
  Junon : No. ♪_185_i
  -> beat_186
* {refused > 2} [Wait 185 ♪_185_j]
  -> beat_186

=== beat_186 ===
🎥 1 1
Doctor : The hour is 186, Junon. ♪_186_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 186. ♪_186_b -300
{trust_me: Junon : I trust you, 186. ♪_186_c}
{care && counter > 186: Doctor : Take care. ♪_186_d}
🏃 0
Doctor : Tell me what you see. ♪_186_e 500
* [Agree 186 ♪_186_f]
  ~ met_diane = true
  Junon : Yes. ♪_186_g
  -> beat_187
* [Refuse 186 ♪_186_h]
  ~ refused = refused + 1
  Junon : No. ♪_186_i
  -> beat_187
* {refused > 2} [Wait 186 ♪_186_j]
  -> beat_187

=== beat_187 ===
🎥 2 1
Doctor : The hour is 187, Junon. ♪_187_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 187. ♪_187_b -300
{trust_me: Junon : I trust you, 187. ♪_187_c}
{care && counter > 187: Doctor : Take care. ♪_187_d}
🏃 0
Doctor : Tell me what you see. ♪_187_e 500
* [Agree 187 ♪_187_f]
  ~ met_diane = true
  Junon : Yes. ♪_187_g
  -> beat_188
* [Refuse 187 ♪_187_h]
  ~ refused = refused + 1
  Junon : No. ♪_187_i
  -> beat_188
* {refused > 2} [Wait 187 ♪_187_j]
  -> beat_188

=== beat_188 ===
🎥 3 1
Doctor : The hour is 188, Junon. ♪_188_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 188. ♪_188_b -300
{trust_me: Junon : I trust you, 188. ♪_188_c}
{care && counter > 188: Doctor : Take care. ♪_188_d}
🏃 0
Doctor : Tell me what you see. ♪_188_e 500
* [Agree 188 ♪_188_f]
  ~ met_diane = true
  Junon : Yes. ♪_188_g
  -> beat_189
* [Refuse 188 ♪_188_h]
  ~ refused = refused + 1
  Junon : No. ♪_188_i
  -> beat_189
* {refused > 2} [Wait 188 ♪_188_j]
  -> beat_189

=== beat_189 ===
🎥 4 1
Doctor : The hour is 189, Junon. ♪_189_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 189. ♪_189_b -300
{trust_me: Junon : I trust you, 189. ♪_189_c}
{care && counter > 189: Doctor : Take care. ♪_189_d}
🏃 0
Doctor : Tell me what you see. ♪_189_e 500
* [Agree 189 ♪_189_f]
  ~ met_diane = true
  Junon : Yes. ♪_189_g
  -> beat_190
* [Refuse 189 ♪_189_h]
  ~ refused = refused + 1
  Junon : No. ♪_189_i
  -> beat_190
* {refused > 2} [Wait 189 ♪_189_j]
  -> beat_190

=== beat_190 ===
🎥 0 1
Doctor : The hour is 190, Junon. ♪_190_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 190. ♪_190_b -300
{trust_me: Junon : I trust you, 190. ♪_190_c}
{care && counter > 190: Doctor : Take care. ♪_190_d}
🏃 0
Doctor : Tell me what you see. ♪_190_e 500
* [Agree 190 ♪_190_f]
  ~ met_diane = true
  Junon : Yes. ♪_190_g
  -> beat_191
* [Refuse 190 ♪_190_h]
  ~ refused = refused + 1
  Junon : No. ♪_190_i
  -> beat_191
* {refused > 2} [Wait 190 ♪_190_j]
  -> beat_191

=== beat_191 ===
🎥 1 1
Doctor : The hour is 191, Junon. ♪_191_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 191. ♪_191_b -300
{trust_me: Junon : I trust you, 191. ♪_191_c}
{care && counter > 191: Doctor : Take care. ♪_191_d}
🏃 0
Doctor : Tell me what you see. ♪_191_e 500
* [Agree 191 ♪_191_f]
  ~ met_diane = true
  Junon : Yes. ♪_191_g
  -> beat_192
* [Refuse 191 ♪_191_h]
  ~ refused = refused + 1
  Junon : No. ♪_191_i
  -> beat_192
* {refused > 2} [Wait 191 ♪_191_j]
  -> beat_192

=== beat_192 ===
🎥 2 1
Doctor : The hour is 192, Junon. ♪_192_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 192. ♪_192_b -300
{trust_me: Junon : I trust you, 192. ♪_192_c}
{care && counter > 192: Doctor : Take care. ♪_192_d}
🏃 0
Doctor : Tell me what you see. ♪_192_e 500
* [Agree 192 ♪_192_f]
  ~ met_diane = true
  Junon : Yes. ♪_192_g
  -> beat_193
* [Refuse 192 ♪_192_h]
  ~ refused = refused + 1
  Junon : No. ♪_192_i
  -> beat_193
* {refused > 2} [Wait 192 ♪_192_j]
  -> beat_193

=== beat_193 ===
🎥 3 1
Doctor : The hour is 193, Junon. ♪_193_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 193. ♪_193_b -300
{trust_me: Junon : I trust you, 193. ♪_193_c}
{care && counter > 193: Doctor : Take care. ♪_193_d}
🏃 0
Doctor : Tell me what you see. ♪_193_e 500
* [Agree 193 ♪_193_f]
  ~ met_diane = true
  Junon : Yes. ♪_193_g
  -> beat_194
* [Refuse 193 ♪_193_h]
  ~ refused = refused + 1
  Junon : No. ♪_193_i
  -> beat_194
* {refused > 2} [Wait 193 ♪_193_j]
  -> beat_194

=== beat_194 ===
🎥 4 1
Doctor : The hour is 194, Junon. ♪_194_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 194. ♪_194_b -300
{trust_me: Junon : I trust you, 194. ♪_194_c}
{care && counter > 194: Doctor : Take care. ♪_194_d}
🏃 0
Doctor : Tell me what you see. ♪_194_e 500
* [Agree 194 ♪_194_f]
  ~ met_diane = true
  Junon : Yes. ♪_194_g
  -> beat_195
* [Refuse 194 ♪_194_h]
  ~ refused = refused + 1
  Junon : No. ♪_194_i
  -> beat_195
* {refused > 2} [Wait 194 ♪_194_j]
  -> beat_195

=== beat_195 ===
🎥 0 1
Doctor : The hour is 195, Junon. ♪_195_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 195. ♪_195_b -300
{trust_me: Junon : I trust you, 195. ♪_195_c}
{care && counter > 195: Doctor : Take care. ♪_195_d}
🏃 0
Doctor : Tell me what you see. ♪_195_e 500
* [Agree 195 ♪_195_f]
  ~ met_diane = true
  Junon : Yes. ♪_195_g
  -> beat_196
* [Refuse 195 ♪_195_h]
  ~ refused = refused + 1
  Junon : No. ♪_195_i
  -> beat_196
* {refused > 2} [Wait 195 ♪_195_j]
  -> beat_196

=== beat_196 ===
🎥 1 1
Doctor : The hour is 196, Junon. ♪_196_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 196. ♪_196_b -300
{trust_me: Junon : I trust you, 196. ♪_196_c}
{care && counter > 196: Doctor : Take care. ♪_196_d}
🏃 0
Doctor : Tell me what you see. ♪_196_e 500
* [Agree 196 ♪_196_f]
  ~ met_diane = true
  Junon : Yes. ♪_196_g
  -> beat_197
* [Refuse 196 ♪_196_h]
  ~ refused = refused + 1
  Junon : No. ♪_196_i
  -> beat_197
* {refused > 2} [Wait 196 ♪_196_j]
  -> beat_197

=== beat_197 ===
🎥 2 1
Doctor : The hour is 197, Junon. ♪_197_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 197. ♪_197_b -300
{trust_me: Junon : I trust you, 197. ♪_197_c}
{care && counter > 197: Doctor : Take care. ♪_197_d}
🏃 0
Doctor : Tell me what you see. ♪_197_e 500
* [Agree 197 ♪_197_f]
  ~ met_diane = true
  Junon : Yes. ♪_197_g
  -> beat_198
* [Refuse 197 ♪_197_h]
  ~ refused = refused + 1
  Junon : No. ♪_197_i
  -> beat_198
* {refused > 2} [Wait 197 ♪_197_j]
  -> beat_198

=== beat_198 ===
🎥 3 1
Doctor : The hour is 198, Junon. ♪_198_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 198. ♪_198_b -300
{trust_me: Junon : I trust you, 198. ♪_198_c}
{care && counter > 198: Doctor : Take care. ♪_198_d}
🏃 0
Doctor : Tell me what you see. ♪_198_e 500
* [Agree 198 ♪_198_f]
  ~ met_diane = true
  Junon : Yes. ♪_198_g
  -> beat_199
* [Refuse 198 ♪_198_h]
  ~ refused = refused + 1
  Junon : No. ♪_198_i
  -> beat_199
* {refused > 2} [Wait 198 ♪_198_j]
  -> beat_199

=== beat_199 ===
🎥 4 1
Doctor : The hour is 199, Junon. ♪_199_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 199. ♪_199_b -300
{trust_me: Junon : I trust you, 199. ♪_199_c}
{care && counter > 199: Doctor : Take care. ♪_199_d}
🏃 0
Doctor : Tell me what you see. ♪_199_e 500
* [Agree 199 ♪_199_f]
  ~ met_diane = true
  Junon : Yes. ♪_199_g
  -> beat_200
* [Refuse 199 ♪_199_h]
  ~ refused = refused + 1
  Junon : No. ♪_199_i
  -> beat_200
* {refused > 2} [Wait 199 ♪_199_j]
  -> beat_200

=== beat_200 ===
🎥 0 1
Doctor : The hour is 200, Junon. ♪_200_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 200. ♪_200_b -300
{trust_me: Junon : I trust you, 200. ♪_200_c}
{care && counter > 200: Doctor : Take care. ♪_200_d}
🏃 0
Doctor : Tell me what you see. ♪_200_e 500
* [Agree 200 ♪_200_f]
  ~ met_diane = true
  Junon : Yes. ♪_200_g
  -> beat_201
* [Refuse 200 ♪_200_h]
  ~ refused = refused + 1
  Junon : No. ♪_200_i
  -> beat_201
* {refused > 2} [Wait 200 ♪_200_j]
  -> beat_201

=== beat_201 ===
🎥 1 1
Doctor : The hour is 201, Junon. ♪_201_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 201. ♪_201_b -300
{trust_me: Junon : I trust you, 201. ♪_201_c}
{care && counter > 201: Doctor : Take care. ♪_201_d}
🏃 0
Doctor : Tell me what you see. ♪_201_e 500
* [Agree 201 ♪_201_f]
  ~ met_diane = true
  Junon : Yes. ♪_201_g
  -> beat_202
* [Refuse 201 ♪_201_h]
  ~ refused = refused + 1
  Junon : No. ♪_201_i
  -> beat_202
* {refused > 2} [Wait 201 ♪_201_j]
  -> beat_202

=== beat_202 ===
🎥 2 1
Doctor : The hour is 202, Junon. ♪_202_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 202. ♪_202_b -300
{trust_me: Junon : I trust you, 202. ♪_202_c}
{care && counter > 202: Doctor : Take care. ♪_202_d}
🏃 0
Doctor : Tell me what you see. ♪_202_e 500
* [Agree 202 ♪_202_f]
  ~ met_diane = true
  Junon : Yes. ♪_202_g
  -> beat_203
* [Refuse 202 ♪_202_h]
  ~ refused = refused + 1
  Junon : No. ♪_202_i
  -> beat_203
* {refused > 2} [Wait 202 ♪_202_j]
  -> beat_203

=== beat_203 ===
🎥 3 1
Doctor : The hour is 203, Junon. ♪_203_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 203. ♪_203_b -300
{trust_me: Junon : I trust you, 203. ♪_203_c}
{care && counter > 203: Doctor : Take care. ♪_203_d}
🏃 0
Doctor : Tell me what you see. ♪_203_e 500
* [Agree 203 ♪_203_f]
  ~ met_diane = true
  Junon : Yes. ♪_203_g
  -> beat_204
* [Refuse 203 ♪_203_h]
  ~ refused = refused + 1
  Junon : No. ♪_203_i
  -> beat_204
* {refused > 2} [Wait 203 ♪_203_j]
  -> beat_204

=== beat_204 ===
🎥 4 1
Doctor : The hour is 204, Junon. ♪_204_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 204. ♪_204_b -300
{trust_me: Junon : I trust you, 204. ♪_204_c}
{care && counter > 204: Doctor : Take care. ♪_204_d}
🏃 0
Doctor : Tell me what you see. ♪_204_e 500
* [Agree 204 ♪_204_f]
  ~ met_diane = true
  Junon : Yes. ♪_204_g
  -> beat_205
* [Refuse 204 ♪_204_h]
  ~ refused = refused + 1
  Junon : No. ♪_204_i
  -> beat_205
* {refused > 2} [Wait 204 ♪_204_j]
  -> beat_205

=== beat_205 ===
🎥 0 1
Doctor : The hour is 205, Junon. ♪_205_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 205. ♪_205_b -300
{trust_me: Junon : I trust you, 205. ♪_205_c}
{care && counter > 205: Doctor : Take care. ♪_205_d}
🏃 0
Doctor : Tell me what you see. ♪_205_e 500
* [Agree 205 ♪_205_f]
  ~ met_diane = true
  Junon : Yes. ♪_205_g
  -> beat_206
* [Refuse 205 ♪_205_h]
  ~ refused = refused + 1
  Junon : No. ♪_205_i
  -> beat_206
* {refused > 2} [Wait 205 ♪_205_j]
  -> beat_206

=== beat_206 ===
🎥 1 1
Doctor : The hour is 206, Junon. ♪_206_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 206. ♪_206_b -300
{trust_me: Junon : I trust you, 206. ♪_206_c}
{care && counter > 206: Doctor : Take care. ♪_206_d}
🏃 0
Doctor : Tell me what you see. ♪_206_e 500
* [Agree 206 ♪_206_f]
  ~ met_diane = true
  Junon : Yes. ♪_206_g
  -> beat_207
* [Refuse 206 ♪_206_h]
  ~ refused = refused + 1
  Junon : No. ♪_206_i
  -> beat_207
* {refused > 2} [Wait 206 ♪_206_j]
  -> beat_207

=== beat_207 ===
🎥 2 1
Doctor : The hour is 207, Junon. ♪_207_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 207. ♪_207_b -300
{trust_me: Junon : I trust you, 207. ♪_207_c}
{care && counter > 207: Doctor : Take care. ♪_207_d}
🏃 0
Doctor : Tell me what you see. ♪_207_e 500
* [Agree 207 ♪_207_f]
  ~ met_diane = true
  Junon : Yes. ♪_207_g
  -> beat_208
* [Refuse 207 ♪_207_h]
  ~ refused = refused + 1
  Junon : No. ♪_207_i
  -> beat_208
* {refused > 2} [Wait 207 ♪_207_j]
  -> beat_208

=== beat_208 ===
🎥 3 1
Doctor : The hour is 208, Junon. ♪_208_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 208. ♪_208_b -300
{trust_me: Junon : I trust you, 208. ♪_208_c}
{care && counter > 208: Doctor : Take care. ♪_208_d}
🏃 0
Doctor : Tell me what you see. ♪_208_e 500
* [Agree 208 ♪_208_f]
  ~ met_diane = true
  Junon : Yes. ♪_208_g
  -> beat_209
* [Refuse 208 ♪_208_h]
  ~ refused = refused + 1
  Junon : No. ♪_208_i
  -> beat_209
* {refused > 2} [Wait 208 ♪_208_j]
  -> beat_209

=== beat_209 ===
🎥 4 1
Doctor : The hour is 209, Junon. ♪_209_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 209. ♪_209_b -300
{trust_me: Junon : I trust you, 209. ♪_209_c}
{care && counter > 209: Doctor : Take care. ♪_209_d}
🏃 0
Doctor : Tell me what you see. ♪_209_e 500
* [Agree 209 ♪_209_f]
  ~ met_diane = true
  Junon : Yes. ♪_209_g
  -> beat_210
* [Refuse 209 ♪_209_h]
  ~ refused = refused + 1
  Junon : No. ♪_209_i
  -> beat_210
* {refused > 2} [Wait 209 ♪_209_j]
  -> beat_210

=== beat_210 ===
🎥 0 1
Doctor : The hour is 210, Junon. ♪_210_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 210. ♪_210_b -300
{trust_me: Junon : I trust you, 210. ♪_210_c}
{care && counter > 210: Doctor : Take care. ♪_210_d}
🏃 0
Doctor : Tell me what you see. ♪_210_e 500
* [Agree 210 ♪_210_f]
  ~ met_diane = true
  Junon : Yes. ♪_210_g
  -> beat_211
* [Refuse 210 ♪_210_h]
  ~ refused = refused + 1
  Junon : No. ♪_210_i
  -> beat_211
* {refused > 2} [Wait 210 ♪_210_j]
  -> beat_211

=== beat_211 ===
🎥 1 1
Doctor : The hour is 211, Junon. ♪_211_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 211. ♪_211_b -300
{trust_me: Junon : I trust you, 211. ♪_211_c}
{care && counter > 211: Doctor : Take care. ♪_211_d}
🏃 0
Doctor : Tell me what you see. ♪_211_e 500
* [Agree 211 ♪_211_f]
  ~ met_diane = true
  Junon : Yes. ♪_211_g
  -> beat_212
* [Refuse 211 ♪_211_h]
  ~ refused = refused + 1
  Junon : No. ♪_211_i
  -> beat_212
* {refused > 2} [Wait 211 ♪_211_j]
  -> beat_212

=== beat_212 ===
🎥 2 1
Doctor : The hour is 212, Junon. ♪_212_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 212. ♪_212_b -300
{trust_me: Junon : I trust you, 212. ♪_212_c}
{care && counter > 212: Doctor : Take care. ♪_212_d}
🏃 0
Doctor : Tell me what you see. ♪_212_e 500
* [Agree 212 ♪_212_f]
  ~ met_diane = true
  Junon : Yes. ♪_212_g
  -> beat_213
* [Refuse 212 ♪_212_h]
  ~ refused = refused + 1
  Junon : No. ♪_212_i
  -> beat_213
* {refused > 2} [Wait 212 ♪_212_j]
  -> beat_213

=== beat_213 ===
🎥 3 1
Doctor : The hour is 213, Junon. ♪_213_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 213. ♪_213_b -300
{trust_me: Junon : I trust you, 213. ♪_213_c}
{care && counter > 213: Doctor : Take care. ♪_213_d}
🏃 0
Doctor : Tell me what you see. ♪_213_e 500
* [Agree 213 ♪_213_f]
  ~ met_diane = true
  Junon : Yes. ♪_213_g
  -> beat_214
* [Refuse 213 ♪_213_h]
  ~ refused = refused + 1
  Junon : No. ♪_213_i
  -> beat_214
* {refused > 2} [Wait 213 ♪_213_j]
  -> beat_214

=== beat_214 ===
🎥 4 1
Doctor : The hour is 214, Junon. ♪_214_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 214. ♪_214_b -300
{trust_me: Junon : I trust you, 214. ♪_214_c}
{care && counter > 214: Doctor : Take care. ♪_214_d}
🏃 0
Doctor : Tell me what you see. ♪_214_e 500
* [Agree 214 ♪_214_f]
  ~ met_diane = true
  Junon : Yes. ♪_214_g
  -> beat_215
* [Refuse 214 ♪_214_h]
  ~ refused = refused + 1
  Junon : No. ♪_214_i
  -> beat_215
* {refused > 2} [Wait 214 ♪_214_j]
  -> beat_215

=== beat_215 ===
🎥 0 1
Doctor : The hour is 215, Junon. ♪_215_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 215. ♪_215_b -300
{trust_me: Junon : I trust you, 215. ♪_215_c}
{care && counter > 215: Doctor : Take care. ♪_215_d}
🏃 0
Doctor : Tell me what you see. ♪_215_e 500
* [Agree 215 ♪_215_f]
  ~ met_diane = true
  Junon : Yes. ♪_215_g
  -> beat_216
* [Refuse 215 ♪_215_h]
  ~ refused = refused + 1
  Junon : No. ♪_215_i
  -> beat_216
* {refused > 2} [Wait 215 ♪_215_j]
  -> beat_216

=== beat_216 ===
🎥 1 1
Doctor : The hour is 216, Junon. ♪_216_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 216. ♪_216_b -300
{trust_me: Junon : I trust you, 216. ♪_216_c}
{care && counter > 216: Doctor : Take care. ♪_216_d}
🏃 0
Doctor : Tell me what you see. ♪_216_e 500
* [Agree 216 ♪_216_f]
  ~ met_diane = true
  Junon : Yes. ♪_216_g
  -> beat_217
* [Refuse 216 ♪_216_h]
  ~ refused = refused + 1
  Junon : No. ♪_216_i
  -> beat_217
* {refused > 2} [Wait 216 ♪_216_j]
  -> beat_217

=== beat_217 ===
🎥 2 1
Doctor : The hour is 217, Junon. ♪_217_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 217. ♪_217_b -300
{trust_me: Junon : I trust you, 217. ♪_217_c}
{care && counter > 217: Doctor : Take care. ♪_217_d}
🏃 0
Doctor : Tell me what you see. ♪_217_e 500
* [Agree 217 ♪_217_f]
  ~ met_diane = true
  Junon : Yes. ♪_217_g
  -> beat_218
* [Refuse 217 ♪_217_h]
  ~ refused = refused + 1
  Junon : No. ♪_217_i
  -> beat_218
* {refused > 2} [Wait 217 ♪_217_j]
  -> beat_218

=== beat_218 ===
🎥 3 1
Doctor : The hour is 218, Junon. ♪_218_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 218. ♪_218_b -300
{trust_me: Junon : I trust you, 218. ♪_218_c}
{care && counter > 218: Doctor : Take care. ♪_218_d}
🏃 0
Doctor : Tell me what you see. ♪_218_e 500
* [Agree 218 ♪_218_f]
  ~ met_diane = true
  Junon : Yes. ♪_218_g
  -> beat_219
* [Refuse 218 ♪_218_h]
  ~ refused = refused + 1
  Junon : No. ♪_218_i
  -> beat_219
* {refused > 2} [Wait 218 ♪_218_j]
  -> beat_219

=== beat_219 ===
🎥 4 1
Doctor : The hour is 219, Junon. ♪_219_a
~ counter = counter + 1
⌚ 200
Junon : I remember the road to 219. ♪_219_b -300
{trust_me: Junon : I trust you, 219. ♪_219_c}
{care && counter > 219: Doctor : Take care. ♪_219_d}
🏃 0
Doctor : Tell me what you see. ♪_219_e 500
* [Agree 219 ♪_219_f]
  ~ met_diane = true
  Junon : Yes. ♪_219_g
  -> END
* [Refuse 219 ♪_219_h]
  ~ refused = refused + 1
  Junon : No. ♪_219_i
  -> END
* {refused > 2} [Wait 219 ♪_219_j]
  -> END

