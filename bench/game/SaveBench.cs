// The reference side of run_save.sh: the large slot of GameSaves.cs through Mono's BinaryFormatter.
// Prints microseconds per write and per read.
using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class SaveBench {
    public static void Main() {
        var slot = GameSaves.Save(16, 13, 200, 200);
        var f = new BinaryFormatter();
        byte[] bytes = null;
        Action write = () => { var m = new MemoryStream(); f.Serialize(m, slot); bytes = m.ToArray(); };
        Action read = () => f.Deserialize(new MemoryStream(bytes));
        Console.WriteLine("mono_write_us " + Time(write));
        Console.WriteLine("mono_read_us " + Time(read));
        Console.WriteLine("mono_slot_bytes " + bytes.Length);
    }

    // Best of five rounds of at least half a second each, after a warm-up.
    static double Time(Action op) {
        for (int i = 0; i < 5; ++i) op();
        double best = double.MaxValue;
        for (int round = 0; round < 5; ++round) {
            var sw = Stopwatch.StartNew(); int n = 0;
            while (sw.Elapsed.TotalSeconds < 0.5) { op(); ++n; }
            best = Math.Min(best, sw.Elapsed.TotalMilliseconds * 1000.0 / n);
        }
        return Math.Round(best, 1);
    }
}
