VAR trust = 0
VAR met = false
-> beat_0

=== beat_0 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_0
{~Silence.|A pause.|She looks away.} Line 0.
* [Agree 0]
  ~ trust = trust + 1
  -> beat_1
* [Refuse 0]
  ~ met = true
  -> beat_1

=== beat_1 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_1
{~Silence.|A pause.|She looks away.} Line 1.
* [Agree 1]
  ~ trust = trust + 1
  -> beat_2
* [Refuse 1]
  ~ met = true
  -> beat_2

=== beat_2 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_2
{~Silence.|A pause.|She looks away.} Line 2.
* [Agree 2]
  ~ trust = trust + 1
  -> beat_3
* [Refuse 2]
  ~ met = true
  -> beat_3

=== beat_3 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_3
{~Silence.|A pause.|She looks away.} Line 3.
* [Agree 3]
  ~ trust = trust + 1
  -> beat_4
* [Refuse 3]
  ~ met = true
  -> beat_4

=== beat_4 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_4
{~Silence.|A pause.|She looks away.} Line 4.
* [Agree 4]
  ~ trust = trust + 1
  -> beat_5
* [Refuse 4]
  ~ met = true
  -> beat_5

=== beat_5 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_5
{~Silence.|A pause.|She looks away.} Line 5.
* [Agree 5]
  ~ trust = trust + 1
  -> beat_6
* [Refuse 5]
  ~ met = true
  -> beat_6

=== beat_6 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_6
{~Silence.|A pause.|She looks away.} Line 6.
* [Agree 6]
  ~ trust = trust + 1
  -> beat_7
* [Refuse 6]
  ~ met = true
  -> beat_7

=== beat_7 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_7
{~Silence.|A pause.|She looks away.} Line 7.
* [Agree 7]
  ~ trust = trust + 1
  -> beat_8
* [Refuse 7]
  ~ met = true
  -> beat_8

=== beat_8 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_8
{~Silence.|A pause.|She looks away.} Line 8.
* [Agree 8]
  ~ trust = trust + 1
  -> beat_9
* [Refuse 8]
  ~ met = true
  -> beat_9

=== beat_9 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_9
{~Silence.|A pause.|She looks away.} Line 9.
* [Agree 9]
  ~ trust = trust + 1
  -> beat_10
* [Refuse 9]
  ~ met = true
  -> beat_10

=== beat_10 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_10
{~Silence.|A pause.|She looks away.} Line 10.
* [Agree 10]
  ~ trust = trust + 1
  -> beat_11
* [Refuse 10]
  ~ met = true
  -> beat_11

=== beat_11 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_11
{~Silence.|A pause.|She looks away.} Line 11.
* [Agree 11]
  ~ trust = trust + 1
  -> beat_12
* [Refuse 11]
  ~ met = true
  -> beat_12

=== beat_12 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_12
{~Silence.|A pause.|She looks away.} Line 12.
* [Agree 12]
  ~ trust = trust + 1
  -> beat_13
* [Refuse 12]
  ~ met = true
  -> beat_13

=== beat_13 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_13
{~Silence.|A pause.|She looks away.} Line 13.
* [Agree 13]
  ~ trust = trust + 1
  -> beat_14
* [Refuse 13]
  ~ met = true
  -> beat_14

=== beat_14 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_14
{~Silence.|A pause.|She looks away.} Line 14.
* [Agree 14]
  ~ trust = trust + 1
  -> beat_15
* [Refuse 14]
  ~ met = true
  -> beat_15

=== beat_15 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_15
{~Silence.|A pause.|She looks away.} Line 15.
* [Agree 15]
  ~ trust = trust + 1
  -> beat_16
* [Refuse 15]
  ~ met = true
  -> beat_16

=== beat_16 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_16
{~Silence.|A pause.|She looks away.} Line 16.
* [Agree 16]
  ~ trust = trust + 1
  -> beat_17
* [Refuse 16]
  ~ met = true
  -> beat_17

=== beat_17 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_17
{~Silence.|A pause.|She looks away.} Line 17.
* [Agree 17]
  ~ trust = trust + 1
  -> beat_18
* [Refuse 17]
  ~ met = true
  -> beat_18

=== beat_18 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_18
{~Silence.|A pause.|She looks away.} Line 18.
* [Agree 18]
  ~ trust = trust + 1
  -> beat_19
* [Refuse 18]
  ~ met = true
  -> beat_19

=== beat_19 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_19
{~Silence.|A pause.|She looks away.} Line 19.
* [Agree 19]
  ~ trust = trust + 1
  -> beat_20
* [Refuse 19]
  ~ met = true
  -> beat_20

=== beat_20 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_20
{~Silence.|A pause.|She looks away.} Line 20.
* [Agree 20]
  ~ trust = trust + 1
  -> beat_21
* [Refuse 20]
  ~ met = true
  -> beat_21

=== beat_21 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_21
{~Silence.|A pause.|She looks away.} Line 21.
* [Agree 21]
  ~ trust = trust + 1
  -> beat_22
* [Refuse 21]
  ~ met = true
  -> beat_22

=== beat_22 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_22
{~Silence.|A pause.|She looks away.} Line 22.
* [Agree 22]
  ~ trust = trust + 1
  -> beat_23
* [Refuse 22]
  ~ met = true
  -> beat_23

=== beat_23 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_23
{~Silence.|A pause.|She looks away.} Line 23.
* [Agree 23]
  ~ trust = trust + 1
  -> beat_24
* [Refuse 23]
  ~ met = true
  -> beat_24

=== beat_24 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_24
{~Silence.|A pause.|She looks away.} Line 24.
* [Agree 24]
  ~ trust = trust + 1
  -> beat_25
* [Refuse 24]
  ~ met = true
  -> beat_25

=== beat_25 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_25
{~Silence.|A pause.|She looks away.} Line 25.
* [Agree 25]
  ~ trust = trust + 1
  -> beat_26
* [Refuse 25]
  ~ met = true
  -> beat_26

=== beat_26 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_26
{~Silence.|A pause.|She looks away.} Line 26.
* [Agree 26]
  ~ trust = trust + 1
  -> beat_27
* [Refuse 26]
  ~ met = true
  -> beat_27

