// The game's own save-slot and options records, as the slot and options files store them, and the
// slots the game tests compare against: a new screenplay's, a full one and a large one (the
// benchmark's). Run by generate.sh: "write DIR" writes the reference files; "check DIR" reads the
// files the game wrote into DIR and fails unless each equals the reference record.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable] [Flags] public enum KeyThough {
    None = 0, ALL_OR_NOTHING = 8, TRUST_ME = 128, I_FEEL_NOTHING = 256, CARE = 512, NOT_THIS_TIME = 1024,
    FROM_THE_GROUND_UP = 2048, YOURE_HURT_TOO = 4096, UNBROKEN_PIECES = 8192, NOT_ENOUGH = 16384,
    STILL_WITH_ME = 32768, LIGHT_IN_THE_DARK = 65536, UNFAIR = 131072, YOUR_FAULT = 262144
}
[Serializable] public enum SceneName {
    Menu = 0, Intro = 1, LastDay = 2, CrashScene = 3, Bedroom = 4, Memory_Bird = 5, Memory_Fire = 6,
    Memory_Lobster = 7, Memory_Cheetah = 8, Memory_Doll = 9, Memory_Hurtbody = 10, Memory_Phone = 11,
    Memory_Exhibit = 12, Memory_Church = 13, Memory_Crash = 14, Logos = 15, Sync = 16, None = 100
}
[Serializable] public enum MemoryItemEnum {
    peppermintBox = 0, lighter = 1, conch = 2, book = 3, brush = 4, miror = 5, phone = 6, sunglasses = 7,
    crucifix = 8, key = 9, None = 10
}

public class GameData {
    [Serializable] public struct lineInfo {
        [Serializable] public enum lineType { None = 0, speech = 1, exposition = 2 }
        [Serializable] public enum lineActor {
            None = 0, Junon = 1, Doctor = 2, Diane = 3, Alex = 4, Astrid = 5, Fisherman = 6, YoungJunon = 7,
            YoungDiane = 8, YoungAstrid = 9, BabyAstrid = 10, Marie = 11, Narrator = 12, Child = 13, ArtCritic = 14,
            Sascha = 15, Sound_effect = 16
        }
        [Serializable] public enum lineContext { None = 0, Dialogs = 1, Thoughts = 2, Phone = 3 }
        public lineType type; public lineActor actor; public lineContext context; public string textID;
    }
    [Serializable] public class SaveData {
        public string id; public string dateAndHour; public int _reachableMemories; public int _keyMemories;
        public lineInfo[] _screenplayText; public TPData _lastCheckpoint; public FlagKeyTimeInfo _failSafe;
        public FlagKeyTimeInfo[] _listDoorMet; public Story_Manager.storyVariable[] _currentVariable;
        public float[][] _jumpingBridges; public bool _gameEndingSeen; public int _currentChapter;
        public string _outro_ink_name; public int _outro_currentIncrement; public int _outro_flagToTpTo;
    }
}

[Serializable] public class CameraInfo {
    public int index; public float timing; public float duration = 3f; [NonSerialized] public object screenshot;
}

public class Story_Manager {
    [Serializable] public struct storyVariable { public string id; public bool value; }
    [Serializable] public struct TimeStamp {
        [Serializable] public class Reconstructor {
            [Serializable] public struct ReconstructData { public List<string> reconstructorKey; public List<string> reconstructorValue; }
            public List<ReconstructData> reconstructorList;
        }
        public SceneName scene; public string checkpointID; public MemoryItemEnum itemWhoBoughtYouHere;
        [NonSerialized] public object textAsset; public string textAsset_name; public List<int> choiceTaken;
        public List<string> knotTaken; public List<Dictionary<string, object>> inkVariableAtEachChoice;
        public int numberStepOnDialog; public float timelineTiming; public bool onPlay; public CameraInfo camInfo;
        public Reconstructor reconstructor;
    }
}

public class Audio_Manager {
    [Serializable] public struct ParamMemory { public string name; public float defaultValue; public float currentValue; }
    [Serializable] public class SoundSave { public ParamMemory[] paramMemList; }
}

[Serializable] public class FlagKeyTimeInfo { public KeyThough id; public Story_Manager.TimeStamp timeStamp; public bool visited; }

[Serializable] public class TPData {
    public Story_Manager.TimeStamp timeStamp; public FlagKeyTimeInfo[] listDoorMet; public KeyThough reachableMemories;
    public KeyThough keyMemories; [NonSerialized] public List<Story_Manager.storyVariable> currentVariable;
    public FlagKeyTimeInfo failSafe; public float[] jumpingBridges_X; public float[] jumpingBridges_Y; public string id;
    public Audio_Manager.SoundSave _soundSave;
}

public class OptionData {
    [Serializable] public class OptionSerializeData {
        public int currentLanguage; public float dialogueSizeMultiplier = 1; public float fontSizeMultiplier = 1;
        public float uiSizeMultiplier = 1; public float darkBGDialog; public bool streamerMode = true; public bool motionSickness;
        public int[] resolution; public int graphicQuality; public bool windowed; public float[] busVolume;
        public string currentBinding; public bool holdForMemoryMove; public string[] binUnlock;
    }
}

