// Writes the reference streams the nrbf tests compare against. Build and run with generate.sh.
// Equal strings are the same instance here (literals or string.Intern), as the C++ writer assumes.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;

// ---- the save-slot and options records ----
[Serializable] public enum KeyThough { None = 0, Sea = 1, Lighthouse = 2, Letter = 4, Storm = 8 }
[Serializable] public enum SceneName { Menu = 0, Opening = 1, Harbour = 2, Memories = 3 }
[Serializable] public enum MemoryItemEnum { None = 0, Photo = 1, Compass = 2 }

public class GameData {
    [Serializable] public struct lineInfo {
        [Serializable] public enum lineType { Dialogue = 0, Thought = 1, Choice = 2 }
        [Serializable] public enum lineActor { Narrator = 0, Keeper = 1, Child = 2 }
        [Serializable] public enum lineContext { Present = 0, Memory = 1 }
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
    public int index; public float timing; public float duration; [NonSerialized] public object screenshot;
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

// ---- the test binding: one record with every member kind ----
[Serializable] public enum KindsEnum { First = 0, Second = 1, Last = 7 }
[Serializable] public struct KindsValue { public int number; public string label; public KindsEnum mode; }
[Serializable] public class KindsNode { public int id; public string name; public KindsNode next; }
[Serializable] public class KindsRecord {
    public bool flag; public byte u8; public sbyte i8; public char letter; public short i16; public ushort u16;
    public int i32; public uint u32; public long i64; public ulong u64; public float f32; public double f64;
    public decimal money; public DateTime when; public TimeSpan span;
    public string text; public string missing; public string alias;
    public KindsEnum mode; public KindsValue inlineValue; public KindsNode node; public KindsNode sameNode; public KindsNode noNode;
    public int[] ints; public float[] floats; public string[] strings; public KindsValue[] values; public KindsNode[] nodes;
    public float[][] jagged;
    public List<int> listInts; public List<string> listStrings; public List<KindsValue> listValues; public List<KindsNode> listNodes;
    public List<Dictionary<string, object>> snapshots; public Dictionary<string, object> variables;
    public List<int> emptyList; public List<int> otherEmptyList; public object boxed;
    [NonSerialized] public int transientCount;
}

public static class Fixtures {
    static void Write(string dir, string name, object graph, FormatterTypeStyle style = FormatterTypeStyle.TypesAlways) {
        var f = new BinaryFormatter(); f.TypeFormat = style;
        using (var ms = new MemoryStream()) { f.Serialize(ms, graph); File.WriteAllBytes(Path.Combine(dir, name), ms.ToArray()); }
    }

    static Dictionary<string, object> Snapshot(int n) {
        var d = new Dictionary<string, object>();
        for (int i = 0; i < n; ++i) {
            string key = string.Intern("var" + i);
            if (i % 2 == 0) d[key] = i * 3; else d[key] = i % 4 == 1;
        }
        return d;
    }

    public static KindsRecord Kinds() {
        var r = new KindsRecord();
        r.flag = true; r.u8 = 200; r.i8 = -100; r.letter = '\u00e9'; r.i16 = -30000; r.u16 = 60000;
        r.i32 = -2000000000; r.u32 = 4000000000; r.i64 = -9000000000000000000; r.u64 = 18000000000000000000;
        r.f32 = 1.5f; r.f64 = -2.25; r.money = 12.345m; r.when = new DateTime(638000000000000000L, DateTimeKind.Utc);
        r.span = new TimeSpan(1234567890L);
        r.text = "Grüße ☃"; r.missing = null; r.alias = "Grüße ☃";
        r.mode = KindsEnum.Last;
        r.inlineValue.number = 42; r.inlineValue.label = "inline"; r.inlineValue.mode = KindsEnum.Second;
        r.node = new KindsNode(); r.node.id = 1; r.node.name = "first";
        r.sameNode = r.node; r.noNode = null;
        r.ints = new int[] { 1, -2, 3 }; r.floats = new float[0]; r.strings = new string[] { "a", null, "inline", null, null, "a" };
        r.values = new KindsValue[2]; r.values[1].number = 9; r.values[1].label = "nine";
        var second = new KindsNode(); second.id = 2; second.name = "second"; second.next = r.node;
        r.nodes = new KindsNode[] { r.node, null, second, null };
        r.jagged = new float[][] { new float[] { 1f, 2f }, null, new float[] { 3.5f } };
        r.listInts = new List<int>(); for (int i = 0; i < 5; ++i) r.listInts.Add(i * i);
        r.listStrings = new List<string>(); r.listStrings.Add("knot"); r.listStrings.Add("other"); r.listStrings.Add("knot");
        r.listValues = new List<KindsValue>(); var kv = new KindsValue(); kv.number = 5; kv.label = "five"; r.listValues.Add(kv);
        r.listNodes = new List<KindsNode>(); r.listNodes.Add(second); r.listNodes.Add(null); r.listNodes.Add(r.node);
        var shared = Snapshot(3);
        r.snapshots = new List<Dictionary<string, object>>(); r.snapshots.Add(shared); r.snapshots.Add(new Dictionary<string, object>()); r.snapshots.Add(shared);
        r.variables = Snapshot(5);
        r.emptyList = new List<int>(); r.otherEmptyList = new List<int>();
        r.boxed = 77; r.transientCount = 99;
        return r;
    }

    static Story_Manager.TimeStamp Stamp(string checkpoint, int choices, List<Dictionary<string, object>> snapshots, bool camera) {
        var t = new Story_Manager.TimeStamp();
        t.scene = SceneName.Harbour; t.checkpointID = checkpoint; t.itemWhoBoughtYouHere = MemoryItemEnum.Compass;
        t.textAsset_name = "harbour_script";
        t.choiceTaken = new List<int>(); t.knotTaken = new List<string>();
        for (int i = 0; i < choices; ++i) { t.choiceTaken.Add(i % 3 == 2 ? -1 : i % 3); t.knotTaken.Add(string.Intern("knot_" + (i % 7))); }
        t.inkVariableAtEachChoice = snapshots;
        t.numberStepOnDialog = choices; t.timelineTiming = 12.75f; t.onPlay = choices % 2 == 0;
        if (camera) { t.camInfo = new CameraInfo(); t.camInfo.index = 3; t.camInfo.timing = 1.25f; t.camInfo.duration = 0.5f; }
        t.reconstructor = new Story_Manager.TimeStamp.Reconstructor();
        t.reconstructor.reconstructorList = new List<Story_Manager.TimeStamp.Reconstructor.ReconstructData>();
        var rd = new Story_Manager.TimeStamp.Reconstructor.ReconstructData();
        rd.reconstructorKey = new List<string>(); rd.reconstructorValue = new List<string>();
        rd.reconstructorKey.Add("mood"); rd.reconstructorValue.Add("calm");
        t.reconstructor.reconstructorList.Add(rd);
        return t;
    }

    // doors: lock doors met; choices: choices in each door's time stamp; snapshots: variable
    // snapshots in the table all stamps share.
    public static GameData.SaveData Save(int lines, int doors, int choices, int snapshotCount) {
        var s = new GameData.SaveData();
        s.id = "Keeper"; s.dateAndHour = "12/25/2026 10:30 PM"; s._reachableMemories = 5; s._keyMemories = 4;
        s._screenplayText = new GameData.lineInfo[lines];
        for (int i = 0; i < lines; ++i) {
            s._screenplayText[i].type = (GameData.lineInfo.lineType)(i % 3);
            s._screenplayText[i].actor = (GameData.lineInfo.lineActor)(i % 2);
            s._screenplayText[i].context = (GameData.lineInfo.lineContext)(i % 2);
            s._screenplayText[i].textID = string.Intern("line_" + i);
        }
        var snapshots = new List<Dictionary<string, object>>();
        for (int i = 0; i < snapshotCount; ++i) snapshots.Add(Snapshot(2 + i % 8));
        s._listDoorMet = new FlagKeyTimeInfo[doors];
        for (int i = 0; i < doors; ++i) {
            var d = new FlagKeyTimeInfo(); d.id = (KeyThough)(1 << (i % 4)); d.visited = i % 2 == 0;
            d.timeStamp = Stamp(string.Intern("door_" + i), choices, snapshots, i % 2 == 1);
            s._listDoorMet[i] = d;
        }
        var tp = new TPData();
        tp.timeStamp = Stamp("checkpoint", choices, snapshots, true);
        tp.listDoorMet = new FlagKeyTimeInfo[] { s._listDoorMet.Length > 0 ? s._listDoorMet[0] : null, null };
        tp.reachableMemories = KeyThough.Sea | KeyThough.Letter; tp.keyMemories = KeyThough.Sea;
        var fail = new FlagKeyTimeInfo(); fail.id = KeyThough.Storm; fail.timeStamp = Stamp("failsafe", 1, snapshots, false);
        tp.failSafe = fail; s._failSafe = fail;
        tp.jumpingBridges_X = new float[] { 1.5f, 8f }; tp.jumpingBridges_Y = new float[] { 2f, 9.25f };
        tp.id = "tp"; tp._soundSave = new Audio_Manager.SoundSave();
        tp._soundSave.paramMemList = new Audio_Manager.ParamMemory[2];
        tp._soundSave.paramMemList[0].name = "Intensity"; tp._soundSave.paramMemList[0].defaultValue = 0f; tp._soundSave.paramMemList[0].currentValue = 0.75f;
        tp._soundSave.paramMemList[1].name = "Rain"; tp._soundSave.paramMemList[1].defaultValue = 1f; tp._soundSave.paramMemList[1].currentValue = 0.5f;
        s._lastCheckpoint = tp;
        s._currentVariable = new Story_Manager.storyVariable[2];
        s._currentVariable[0].id = "met_keeper"; s._currentVariable[0].value = true; s._currentVariable[1].id = "lost"; s._currentVariable[1].value = false;
        s._jumpingBridges = new float[][] { new float[] { 1.5f, 2f }, new float[] { 8f, 9.25f } };
        s._gameEndingSeen = false; s._currentChapter = 2; s._outro_ink_name = null; s._outro_currentIncrement = 3; s._outro_flagToTpTo = 6;
        return s;
    }

    public static OptionData.OptionSerializeData Options() {
        var o = new OptionData.OptionSerializeData();
        o.currentLanguage = 2; o.dialogueSizeMultiplier = 1.25f; o.fontSizeMultiplier = 1f; o.uiSizeMultiplier = 0.75f;
        o.darkBGDialog = 0.5f; o.streamerMode = false; o.motionSickness = true; o.resolution = new int[] { 1920, 1080 };
        o.graphicQuality = 1; o.windowed = false; o.busVolume = new float[] { 1f, 0.8f, 0.6f, 1f, 0.5f };
        o.currentBinding = null; o.holdForMemoryMove = true;
        o.binUnlock = new string[] { "shell|icons/shell|images/shell", "map|icons/map|images/map" };
        return o;
    }

    public static void Main(string[] args) {
        string dir = args.Length > 0 ? args[0] : ".";
        Directory.CreateDirectory(dir);
        Write(dir, "kinds.bin", Kinds());
        Write(dir, "kinds_untyped.bin", Kinds(), FormatterTypeStyle.TypesWhenNeeded);
        Write(dir, "save_full.bin", Save(16, 3, 6, 4));
        Write(dir, "save_large.bin", Save(16, 13, 200, 200));  // the benchmark's slot
        var minimal = new GameData.SaveData(); minimal.id = "Empty"; minimal.dateAndHour = "1/1/2026 0:00 AM";
        Write(dir, "save_minimal.bin", minimal);
        Write(dir, "options.bin", Options());

        // Runs of nulls of every length class, and a last element after the longest run.
        var sparse = new KindsNode[600];
        var a = new KindsNode(); a.id = 1; var b = new KindsNode(); b.id = 2;
        sparse[1] = a; sparse[4] = b; sparse[260] = a; sparse[599] = b;
        var nulls = new KindsRecord(); nulls.nodes = sparse;
        nulls.strings = new string[300]; nulls.strings[0] = "x"; nulls.strings[299] = "x";
        Write(dir, "nulls.bin", nulls);

        // Dictionaries of many sizes: their bucket counts must follow the framework's growth.
        var dicts = new KindsRecord(); dicts.snapshots = new List<Dictionary<string, object>>();
        foreach (int n in new int[] { 0, 1, 3, 4, 7, 8, 17, 18, 40, 100, 200 }) dicts.snapshots.Add(Snapshot(n));
        Write(dir, "dicts.bin", dicts);

        // A chain of class references deep enough to exercise the queue, and a reference cycle.
        var deep = new KindsRecord(); KindsNode head = null;
        for (int i = 0; i < 40; ++i) { var n = new KindsNode(); n.id = i; n.name = string.Intern("n" + (i % 5)); n.next = head; head = n; }
        deep.node = head;
        Write(dir, "deep.bin", deep);
        var cyclic = new KindsRecord(); var c1 = new KindsNode(); var c2 = new KindsNode(); c1.next = c2; c2.next = c1; cyclic.node = c1;
        Write(dir, "cycle.bin", cyclic);

        // Array shapes only the generic graph holds: rectangular, offset, boxed values.
        var grid = new int[2, 3]; grid[1, 2] = 9; grid[0, 1] = -4;
        var names = new string[2, 2]; names[0, 0] = "nw"; names[1, 1] = "se";
        var offset = Array.CreateInstance(typeof(double), new int[] { 3 }, new int[] { 5 }); offset.SetValue(2.5, 6);
        var roff = Array.CreateInstance(typeof(string), new int[] { 2, 2 }, new int[] { 1, -1 }); roff.SetValue("z", 1, 0);
        var kval = new KindsValue(); kval.number = 3;
        Write(dir, "arrays.bin", new object[] { grid, names, offset, roff, kval, 5, "s", null, null, KindsEnum.Second, 2.5, 'x' });
    }
}