=== beat_27 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_27
{~Silence.|A pause.|She looks away.} Line 27.
* [Agree 27]
  ~ trust = trust + 1
  -> beat_28
* [Refuse 27]
  ~ met = true
  -> beat_28

=== beat_28 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_28
{~Silence.|A pause.|She looks away.} Line 28.
* [Agree 28]
  ~ trust = trust + 1
  -> beat_29
* [Refuse 28]
  ~ met = true
  -> beat_29

=== beat_29 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_29
{~Silence.|A pause.|She looks away.} Line 29.
* [Agree 29]
  ~ trust = trust + 1
  -> beat_30
* [Refuse 29]
  ~ met = true
  -> beat_30

=== beat_30 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_30
{~Silence.|A pause.|She looks away.} Line 30.
* [Agree 30]
  ~ trust = trust + 1
  -> beat_31
* [Refuse 30]
  ~ met = true
  -> beat_31

=== beat_31 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_31
{~Silence.|A pause.|She looks away.} Line 31.
* [Agree 31]
  ~ trust = trust + 1
  -> beat_32
* [Refuse 31]
  ~ met = true
  -> beat_32

=== beat_32 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_32
{~Silence.|A pause.|She looks away.} Line 32.
* [Agree 32]
  ~ trust = trust + 1
  -> beat_33
* [Refuse 32]
  ~ met = true
  -> beat_33

=== beat_33 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_33
{~Silence.|A pause.|She looks away.} Line 33.
* [Agree 33]
  ~ trust = trust + 1
  -> beat_34
* [Refuse 33]
  ~ met = true
  -> beat_34

=== beat_34 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_34
{~Silence.|A pause.|She looks away.} Line 34.
* [Agree 34]
  ~ trust = trust + 1
  -> beat_35
* [Refuse 34]
  ~ met = true
  -> beat_35

=== beat_35 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_35
{~Silence.|A pause.|She looks away.} Line 35.
* [Agree 35]
  ~ trust = trust + 1
  -> beat_36
* [Refuse 35]
  ~ met = true
  -> beat_36

=== beat_36 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_36
{~Silence.|A pause.|She looks away.} Line 36.
* [Agree 36]
  ~ trust = trust + 1
  -> beat_37
* [Refuse 36]
  ~ met = true
  -> beat_37

=== beat_37 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_37
{~Silence.|A pause.|She looks away.} Line 37.
* [Agree 37]
  ~ trust = trust + 1
  -> beat_38
* [Refuse 37]
  ~ met = true
  -> beat_38

=== beat_38 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_38
{~Silence.|A pause.|She looks away.} Line 38.
* [Agree 38]
  ~ trust = trust + 1
  -> beat_39
* [Refuse 38]
  ~ met = true
  -> beat_39

=== beat_39 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_39
{~Silence.|A pause.|She looks away.} Line 39.
* [Agree 39]
  ~ trust = trust + 1
  -> beat_40
* [Refuse 39]
  ~ met = true
  -> beat_40

=== beat_40 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_40
{~Silence.|A pause.|She looks away.} Line 40.
* [Agree 40]
  ~ trust = trust + 1
  -> beat_41
* [Refuse 40]
  ~ met = true
  -> beat_41

=== beat_41 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_41
{~Silence.|A pause.|She looks away.} Line 41.
* [Agree 41]
  ~ trust = trust + 1
  -> beat_42
* [Refuse 41]
  ~ met = true
  -> beat_42

=== beat_42 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_42
{~Silence.|A pause.|She looks away.} Line 42.
* [Agree 42]
  ~ trust = trust + 1
  -> beat_43
* [Refuse 42]
  ~ met = true
  -> beat_43

=== beat_43 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_43
{~Silence.|A pause.|She looks away.} Line 43.
* [Agree 43]
  ~ trust = trust + 1
  -> beat_44
* [Refuse 43]
  ~ met = true
  -> beat_44

=== beat_44 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_44
{~Silence.|A pause.|She looks away.} Line 44.
* [Agree 44]
  ~ trust = trust + 1
  -> beat_45
* [Refuse 44]
  ~ met = true
  -> beat_45

=== beat_45 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_45
{~Silence.|A pause.|She looks away.} Line 45.
* [Agree 45]
  ~ trust = trust + 1
  -> beat_46
* [Refuse 45]
  ~ met = true
  -> beat_46

=== beat_46 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_46
{~Silence.|A pause.|She looks away.} Line 46.
* [Agree 46]
  ~ trust = trust + 1
  -> beat_47
* [Refuse 46]
  ~ met = true
  -> beat_47

=== beat_47 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_47
{~Silence.|A pause.|She looks away.} Line 47.
* [Agree 47]
  ~ trust = trust + 1
  -> beat_48
* [Refuse 47]
  ~ met = true
  -> beat_48

=== beat_48 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_48
{~Silence.|A pause.|She looks away.} Line 48.
* [Agree 48]
  ~ trust = trust + 1
  -> beat_49
* [Refuse 48]
  ~ met = true
  -> beat_49

=== beat_49 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_49
{~Silence.|A pause.|She looks away.} Line 49.
* [Agree 49]
  ~ trust = trust + 1
  -> beat_50
* [Refuse 49]
  ~ met = true
  -> beat_50

=== beat_50 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_50
{~Silence.|A pause.|She looks away.} Line 50.
* [Agree 50]
  ~ trust = trust + 1
  -> beat_51
* [Refuse 50]
  ~ met = true
  -> beat_51

=== beat_51 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_51
{~Silence.|A pause.|She looks away.} Line 51.
* [Agree 51]
  ~ trust = trust + 1
  -> beat_52
* [Refuse 51]
  ~ met = true
  -> beat_52

=== beat_52 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_52
{~Silence.|A pause.|She looks away.} Line 52.
* [Agree 52]
  ~ trust = trust + 1
  -> beat_53
* [Refuse 52]
  ~ met = true
  -> beat_53

=== beat_53 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_53
{~Silence.|A pause.|She looks away.} Line 53.
* [Agree 53]
  ~ trust = trust + 1
  -> beat_54
* [Refuse 53]
  ~ met = true
  -> beat_54

=== beat_54 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_54
{~Silence.|A pause.|She looks away.} Line 54.
* [Agree 54]
  ~ trust = trust + 1
  -> beat_55
* [Refuse 54]
  ~ met = true
  -> beat_55