// Every string is interned: equal texts are one object, as the game's writer keeps them.
public static class GameSaves {
    static readonly KeyThough[] Keys = { KeyThough.ALL_OR_NOTHING, KeyThough.TRUST_ME, KeyThough.CARE,
                                         KeyThough.UNFAIR, KeyThough.YOUR_FAULT };

    static string I(string s) { return string.Intern(s); }

    // Variables alternate between integers and booleans, as the story's are.
    static Dictionary<string, object> Snapshot(int n) {
        var d = new Dictionary<string, object>();
        for (int i = 0; i < n; ++i) {
            if (i % 2 == 0) d.Add(I("var" + i), i * 3); else d.Add(I("var" + i), i % 4 == 1);
        }
        return d;
    }

    // A position of the last day with its text form, as the story's constructor makes it.
    static Story_Manager.TimeStamp Stamp(string checkpoint, int choices, List<Dictionary<string, object>> snapshots,
                                         bool camera, float time, int lines) {
        var t = new Story_Manager.TimeStamp();
        t.scene = SceneName.LastDay; t.checkpointID = I(checkpoint); t.itemWhoBoughtYouHere = MemoryItemEnum.None;
        t.textAsset_name = "LastDay_Demo";
        t.choiceTaken = new List<int>(); t.knotTaken = new List<string>();
        t.inkVariableAtEachChoice = new List<Dictionary<string, object>>();
        for (int i = 0; i < choices; ++i) {
            bool jump = i % 3 == 2;
            t.choiceTaken.Add(jump ? -1 : i % 3);
            t.knotTaken.Add(jump ? I("knot_" + (i % 7)) : "");
            t.inkVariableAtEachChoice.Add(snapshots[i % snapshots.Count]);
        }
        t.numberStepOnDialog = lines; t.timelineTiming = time; t.onPlay = lines % 2 == 0;
        if (camera) { t.camInfo = new CameraInfo(); t.camInfo.index = 3; t.camInfo.timing = 1.25f; t.camInfo.duration = 0.5f; }
        t.reconstructor = new Story_Manager.TimeStamp.Reconstructor();
        t.reconstructor.reconstructorList = new List<Story_Manager.TimeStamp.Reconstructor.ReconstructData>();
        foreach (var table in t.inkVariableAtEachChoice) {
            var rd = new Story_Manager.TimeStamp.Reconstructor.ReconstructData();
            rd.reconstructorKey = new List<string>(); rd.reconstructorValue = new List<string>();
            foreach (var e in table) {
                rd.reconstructorKey.Add(e.Key);
                rd.reconstructorValue.Add(I(e.Value is bool ? ((bool)e.Value ? "True" : "False") : e.Value.ToString()));
            }
            t.reconstructor.reconstructorList.Add(rd);
        }
        return t;
    }

    static FlagKeyTimeInfo Door(int i, int choices, List<Dictionary<string, object>> snapshots, bool copy) {
        var d = new FlagKeyTimeInfo(); d.id = Keys[i % Keys.Length]; d.visited = i % 2 == 0;
        d.timeStamp = Stamp(copy ? "" : "Door_" + i, choices, snapshots, i % 2 == 1, 10f * i + 0.5f, i + 1);
        return d;
    }

    // A new screenplay's slot: the two opening lines and nothing else.
    public static GameData.SaveData Minimal() {
        var s = new GameData.SaveData();
        s.id = "Demo"; s.dateAndHour = "01/02/2026 10:30";
        s._screenplayText = new GameData.lineInfo[2];
        s._screenplayText[0].type = GameData.lineInfo.lineType.exposition; s._screenplayText[0].textID = "Checkpoint_Intro_001";
        s._screenplayText[1].type = GameData.lineInfo.lineType.exposition; s._screenplayText[1].textID = "Checkpoint_Doctor_001";
        s._listDoorMet = new FlagKeyTimeInfo[0]; s._currentVariable = new Story_Manager.storyVariable[0];
        s._jumpingBridges = new float[0][]; s._outro_flagToTpTo = 12;
        return s;
    }

