// The reference side of the benchmark: the same save slot and options graphs through Mono's
// BinaryFormatter. Prints microseconds per write and per read.
using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class Bench {
    public static void Main() {
        var save = Fixtures.Save(16, 13, 200, 200);
        var options = Fixtures.Options();
        var f = new BinaryFormatter();
        byte[] slot = null, opts = null;
        Func<double> write = () => {
            var a = new MemoryStream(); f.Serialize(a, save); slot = a.ToArray();
            var b = new MemoryStream(); f.Serialize(b, options); opts = b.ToArray();
            return 0;
        };
        Func<double> read = () => {
            f.Deserialize(new MemoryStream(slot)); f.Deserialize(new MemoryStream(opts));
            return 0;
        };
        Console.WriteLine("mono_write_us " + Time(write));
        Console.WriteLine("mono_read_us " + Time(read));
        Console.WriteLine("mono_slot_bytes " + slot.Length);
    }

    // Best of five rounds of at least half a second each, after a warm-up.
    static double Time(Func<double> op) {
        for (int i = 0; i < 20; ++i) op();
        double best = double.MaxValue;
        for (int round = 0; round < 5; ++round) {
            var sw = Stopwatch.StartNew(); int n = 0;
            while (sw.Elapsed.TotalSeconds < 0.5) { op(); ++n; }
            best = Math.Min(best, sw.Elapsed.TotalMilliseconds * 1000.0 / n);
        }
        return Math.Round(best, 2);
    }
}