=== beat_55 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_55
{~Silence.|A pause.|She looks away.} Line 55.
* [Agree 55]
  ~ trust = trust + 1
  -> beat_56
* [Refuse 55]
  ~ met = true
  -> beat_56

=== beat_56 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_56
{~Silence.|A pause.|She looks away.} Line 56.
* [Agree 56]
  ~ trust = trust + 1
  -> beat_57
* [Refuse 56]
  ~ met = true
  -> beat_57

=== beat_57 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_57
{~Silence.|A pause.|She looks away.} Line 57.
* [Agree 57]
  ~ trust = trust + 1
  -> beat_58
* [Refuse 57]
  ~ met = true
  -> beat_58

=== beat_58 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_58
{~Silence.|A pause.|She looks away.} Line 58.
* [Agree 58]
  ~ trust = trust + 1
  -> beat_59
* [Refuse 58]
  ~ met = true
  -> beat_59

=== beat_59 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_59
{~Silence.|A pause.|She looks away.} Line 59.
* [Agree 59]
  ~ trust = trust + 1
  -> beat_60
* [Refuse 59]
  ~ met = true
  -> beat_60

=== beat_60 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_60
{~Silence.|A pause.|She looks away.} Line 60.
* [Agree 60]
  ~ trust = trust + 1
  -> beat_61
* [Refuse 60]
  ~ met = true
  -> beat_61

=== beat_61 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_61
{~Silence.|A pause.|She looks away.} Line 61.
* [Agree 61]
  ~ trust = trust + 1
  -> beat_62
* [Refuse 61]
  ~ met = true
  -> beat_62

=== beat_62 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_62
{~Silence.|A pause.|She looks away.} Line 62.
* [Agree 62]
  ~ trust = trust + 1
  -> beat_63
* [Refuse 62]
  ~ met = true
  -> beat_63

=== beat_63 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_63
{~Silence.|A pause.|She looks away.} Line 63.
* [Agree 63]
  ~ trust = trust + 1
  -> beat_64
* [Refuse 63]
  ~ met = true
  -> beat_64

=== beat_64 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_64
{~Silence.|A pause.|She looks away.} Line 64.
* [Agree 64]
  ~ trust = trust + 1
  -> beat_65
* [Refuse 64]
  ~ met = true
  -> beat_65

=== beat_65 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_65
{~Silence.|A pause.|She looks away.} Line 65.
* [Agree 65]
  ~ trust = trust + 1
  -> beat_66
* [Refuse 65]
  ~ met = true
  -> beat_66

=== beat_66 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_66
{~Silence.|A pause.|She looks away.} Line 66.
* [Agree 66]
  ~ trust = trust + 1
  -> beat_67
* [Refuse 66]
  ~ met = true
  -> beat_67

=== beat_67 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_67
{~Silence.|A pause.|She looks away.} Line 67.
* [Agree 67]
  ~ trust = trust + 1
  -> beat_68
* [Refuse 67]
  ~ met = true
  -> beat_68

=== beat_68 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_68
{~Silence.|A pause.|She looks away.} Line 68.
* [Agree 68]
  ~ trust = trust + 1
  -> beat_69
* [Refuse 68]
  ~ met = true
  -> beat_69

=== beat_69 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_69
{~Silence.|A pause.|She looks away.} Line 69.
* [Agree 69]
  ~ trust = trust + 1
  -> beat_70
* [Refuse 69]
  ~ met = true
  -> beat_70

=== beat_70 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_70
{~Silence.|A pause.|She looks away.} Line 70.
* [Agree 70]
  ~ trust = trust + 1
  -> beat_71
* [Refuse 70]
  ~ met = true
  -> beat_71

=== beat_71 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_71
{~Silence.|A pause.|She looks away.} Line 71.
* [Agree 71]
  ~ trust = trust + 1
  -> beat_72
* [Refuse 71]
  ~ met = true
  -> beat_72

=== beat_72 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_72
{~Silence.|A pause.|She looks away.} Line 72.
* [Agree 72]
  ~ trust = trust + 1
  -> beat_73
* [Refuse 72]
  ~ met = true
  -> beat_73

=== beat_73 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_73
{~Silence.|A pause.|She looks away.} Line 73.
* [Agree 73]
  ~ trust = trust + 1
  -> beat_74
* [Refuse 73]
  ~ met = true
  -> beat_74

=== beat_74 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_74
{~Silence.|A pause.|She looks away.} Line 74.
* [Agree 74]
  ~ trust = trust + 1
  -> beat_75
* [Refuse 74]
  ~ met = true
  -> beat_75

=== beat_75 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_75
{~Silence.|A pause.|She looks away.} Line 75.
* [Agree 75]
  ~ trust = trust + 1
  -> beat_76
* [Refuse 75]
  ~ met = true
  -> beat_76

=== beat_76 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_76
{~Silence.|A pause.|She looks away.} Line 76.
* [Agree 76]
  ~ trust = trust + 1
  -> beat_77
* [Refuse 76]
  ~ met = true
  -> beat_77

=== beat_77 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_77
{~Silence.|A pause.|She looks away.} Line 77.
* [Agree 77]
  ~ trust = trust + 1
  -> beat_78
* [Refuse 77]
  ~ met = true
  -> beat_78

=== beat_78 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_78
{~Silence.|A pause.|She looks away.} Line 78.
* [Agree 78]
  ~ trust = trust + 1
  -> beat_79
* [Refuse 78]
  ~ met = true
  -> beat_79

=== beat_79 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_79
{~Silence.|A pause.|She looks away.} Line 79.
* [Agree 79]
  ~ trust = trust + 1
  -> beat_80
* [Refuse 79]
  ~ met = true
  -> beat_80

=== beat_80 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_80
{~Silence.|A pause.|She looks away.} Line 80.
* [Agree 80]
  ~ trust = trust + 1
  -> beat_81
* [Refuse 80]
  ~ met = true
  -> beat_81

=== beat_81 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_81
{~Silence.|A pause.|She looks away.} Line 81.
* [Agree 81]
  ~ trust = trust + 1
  -> beat_82
* [Refuse 81]
  ~ met = true
  -> beat_82

=== beat_82 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_82
{~Silence.|A pause.|She looks away.} Line 82.
* [Agree 82]
  ~ trust = trust + 1
  -> beat_83