    // lines: screenplay lines; doors: lock doors met; choices: steps in each door's position;
    // snapshots: variable tables, shared by every position.
    public static GameData.SaveData Save(int lines, int doors, int choices, int snapshotCount) {
        var s = new GameData.SaveData();
        s.id = "Demo"; s.dateAndHour = "01/02/2026 10:30";
        s._reachableMemories = (int)(KeyThough.CARE | KeyThough.UNFAIR); s._keyMemories = (int)KeyThough.CARE;
        s._screenplayText = new GameData.lineInfo[lines];
        for (int i = 0; i < lines; ++i) {
            s._screenplayText[i].type = (GameData.lineInfo.lineType)(1 + i % 2);
            s._screenplayText[i].actor = (GameData.lineInfo.lineActor)(i % 17);
            s._screenplayText[i].context = (GameData.lineInfo.lineContext)(i % 4);
            s._screenplayText[i].textID = I("LastDay_Demo_" + i);
        }
        var snapshots = new List<Dictionary<string, object>>();
        for (int i = 0; i < snapshotCount; ++i) snapshots.Add(Snapshot(2 + i % 8));
        s._listDoorMet = new FlagKeyTimeInfo[doors];
        for (int i = 0; i < doors; ++i) s._listDoorMet[i] = Door(i, choices, snapshots, false);

        var fail = new FlagKeyTimeInfo(); fail.id = KeyThough.None; fail.timeStamp = Stamp("", 1, snapshots, false, 4f, 1);
        var tp = new TPData();
        tp.timeStamp = Stamp("Checkpoint_Diner_001", choices, snapshots, true, 42.5f, 3);
        tp.listDoorMet = new FlagKeyTimeInfo[doors];
        for (int i = 0; i < doors; ++i) tp.listDoorMet[i] = Door(i, choices, snapshots, true);
        tp.reachableMemories = KeyThough.CARE | KeyThough.UNFAIR; tp.keyMemories = KeyThough.CARE;
        tp.failSafe = fail; s._failSafe = fail;
        tp.jumpingBridges_X = new float[] { 12.5f, 30f }; tp.jumpingBridges_Y = new float[] { 20f, 41.25f };
        tp.id = "Checkpoint_Diner_001";
        tp._soundSave = new Audio_Manager.SoundSave();
        tp._soundSave.paramMemList = new Audio_Manager.ParamMemory[2];
        tp._soundSave.paramMemList[0].name = "OpeningMusic"; tp._soundSave.paramMemList[0].currentValue = 1f;
        tp._soundSave.paramMemList[1].name = "killmusic"; tp._soundSave.paramMemList[1].defaultValue = 1f;
        s._lastCheckpoint = tp;
        s._currentVariable = new Story_Manager.storyVariable[2];
        s._currentVariable[0].id = "metDiane"; s._currentVariable[0].value = true;
        s._currentVariable[1].id = "tookTheCar"; s._currentVariable[1].value = false;
        s._jumpingBridges = new float[][] { new float[] { 12.5f, 20f }, new float[] { 30f, 41.25f } };
        s._currentChapter = 3; s._outro_ink_name = "LastDay_Demo_End"; s._outro_currentIncrement = 4; s._outro_flagToTpTo = 12;
        return s;
    }

    public static OptionData.OptionSerializeData Options() {
        var o = new OptionData.OptionSerializeData();
        o.currentLanguage = 1; o.dialogueSizeMultiplier = 1.25f; o.fontSizeMultiplier = 1.25f; o.uiSizeMultiplier = 1.25f;
        o.darkBGDialog = 0.5f; o.streamerMode = false; o.motionSickness = true; o.resolution = new int[] { 1920, 1080 };
        o.graphicQuality = 1; o.windowed = false; o.busVolume = new float[] { 1f, 0.8f, 0.6f, 1f, 0.5f };
        o.currentBinding = "{\"bindings\":[]}"; o.holdForMemoryMove = true;
        o.binUnlock = new string[] { "Diane|Bin/Icons/Diane|Bin/Images/Diane", "Alex|Bin/Icons/Alex|Bin/Images/Alex" };
        return o;
    }

    static readonly string[] Names = { "slot_minimal.bin", "slot_full.bin", "slot_large.bin", "options.bin" };
    static object Record(string name) {
        switch (name) {
            case "slot_minimal.bin": return Minimal();
            case "slot_full.bin": return Save(16, 3, 6, 4);
            case "slot_large.bin": return Save(16, 13, 200, 200);
            default: return Options();
        }
    }

    static byte[] Bytes(object graph) {
        using (var ms = new MemoryStream()) { new BinaryFormatter().Serialize(ms, graph); return ms.ToArray(); }
    }

    public static int Main(string[] args) {
        string mode = args.Length > 0 ? args[0] : "write", dir = args.Length > 1 ? args[1] : ".";
        if (mode == "write") {
            Directory.CreateDirectory(dir);
            foreach (var n in Names) File.WriteAllBytes(Path.Combine(dir, n), Bytes(Record(n)));
            return 0;
        }
        // Read back what the game wrote and compare, member by member, through the reference form.
        int bad = 0;
        foreach (var n in Names) {
            object read;
            using (var fs = File.OpenRead(Path.Combine(dir, n))) read = new BinaryFormatter().Deserialize(fs);
            bool same = read.GetType() == Record(n).GetType() && Convert.ToBase64String(Bytes(read)) == Convert.ToBase64String(Bytes(Record(n)));
            Console.WriteLine((same ? "equal " : "DIFFERENT ") + n);
            if (!same) ++bad;
        }
        return bad == 0 ? 0 : 1;
    }
}