* [Refuse 82]
  ~ met = true
  -> beat_83

=== beat_83 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_83
{~Silence.|A pause.|She looks away.} Line 83.
* [Agree 83]
  ~ trust = trust + 1
  -> beat_84
* [Refuse 83]
  ~ met = true
  -> beat_84

=== beat_84 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_84
{~Silence.|A pause.|She looks away.} Line 84.
* [Agree 84]
  ~ trust = trust + 1
  -> beat_85
* [Refuse 84]
  ~ met = true
  -> beat_85

=== beat_85 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_85
{~Silence.|A pause.|She looks away.} Line 85.
* [Agree 85]
  ~ trust = trust + 1
  -> beat_86
* [Refuse 85]
  ~ met = true
  -> beat_86

=== beat_86 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_86
{~Silence.|A pause.|She looks away.} Line 86.
* [Agree 86]
  ~ trust = trust + 1
  -> beat_87
* [Refuse 86]
  ~ met = true
  -> beat_87

=== beat_87 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_87
{~Silence.|A pause.|She looks away.} Line 87.
* [Agree 87]
  ~ trust = trust + 1
  -> beat_88
* [Refuse 87]
  ~ met = true
  -> beat_88

=== beat_88 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_88
{~Silence.|A pause.|She looks away.} Line 88.
* [Agree 88]
  ~ trust = trust + 1
  -> beat_89
* [Refuse 88]
  ~ met = true
  -> beat_89

=== beat_89 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_89
{~Silence.|A pause.|She looks away.} Line 89.
* [Agree 89]
  ~ trust = trust + 1
  -> beat_90
* [Refuse 89]
  ~ met = true
  -> beat_90

=== beat_90 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_90
{~Silence.|A pause.|She looks away.} Line 90.
* [Agree 90]
  ~ trust = trust + 1
  -> beat_91
* [Refuse 90]
  ~ met = true
  -> beat_91

=== beat_91 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_91
{~Silence.|A pause.|She looks away.} Line 91.
* [Agree 91]
  ~ trust = trust + 1
  -> beat_92
* [Refuse 91]
  ~ met = true
  -> beat_92

=== beat_92 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_92
{~Silence.|A pause.|She looks away.} Line 92.
* [Agree 92]
  ~ trust = trust + 1
  -> beat_93
* [Refuse 92]
  ~ met = true
  -> beat_93

=== beat_93 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_93
{~Silence.|A pause.|She looks away.} Line 93.
* [Agree 93]
  ~ trust = trust + 1
  -> beat_94
* [Refuse 93]
  ~ met = true
  -> beat_94

=== beat_94 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_94
{~Silence.|A pause.|She looks away.} Line 94.
* [Agree 94]
  ~ trust = trust + 1
  -> beat_95
* [Refuse 94]
  ~ met = true
  -> beat_95

=== beat_95 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_95
{~Silence.|A pause.|She looks away.} Line 95.
* [Agree 95]
  ~ trust = trust + 1
  -> beat_96
* [Refuse 95]
  ~ met = true
  -> beat_96

=== beat_96 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_96
{~Silence.|A pause.|She looks away.} Line 96.
* [Agree 96]
  ~ trust = trust + 1
  -> beat_97
* [Refuse 96]
  ~ met = true
  -> beat_97

=== beat_97 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_97
{~Silence.|A pause.|She looks away.} Line 97.
* [Agree 97]
  ~ trust = trust + 1
  -> beat_98
* [Refuse 97]
  ~ met = true
  -> beat_98

=== beat_98 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_98
{~Silence.|A pause.|She looks away.} Line 98.
* [Agree 98]
  ~ trust = trust + 1
  -> beat_99
* [Refuse 98]
  ~ met = true
  -> beat_99

=== beat_99 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_99
{~Silence.|A pause.|She looks away.} Line 99.
* [Agree 99]
  ~ trust = trust + 1
  -> beat_100
* [Refuse 99]
  ~ met = true
  -> beat_100

=== beat_100 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_100
{~Silence.|A pause.|She looks away.} Line 100.
* [Agree 100]
  ~ trust = trust + 1
  -> beat_101
* [Refuse 100]
  ~ met = true
  -> beat_101

=== beat_101 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_101
{~Silence.|A pause.|She looks away.} Line 101.
* [Agree 101]
  ~ trust = trust + 1
  -> beat_102
* [Refuse 101]
  ~ met = true
  -> beat_102

=== beat_102 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_102
{~Silence.|A pause.|She looks away.} Line 102.
* [Agree 102]
  ~ trust = trust + 1
  -> beat_103
* [Refuse 102]
  ~ met = true
  -> beat_103

=== beat_103 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_103
{~Silence.|A pause.|She looks away.} Line 103.
* [Agree 103]
  ~ trust = trust + 1
  -> beat_104
* [Refuse 103]
  ~ met = true
  -> beat_104

=== beat_104 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_104
{~Silence.|A pause.|She looks away.} Line 104.
* [Agree 104]
  ~ trust = trust + 1
  -> beat_105
* [Refuse 104]
  ~ met = true
  -> beat_105

=== beat_105 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_105
{~Silence.|A pause.|She looks away.} Line 105.
* [Agree 105]
  ~ trust = trust + 1
  -> beat_106
* [Refuse 105]
  ~ met = true
  -> beat_106

=== beat_106 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_106
{~Silence.|A pause.|She looks away.} Line 106.
* [Agree 106]
  ~ trust = trust + 1
  -> beat_107
* [Refuse 106]
  ~ met = true
  -> beat_107

=== beat_107 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_107
{~Silence.|A pause.|She looks away.} Line 107.
* [Agree 107]
  ~ trust = trust + 1
  -> beat_108
* [Refuse 107]
  ~ met = true
  -> beat_108

=== beat_108 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_108
{~Silence.|A pause.|She looks away.} Line 108.
* [Agree 108]
  ~ trust = trust + 1
  -> beat_109
* [Refuse 108]
  ~ met = true
  -> beat_109

=== beat_109 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_109
{~Silence.|A pause.|She looks away.} Line 109.
* [Agree 109]
  ~ trust = trust + 1
  -> beat_110
* [Refuse 109]
  ~ met = true
  -> beat_110

=== beat_110 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_110
{~Silence.|A pause.|She looks away.} Line 110.
* [Agree 110]
  ~ trust = trust + 1
  -> beat_111
* [Refuse 110]
  ~ met = true
  -> beat_111

=== beat_111 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_111
{~Silence.|A pause.|She looks away.} Line 111.
* [Agree 111]
  ~ trust = trust + 1
  -> beat_112
* [Refuse 111]
  ~ met = true
  -> beat_112

=== beat_112 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_112
{~Silence.|A pause.|She looks away.} Line 112.
* [Agree 112]
  ~ trust = trust + 1
  -> beat_113
* [Refuse 112]
  ~ met = true
  -> beat_113

=== beat_113 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_113
{~Silence.|A pause.|She looks away.} Line 113.
* [Agree 113]
  ~ trust = trust + 1
  -> beat_114
* [Refuse 113]
  ~ met = true
  -> beat_114

=== beat_114 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_114
{~Silence.|A pause.|She looks away.} Line 114.
* [Agree 114]
  ~ trust = trust + 1
  -> beat_115
* [Refuse 114]
  ~ met = true
  -> beat_115

=== beat_115 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_115
{~Silence.|A pause.|She looks away.} Line 115.
* [Agree 115]
  ~ trust = trust + 1
  -> beat_116
* [Refuse 115]
  ~ met = true
  -> beat_116

=== beat_116 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_116
{~Silence.|A pause.|She looks away.} Line 116.
* [Agree 116]
  ~ trust = trust + 1
  -> beat_117
* [Refuse 116]
  ~ met = true
  -> beat_117

=== beat_117 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_117
{~Silence.|A pause.|She looks away.} Line 117.
* [Agree 117]
  ~ trust = trust + 1
  -> beat_118
* [Refuse 117]
  ~ met = true
  -> beat_118

=== beat_118 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_118
{~Silence.|A pause.|She looks away.} Line 118.
* [Agree 118]
  ~ trust = trust + 1
  -> beat_119
* [Refuse 118]
  ~ met = true
  -> beat_119

=== beat_119 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_119
{~Silence.|A pause.|She looks away.} Line 119.
* [Agree 119]
  ~ trust = trust + 1
  -> beat_120
* [Refuse 119]
  ~ met = true
  -> beat_120

=== beat_120 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_120
{~Silence.|A pause.|She looks away.} Line 120.
* [Agree 120]
  ~ trust = trust + 1
  -> beat_121
* [Refuse 120]
  ~ met = true
  -> beat_121

=== beat_121 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_121
{~Silence.|A pause.|She looks away.} Line 121.
* [Agree 121]
  ~ trust = trust + 1
  -> beat_122
* [Refuse 121]
  ~ met = true
  -> beat_122

=== beat_122 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_122
{~Silence.|A pause.|She looks away.} Line 122.
* [Agree 122]
  ~ trust = trust + 1
  -> beat_123
* [Refuse 122]
  ~ met = true
  -> beat_123

=== beat_123 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_123
{~Silence.|A pause.|She looks away.} Line 123.
* [Agree 123]
  ~ trust = trust + 1
  -> beat_124
* [Refuse 123]
  ~ met = true
  -> beat_124

=== beat_124 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_124
{~Silence.|A pause.|She looks away.} Line 124.
* [Agree 124]
  ~ trust = trust + 1
  -> beat_125
* [Refuse 124]
  ~ met = true
  -> beat_125

=== beat_125 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_125
{~Silence.|A pause.|She looks away.} Line 125.
* [Agree 125]
  ~ trust = trust + 1
  -> beat_126
* [Refuse 125]
  ~ met = true
  -> beat_126

=== beat_126 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_126
{~Silence.|A pause.|She looks away.} Line 126.
* [Agree 126]
  ~ trust = trust + 1
  -> beat_127
* [Refuse 126]
  ~ met = true
  -> beat_127

=== beat_127 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_127
{~Silence.|A pause.|She looks away.} Line 127.
* [Agree 127]
  ~ trust = trust + 1
  -> beat_128
* [Refuse 127]
  ~ met = true
  -> beat_128

=== beat_128 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_128
{~Silence.|A pause.|She looks away.} Line 128.
* [Agree 128]
  ~ trust = trust + 1
  -> beat_129
* [Refuse 128]
  ~ met = true
  -> beat_129

=== beat_129 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_129
{~Silence.|A pause.|She looks away.} Line 129.
* [Agree 129]
  ~ trust = trust + 1
  -> beat_130
* [Refuse 129]
  ~ met = true
  -> beat_130

=== beat_130 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_130
{~Silence.|A pause.|She looks away.} Line 130.
* [Agree 130]
  ~ trust = trust + 1
  -> beat_131
* [Refuse 130]
  ~ met = true
  -> beat_131

=== beat_131 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_131
{~Silence.|A pause.|She looks away.} Line 131.
* [Agree 131]
  ~ trust = trust + 1
  -> beat_132
* [Refuse 131]
  ~ met = true
  -> beat_132

=== beat_132 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_132
{~Silence.|A pause.|She looks away.} Line 132.
* [Agree 132]
  ~ trust = trust + 1
  -> beat_133
* [Refuse 132]
  ~ met = true
  -> beat_133

=== beat_133 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_133
{~Silence.|A pause.|She looks away.} Line 133.
* [Agree 133]
  ~ trust = trust + 1
  -> beat_134
* [Refuse 133]
  ~ met = true
  -> beat_134

=== beat_134 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_134
{~Silence.|A pause.|She looks away.} Line 134.
* [Agree 134]
  ~ trust = trust + 1
  -> beat_135
* [Refuse 134]
  ~ met = true
  -> beat_135

=== beat_135 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_135
{~Silence.|A pause.|She looks away.} Line 135.
* [Agree 135]
  ~ trust = trust + 1
  -> beat_136
* [Refuse 135]
  ~ met = true
  -> beat_136

=== beat_136 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_136
{~Silence.|A pause.|She looks away.} Line 136.
* [Agree 136]
  ~ trust = trust + 1
  -> beat_137
* [Refuse 136]
  ~ met = true
  -> beat_137

=== beat_137 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_137
{~Silence.|A pause.|She looks away.} Line 137.
* [Agree 137]
  ~ trust = trust + 1
  -> beat_138
* [Refuse 137]
  ~ met = true
  -> beat_138

=== beat_138 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_138
{~Silence.|A pause.|She looks away.} Line 138.
* [Agree 138]
  ~ trust = trust + 1
  -> beat_139
* [Refuse 138]
  ~ met = true
  -> beat_139

=== beat_139 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_139
{~Silence.|A pause.|She looks away.} Line 139.
* [Agree 139]
  ~ trust = trust + 1
  -> beat_140
* [Refuse 139]
  ~ met = true
  -> beat_140

=== beat_140 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_140
{~Silence.|A pause.|She looks away.} Line 140.
* [Agree 140]
  ~ trust = trust + 1
  -> beat_141
* [Refuse 140]
  ~ met = true
  -> beat_141

=== beat_141 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_141
{~Silence.|A pause.|She looks away.} Line 141.
* [Agree 141]
  ~ trust = trust + 1
  -> beat_142
* [Refuse 141]
  ~ met = true
  -> beat_142

=== beat_142 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_142
{~Silence.|A pause.|She looks away.} Line 142.
* [Agree 142]
  ~ trust = trust + 1
  -> beat_143
* [Refuse 142]
  ~ met = true
  -> beat_143

=== beat_143 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_143
{~Silence.|A pause.|She looks away.} Line 143.
* [Agree 143]
  ~ trust = trust + 1
  -> beat_144
* [Refuse 143]
  ~ met = true
  -> beat_144

=== beat_144 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_144
{~Silence.|A pause.|She looks away.} Line 144.
* [Agree 144]
  ~ trust = trust + 1
  -> beat_145
* [Refuse 144]
  ~ met = true
  -> beat_145

=== beat_145 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_145
{~Silence.|A pause.|She looks away.} Line 145.
* [Agree 145]
  ~ trust = trust + 1
  -> beat_146
* [Refuse 145]
  ~ met = true
  -> beat_146

=== beat_146 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_146
{~Silence.|A pause.|She looks away.} Line 146.
* [Agree 146]
  ~ trust = trust + 1
  -> beat_147
* [Refuse 146]
  ~ met = true
  -> beat_147

=== beat_147 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_147
{~Silence.|A pause.|She looks away.} Line 147.
* [Agree 147]
  ~ trust = trust + 1
  -> beat_148
* [Refuse 147]
  ~ met = true
  -> beat_148

=== beat_148 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_148
{~Silence.|A pause.|She looks away.} Line 148.
* [Agree 148]
  ~ trust = trust + 1
  -> beat_149
* [Refuse 148]
  ~ met = true
  -> beat_149

=== beat_149 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_149
{~Silence.|A pause.|She looks away.} Line 149.
* [Agree 149]
  ~ trust = trust + 1
  -> beat_150
* [Refuse 149]
  ~ met = true
  -> beat_150

=== beat_150 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_150
{~Silence.|A pause.|She looks away.} Line 150.
* [Agree 150]
  ~ trust = trust + 1
  -> beat_151
* [Refuse 150]
  ~ met = true
  -> beat_151

=== beat_151 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_151
{~Silence.|A pause.|She looks away.} Line 151.
* [Agree 151]
  ~ trust = trust + 1
  -> beat_152
* [Refuse 151]
  ~ met = true
  -> beat_152

=== beat_152 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_152
{~Silence.|A pause.|She looks away.} Line 152.
* [Agree 152]
  ~ trust = trust + 1
  -> beat_153
* [Refuse 152]
  ~ met = true
  -> beat_153

=== beat_153 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_153
{~Silence.|A pause.|She looks away.} Line 153.
* [Agree 153]
  ~ trust = trust + 1
  -> beat_154
* [Refuse 153]
  ~ met = true
  -> beat_154

=== beat_154 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_154
{~Silence.|A pause.|She looks away.} Line 154.
* [Agree 154]
  ~ trust = trust + 1
  -> beat_155
* [Refuse 154]
  ~ met = true
  -> beat_155

=== beat_155 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_155
{~Silence.|A pause.|She looks away.} Line 155.
* [Agree 155]
  ~ trust = trust + 1
  -> beat_156
* [Refuse 155]
  ~ met = true
  -> beat_156

=== beat_156 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_156
{~Silence.|A pause.|She looks away.} Line 156.
* [Agree 156]
  ~ trust = trust + 1
  -> beat_157
* [Refuse 156]
  ~ met = true
  -> beat_157

=== beat_157 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_157
{~Silence.|A pause.|She looks away.} Line 157.
* [Agree 157]
  ~ trust = trust + 1
  -> beat_158
* [Refuse 157]
  ~ met = true
  -> beat_158

=== beat_158 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_158
{~Silence.|A pause.|She looks away.} Line 158.
* [Agree 158]
  ~ trust = trust + 1
  -> beat_159
* [Refuse 158]
  ~ met = true
  -> beat_159

=== beat_159 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_159
{~Silence.|A pause.|She looks away.} Line 159.
* [Agree 159]
  ~ trust = trust + 1
  -> beat_160
* [Refuse 159]
  ~ met = true
  -> beat_160

=== beat_160 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_160
{~Silence.|A pause.|She looks away.} Line 160.
* [Agree 160]
  ~ trust = trust + 1
  -> beat_161
* [Refuse 160]
  ~ met = true
  -> beat_161

=== beat_161 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_161
{~Silence.|A pause.|She looks away.} Line 161.
* [Agree 161]
  ~ trust = trust + 1
  -> beat_162
* [Refuse 161]
  ~ met = true
  -> beat_162

=== beat_162 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_162
{~Silence.|A pause.|She looks away.} Line 162.
* [Agree 162]
  ~ trust = trust + 1
  -> beat_163
* [Refuse 162]
  ~ met = true
  -> beat_163

=== beat_163 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_163
{~Silence.|A pause.|She looks away.} Line 163.
* [Agree 163]
  ~ trust = trust + 1
  -> beat_164
* [Refuse 163]
  ~ met = true
  -> beat_164

=== beat_164 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_164
{~Silence.|A pause.|She looks away.} Line 164.
* [Agree 164]
  ~ trust = trust + 1
  -> beat_165
* [Refuse 164]
  ~ met = true
  -> beat_165

=== beat_165 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_165
{~Silence.|A pause.|She looks away.} Line 165.
* [Agree 165]
  ~ trust = trust + 1
  -> beat_166
* [Refuse 165]
  ~ met = true
  -> beat_166

=== beat_166 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_166
{~Silence.|A pause.|She looks away.} Line 166.
* [Agree 166]
  ~ trust = trust + 1
  -> beat_167
* [Refuse 166]
  ~ met = true
  -> beat_167

=== beat_167 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_167
{~Silence.|A pause.|She looks away.} Line 167.
* [Agree 167]
  ~ trust = trust + 1
  -> beat_168
* [Refuse 167]
  ~ met = true
  -> beat_168

=== beat_168 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_168
{~Silence.|A pause.|She looks away.} Line 168.
* [Agree 168]
  ~ trust = trust + 1
  -> beat_169
* [Refuse 168]
  ~ met = true
  -> beat_169

=== beat_169 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_169
{~Silence.|A pause.|She looks away.} Line 169.
* [Agree 169]
  ~ trust = trust + 1
  -> beat_170
* [Refuse 169]
  ~ met = true
  -> beat_170

=== beat_170 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_170
{~Silence.|A pause.|She looks away.} Line 170.
* [Agree 170]
  ~ trust = trust + 1
  -> beat_171
* [Refuse 170]
  ~ met = true
  -> beat_171

=== beat_171 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_171
{~Silence.|A pause.|She looks away.} Line 171.
* [Agree 171]
  ~ trust = trust + 1
  -> beat_172
* [Refuse 171]
  ~ met = true
  -> beat_172

=== beat_172 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_172
{~Silence.|A pause.|She looks away.} Line 172.
* [Agree 172]
  ~ trust = trust + 1
  -> beat_173
* [Refuse 172]
  ~ met = true
  -> beat_173

=== beat_173 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_173
{~Silence.|A pause.|She looks away.} Line 173.
* [Agree 173]
  ~ trust = trust + 1
  -> beat_174
* [Refuse 173]
  ~ met = true
  -> beat_174

=== beat_174 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_174
{~Silence.|A pause.|She looks away.} Line 174.
* [Agree 174]
  ~ trust = trust + 1
  -> beat_175
* [Refuse 174]
  ~ met = true
  -> beat_175

=== beat_175 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_175
{~Silence.|A pause.|She looks away.} Line 175.
* [Agree 175]
  ~ trust = trust + 1
  -> beat_176
* [Refuse 175]
  ~ met = true
  -> beat_176

=== beat_176 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_176
{~Silence.|A pause.|She looks away.} Line 176.
* [Agree 176]
  ~ trust = trust + 1
  -> beat_177
* [Refuse 176]
  ~ met = true
  -> beat_177

=== beat_177 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_177
{~Silence.|A pause.|She looks away.} Line 177.
* [Agree 177]
  ~ trust = trust + 1
  -> beat_178
* [Refuse 177]
  ~ met = true
  -> beat_178

=== beat_178 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_178
{~Silence.|A pause.|She looks away.} Line 178.
* [Agree 178]
  ~ trust = trust + 1
  -> beat_179
* [Refuse 178]
  ~ met = true
  -> beat_179

=== beat_179 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_179
{~Silence.|A pause.|She looks away.} Line 179.
* [Agree 179]
  ~ trust = trust + 1
  -> beat_180
* [Refuse 179]
  ~ met = true
  -> beat_180

=== beat_180 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_180
{~Silence.|A pause.|She looks away.} Line 180.
* [Agree 180]
  ~ trust = trust + 1
  -> beat_181
* [Refuse 180]
  ~ met = true
  -> beat_181

=== beat_181 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_181
{~Silence.|A pause.|She looks away.} Line 181.
* [Agree 181]
  ~ trust = trust + 1
  -> beat_182
* [Refuse 181]
  ~ met = true
  -> beat_182

=== beat_182 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_182
{~Silence.|A pause.|She looks away.} Line 182.
* [Agree 182]
  ~ trust = trust + 1
  -> beat_183
* [Refuse 182]
  ~ met = true
  -> beat_183

=== beat_183 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_183
{~Silence.|A pause.|She looks away.} Line 183.
* [Agree 183]
  ~ trust = trust + 1
  -> beat_184
* [Refuse 183]
  ~ met = true
  -> beat_184

=== beat_184 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_184
{~Silence.|A pause.|She looks away.} Line 184.
* [Agree 184]
  ~ trust = trust + 1
  -> beat_185
* [Refuse 184]
  ~ met = true
  -> beat_185

=== beat_185 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_185
{~Silence.|A pause.|She looks away.} Line 185.
* [Agree 185]
  ~ trust = trust + 1
  -> beat_186
* [Refuse 185]
  ~ met = true
  -> beat_186

=== beat_186 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_186
{~Silence.|A pause.|She looks away.} Line 186.
* [Agree 186]
  ~ trust = trust + 1
  -> beat_187
* [Refuse 186]
  ~ met = true
  -> beat_187

=== beat_187 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_187
{~Silence.|A pause.|She looks away.} Line 187.
* [Agree 187]
  ~ trust = trust + 1
  -> beat_188
* [Refuse 187]
  ~ met = true
  -> beat_188

=== beat_188 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_188
{~Silence.|A pause.|She looks away.} Line 188.
* [Agree 188]
  ~ trust = trust + 1
  -> beat_189
* [Refuse 188]
  ~ met = true
  -> beat_189

=== beat_189 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_189
{~Silence.|A pause.|She looks away.} Line 189.
* [Agree 189]
  ~ trust = trust + 1
  -> beat_190
* [Refuse 189]
  ~ met = true
  -> beat_190

=== beat_190 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_190
{~Silence.|A pause.|She looks away.} Line 190.
* [Agree 190]
  ~ trust = trust + 1
  -> beat_191
* [Refuse 190]
  ~ met = true
  -> beat_191

=== beat_191 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_191
{~Silence.|A pause.|She looks away.} Line 191.
* [Agree 191]
  ~ trust = trust + 1
  -> beat_192
* [Refuse 191]
  ~ met = true
  -> beat_192

=== beat_192 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_192
{~Silence.|A pause.|She looks away.} Line 192.
* [Agree 192]
  ~ trust = trust + 1
  -> beat_193
* [Refuse 192]
  ~ met = true
  -> beat_193

=== beat_193 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_193
{~Silence.|A pause.|She looks away.} Line 193.
* [Agree 193]
  ~ trust = trust + 1
  -> beat_194
* [Refuse 193]
  ~ met = true
  -> beat_194

=== beat_194 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_194
{~Silence.|A pause.|She looks away.} Line 194.
* [Agree 194]
  ~ trust = trust + 1
  -> beat_195
* [Refuse 194]
  ~ met = true
  -> beat_195

=== beat_195 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_195
{~Silence.|A pause.|She looks away.} Line 195.
* [Agree 195]
  ~ trust = trust + 1
  -> beat_196
* [Refuse 195]
  ~ met = true
  -> beat_196

=== beat_196 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_196
{~Silence.|A pause.|She looks away.} Line 196.
* [Agree 196]
  ~ trust = trust + 1
  -> beat_197
* [Refuse 196]
  ~ met = true
  -> beat_197

=== beat_197 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_197
{~Silence.|A pause.|She looks away.} Line 197.
* [Agree 197]
  ~ trust = trust + 1
  -> beat_198
* [Refuse 197]
  ~ met = true
  -> beat_198

=== beat_198 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_198
{~Silence.|A pause.|She looks away.} Line 198.
* [Agree 198]
  ~ trust = trust + 1
  -> beat_199
* [Refuse 198]
  ~ met = true
  -> beat_199

=== beat_199 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_199
{~Silence.|A pause.|She looks away.} Line 199.
* [Agree 199]
  ~ trust = trust + 1
  -> beat_200
* [Refuse 199]
  ~ met = true
  -> beat_200

=== beat_200 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_200
{~Silence.|A pause.|She looks away.} Line 200.
* [Agree 200]
  ~ trust = trust + 1
  -> beat_201
* [Refuse 200]
  ~ met = true
  -> beat_201

=== beat_201 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_201
{~Silence.|A pause.|She looks away.} Line 201.
* [Agree 201]
  ~ trust = trust + 1
  -> beat_202
* [Refuse 201]
  ~ met = true
  -> beat_202

=== beat_202 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_202
{~Silence.|A pause.|She looks away.} Line 202.
* [Agree 202]
  ~ trust = trust + 1
  -> beat_203
* [Refuse 202]
  ~ met = true
  -> beat_203

=== beat_203 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_203
{~Silence.|A pause.|She looks away.} Line 203.
* [Agree 203]
  ~ trust = trust + 1
  -> beat_204
* [Refuse 203]
  ~ met = true
  -> beat_204

=== beat_204 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_204
{~Silence.|A pause.|She looks away.} Line 204.
* [Agree 204]
  ~ trust = trust + 1
  -> beat_205
* [Refuse 204]
  ~ met = true
  -> beat_205

=== beat_205 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_205
{~Silence.|A pause.|She looks away.} Line 205.
* [Agree 205]
  ~ trust = trust + 1
  -> beat_206
* [Refuse 205]
  ~ met = true
  -> beat_206

=== beat_206 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_206
{~Silence.|A pause.|She looks away.} Line 206.
* [Agree 206]
  ~ trust = trust + 1
  -> beat_207
* [Refuse 206]
  ~ met = true
  -> beat_207

=== beat_207 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_207
{~Silence.|A pause.|She looks away.} Line 207.
* [Agree 207]
  ~ trust = trust + 1
  -> beat_208
* [Refuse 207]
  ~ met = true
  -> beat_208

=== beat_208 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_208
{~Silence.|A pause.|She looks away.} Line 208.
* [Agree 208]
  ~ trust = trust + 1
  -> beat_209
* [Refuse 208]
  ~ met = true
  -> beat_209

=== beat_209 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_209
{~Silence.|A pause.|She looks away.} Line 209.
* [Agree 209]
  ~ trust = trust + 1
  -> beat_210
* [Refuse 209]
  ~ met = true
  -> beat_210

=== beat_210 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_210
{~Silence.|A pause.|She looks away.} Line 210.
* [Agree 210]
  ~ trust = trust + 1
  -> beat_211
* [Refuse 210]
  ~ met = true
  -> beat_211

=== beat_211 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_211
{~Silence.|A pause.|She looks away.} Line 211.
* [Agree 211]
  ~ trust = trust + 1
  -> beat_212
* [Refuse 211]
  ~ met = true
  -> beat_212

=== beat_212 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_212
{~Silence.|A pause.|She looks away.} Line 212.
* [Agree 212]
  ~ trust = trust + 1
  -> beat_213
* [Refuse 212]
  ~ met = true
  -> beat_213

=== beat_213 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_213
{~Silence.|A pause.|She looks away.} Line 213.
* [Agree 213]
  ~ trust = trust + 1
  -> beat_214
* [Refuse 213]
  ~ met = true
  -> beat_214

=== beat_214 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_214
{~Silence.|A pause.|She looks away.} Line 214.
* [Agree 214]
  ~ trust = trust + 1
  -> beat_215
* [Refuse 214]
  ~ met = true
  -> beat_215

=== beat_215 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_215
{~Silence.|A pause.|She looks away.} Line 215.
* [Agree 215]
  ~ trust = trust + 1
  -> beat_216
* [Refuse 215]
  ~ met = true
  -> beat_216

=== beat_216 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_216
{~Silence.|A pause.|She looks away.} Line 216.
* [Agree 216]
  ~ trust = trust + 1
  -> beat_217
* [Refuse 216]
  ~ met = true
  -> beat_217

=== beat_217 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_217
{~Silence.|A pause.|She looks away.} Line 217.
* [Agree 217]
  ~ trust = trust + 1
  -> beat_218
* [Refuse 217]
  ~ met = true
  -> beat_218

=== beat_218 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_218
{~Silence.|A pause.|She looks away.} Line 218.
* [Agree 218]
  ~ trust = trust + 1
  -> beat_219
* [Refuse 218]
  ~ met = true
  -> beat_219

=== beat_219 ===
{met: Again, you say.|You meet.} Trust is {trust}. #voice_219
{~Silence.|A pause.|She looks away.} Line 219.
* [Agree 219]
  ~ trust = trust + 1
  -> END
* [Refuse 219]
  ~ met = true
  -> END

