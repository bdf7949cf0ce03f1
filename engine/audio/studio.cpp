/*
 * Plays a project's events. Handles change flags and values under one lock, and a step, run by the
 * system's own thread or pumped by hand, turns them into one block of sound: it starts what was
 * asked for, decodes waiting sounds, mixes, destroys released instances and writes to the sink.
 * Callbacks are queued while the lock is held and made after it is let go, so they may use handles
 * themselves. Instance and sound handles hold an id that is looked up on each call, so one whose
 * object is gone answers ErrInvalidHandle.
 */
#include "engine/audio/studio.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "engine/audio/decoder.hpp"
#include "engine/core/files.hpp"

namespace engine::audio {

const char* playbackStateName(PlaybackState s) {
  switch (s) {
    case PlaybackState::Playing: return "PLAYING";
    case PlaybackState::Starting: return "STARTING";
    case PlaybackState::Stopping: return "STOPPING";
    case PlaybackState::Stopped: return "STOPPED";
  }
  return "UNKNOWN";
}

const char* callbackTypeName(CallbackType t) {
  switch (t) {
    case CallbackType::Started: return "STARTED";
    case CallbackType::Restarted: return "RESTARTED";
    case CallbackType::Stopped: return "STOPPED";
    case CallbackType::CreateProgrammerSound: return "CREATE_PROGRAMMER_SOUND";
    case CallbackType::DestroyProgrammerSound: return "DESTROY_PROGRAMMER_SOUND";
    case CallbackType::SoundStopped: return "SOUND_STOPPED";
    case CallbackType::Destroyed: return "DESTROYED";
  }
  return "UNKNOWN";
}

namespace {

// A sound made by createSound, shared between the system's table and the instances playing it, so
// releasing its handle does not cut off an instance. Once in the table it changes only under the
// system's lock, and pcm is set only when state is Ready.
struct SoundData {
  OpenState state = OpenState::Loading;
  Result error = Result::Ok;
  bool decoding = false;
  std::vector<std::uint8_t> encoded;  // kept only until decoded
  std::shared_ptr<const PcmBuffer> pcm;
};

// start and stop only set startPending and stopPending; the step acts on them and moves playing
// and fading. released is a wish that waits until the instance is neither playing nor about to
// start. zombie comes last, from the queuing of the destroyed call until the step erases the
// instance.
struct Instance {
  std::size_t event = 0;
  const EventDef* def = nullptr;
  bool startPending = false;
  bool playing = false;  // started and not yet stopped
  std::optional<StopMode> stopPending;
  bool fading = false;
  float fadeGain = 1.0f;      // 1 until a fade-out starts, then fadeLeft / fadeTotal
  std::int64_t fadeLeft = 0;  // frames still to go in the fade-out
  std::int64_t fadeTotal = 0;
  bool paused = false;
  bool released = false;
  bool zombie = false;  // its "destroyed" call is under way; only user data may still be read
  void* userData = nullptr;
  EventCallback callback;
  CallbackMask mask = 0;
  std::shared_ptr<SoundData> sound;  // the program-supplied sound
  Sound programmerSound;
  bool hadSound = false;  // some sound played since the last start
  bool soundDone = false;
  std::size_t pos = 0;          // frames into the sound
  std::uint64_t elapsed = 0;    // frames since the start
  float gain = -1.0f;           // bus gain reached by the last block mixed; below 0 before the first
  std::vector<float> params;    // parallel to def->parameters
};

// parent and vcas are indexes into the system's own lists. The master bus has itself as parent, so
// code that follows parents must treat index 0 apart.
struct BusState {
  std::string path;
  std::size_t parent = 0;
  bool paused = false;
  float volume = 1.0f;
  std::vector<std::size_t> vcas;
};

struct VcaState {
  std::string path;
  float volume = 1.0f;
};

struct ParamState {
  ParameterDef def;
  float value = 0.0f;
};

// Owns the text that p.name points into. It is held by unique_ptr so that the pointer stays good
// while the queued call is moved.
struct Props {
  std::string name;
  ProgrammerSoundProperties p;
};

// A callback to make once the lock is free. It carries its own copy of the function, so a
// setCallback made meanwhile does not change it.
struct PendingCall {
  CallbackType type;
  std::uint64_t instance;
  EventCallback callback;
  std::unique_ptr<Props> props;
};

using NameIndex = std::map<std::string, std::size_t, std::less<>>;

// The map needs a transparent comparator, as NameIndex has, to be searched by string_view. The
// answer points into the map, and null means no such name.
template <typename Map>
const std::size_t* lookup(const Map& m, std::string_view key) {
  auto it = m.find(key);
  return it == m.end() ? nullptr : &it->second;
}

// Adds `n` frames of `in` into `out`, the gain moving by `step` per frame from `gain`, so that a
// volume change is spread over a block instead of clicking. While fading, the gain also falls
// linearly with the frames left and mixing ends where the fade does. Returns the frames consumed.
std::size_t mixFrames(float* out, const float* in, std::size_t n, float gain, float step, bool fading,
                      std::int64_t& fadeLeft, std::int64_t fadeTotal) {
  if (!fading) {
    if (step == 0.0f) {
      for (std::size_t k = 0; k < 2 * n; ++k) out[k] += in[k] * gain;
      return n;
    }
    for (std::size_t k = 0; k < n; ++k) {
      float g = gain + step * static_cast<float>(k);
      out[2 * k] += in[2 * k] * g;
      out[2 * k + 1] += in[2 * k + 1] * g;
    }
    return n;
  }
  // Clipped to the frames left in the fade; a negative count is taken as 0, since the unsigned
  // cast would make it huge.
  n = std::min<std::size_t>(n, static_cast<std::size_t>(std::max<std::int64_t>(fadeLeft, 0)));
  const float inv = 1.0f / static_cast<float>(fadeTotal);
  for (std::size_t k = 0; k < n; ++k) {
    // The bus ramp times the fade. With fadeTotal 9600 and fadeLeft 4800, the first frame is
    // scaled by 4800 / 9600 = 0.5 and the next by 4799 / 9600.
    float g = (gain + step * static_cast<float>(k)) * static_cast<float>(fadeLeft - static_cast<std::int64_t>(k)) * inv;
    out[2 * k] += in[2 * k] * g;
    out[2 * k + 1] += in[2 * k + 1] * g;
  }
  fadeLeft -= static_cast<std::int64_t>(n);
  return n;
}

}  // namespace

// The state behind the handles. stepMutex is held for a whole step and m is taken inside it for
// short stretches, so the order is stepMutex, then m. Callbacks made by a step run with stepMutex
// held but not m: they may use handles but must not pump. The project, the name indexes and the
// number of buses, VCAs and parameters stay as the constructor left them, so they are read without
// m.
struct SystemImpl {
  Project project;
  Settings settings;
  mutable std::mutex m;  // guards every field below that the main thread can reach
  std::map<std::uint64_t, std::unique_ptr<Instance>> instances;  // ordered: creation order
  std::unordered_map<std::uint64_t, std::shared_ptr<SoundData>> sounds;
  NameIndex eventIndex, busIndex, vcaIndex, paramIndex;
  std::vector<BusState> buses;  // 0 = master; parents before children
  std::vector<VcaState> vcas;
  std::vector<ParamState> params;
  std::vector<OneShotRecord> oneShots;
  std::vector<CallbackRecord> callbackLog;
  std::uint64_t nextId = 1;
  std::uint64_t framesMixed = 0;
  double pumpDebtFrames = 0.0;  // manual mode: time asked for but not yet a whole block

  std::mutex stepMutex;  // one step at a time
  std::vector<float> mix;
  std::vector<float> busGain;
  std::vector<char> busHeld;
  std::vector<float> snapshotGain;

  std::thread thread;
  std::mutex threadMutex;
  std::condition_variable wake;
  bool quit = false;

  SystemImpl(Project p, Settings s) : project(std::move(p)), settings(std::move(s)) {
    if (!settings.sink) settings.sink = std::make_shared<NullSink>();
    if (settings.blockFrames == 0) settings.blockFrames = 480;
    for (std::size_t i = 0; i < project.events.size(); ++i) eventIndex.emplace(project.events[i].path, i);
    // The master bus must take index 0, which busOf and computeBusGains count on.
    buses.push_back({std::string(kMasterBus), 0, false, 1.0f, {}});
    busIndex.emplace(std::string(kMasterBus), 0);
    for (const BusDef& b : project.buses) {
      // Parents come earlier in the list, so they are indexed by now; a name not found falls back
      // to the master bus.
      const std::size_t* parent = lookup(busIndex, b.parent);
      buses.push_back({b.path, parent ? *parent : 0, false, 1.0f, {}});
      busIndex.emplace(b.path, buses.size() - 1);
    }
    for (const VcaDef& v : project.vcas) {
      vcas.push_back({v.path, 1.0f});
      vcaIndex.emplace(v.path, vcas.size() - 1);
      for (const std::string& b : v.buses)
        if (const std::size_t* bi = lookup(busIndex, b)) buses[*bi].vcas.push_back(vcas.size() - 1);
    }
    for (const ParameterDef& d : project.parameters) {
      params.push_back({d, d.defaultValue});
      paramIndex.emplace(d.name, params.size() - 1);
    }
    // Last, because the thread begins stepping at once and reads everything built above.
    if (settings.mode == Mode::Threaded) thread = std::thread([this] { run(); });
  }

  ~SystemImpl() {
    // The thread must end before the final callbacks, so that no step runs beside them. quit is
    // set under threadMutex so that run cannot miss it between its test and its wait.
    if (thread.joinable()) {
      {
        std::lock_guard lk(threadMutex);
        quit = true;
      }
      wake.notify_all();
      thread.join();
    }
    // Whatever is still alive ends here, so that the program can free what it attached.
    std::vector<PendingCall> calls;
    {
      std::lock_guard lk(m);
      for (auto& [id, in] : instances) {
        if (in->zombie) continue;
        if (in->playing) stopInstance(id, *in, calls);
        push(calls, id, *in, CallbackType::Destroyed);
        in->zombie = true;
      }
    }
    fire(calls);
    settings.sink->close();
  }

  std::size_t busOf(const EventDef& d) const {
    const std::size_t* b = lookup(busIndex, d.bus);
    return b ? *b : 0;
  }

  // Hides zombies, so handle methods that go through here answer ErrInvalidHandle once the
  // destroyed call is queued. The caller must hold m for as long as it uses the pointer.
  Instance* find(std::uint64_t id) {
    auto it = instances.find(id);
    return it == instances.end() || it->second->zombie ? nullptr : it->second.get();
  }

  // An event's own sound is decoded on the first instance made of it, by the caller and before
  // the shared state is locked, so the mixer neither decodes nor waits for a decode.
  void prepareSound(std::size_t event) const {
    if (const auto& sound = project.events[event].sound) sound->decoded();
  }

  // Call prepareSound first.
  std::uint64_t newInstance(std::size_t event) {
    auto in = std::make_unique<Instance>();
    in->event = event;
    in->def = &project.events[event];
    for (const std::string& name : in->def->parameters) {
      const std::size_t* pi = lookup(paramIndex, name);
      in->params.push_back(pi ? params[*pi].def.defaultValue : 0.0f);
    }
    // Sounds draw on the same counter, so an instance and a sound never share an id, and 0 is left
    // to mean none.
    std::uint64_t id = nextId++;
    instances.emplace(id, std::move(in));
    return id;
  }

  // Queues the call instead of making it, because the caller holds m and a callback using a handle
  // would lock it again. Types outside the mask reach neither the queue nor the log. The log entry
  // is made on queuing, so it comes before the call itself.
  void push(std::vector<PendingCall>& calls, std::uint64_t id, const Instance& in, CallbackType t,
            std::unique_ptr<Props> props = nullptr) {
    if (!in.callback || (in.mask & static_cast<CallbackMask>(t)) == 0) return;
    if (settings.keepLogs) callbackLog.push_back({id, in.def->path, t});
    calls.push_back({t, id, in.callback, std::move(props)});
  }

  std::unique_ptr<Props> makeProps(const Instance& in) {
    auto p = std::make_unique<Props>();
    p->name = in.def->soundName;
    p->p.name = p->name.c_str();
    p->p.sound = in.programmerSound;
    return p;
  }

  // The sound of the instance ends: the program's own sound is handed back before "sound stopped".
  void endSound(std::uint64_t id, Instance& in, std::vector<PendingCall>& calls) {
    if (in.programmerSound.id() != 0) push(calls, id, in, CallbackType::DestroyProgrammerSound, makeProps(in));
    if (in.hadSound) push(calls, id, in, CallbackType::SoundStopped);
    in.sound.reset();
    in.programmerSound = Sound();
    in.hadSound = false;
  }

  // Leaves the instance in the map, ready for another start, so callers may use this while
  // iterating. startPending is kept: a start asked for during the step still takes effect in the
  // next one.
  void stopInstance(std::uint64_t id, Instance& in, std::vector<PendingCall>& calls) {
    endSound(id, in, calls);
    in.playing = false;
    in.fading = false;
    in.fadeGain = 1.0f;
    in.stopPending.reset();
    push(calls, id, in, CallbackType::Stopped);
  }

  // Must be called without m, which the callbacks' handles lock. The create call works as an
  // exchange: the program puts a sound into the properties, and it is read back and attached
  // before the next queued call is made.
  void fire(std::vector<PendingCall>& calls) {
    for (PendingCall& c : calls) {
      void* params = c.props ? static_cast<void*>(&c.props->p) : nullptr;
      c.callback(c.type, EventInstance(this, c.instance), params);
      if (c.type == CallbackType::CreateProgrammerSound) attach(c.instance, c.props->p.sound);
    }
    calls.clear();
  }

  void attach(std::uint64_t id, Sound s) {
    std::lock_guard lk(m);
    Instance* in = find(id);
    auto it = sounds.find(s.id());
    // The lock was free during the callback, so instance and sound are looked up afresh. Each
    // system counts ids from 1, so another system's sound could match by number; the sys_ test
    // refuses it.
    if (in == nullptr || !in->playing || it == sounds.end() || s.sys_ != this) return;
    in->sound = it->second;
    in->programmerSound = s;
    in->hadSound = true;
  }

  // Turns start requests into playing instances. One already playing ends its old sound and
  // reports Restarted, with no Stopped in between, then begins again from frame 0 with its fade
  // cancelled.
  void startPending(std::vector<PendingCall>& calls) {
    std::lock_guard lk(m);
    for (auto& [id, inp] : instances) {
      Instance& in = *inp;
      if (in.zombie || !in.startPending) continue;
      in.startPending = false;
      if (in.playing) {
        endSound(id, in, calls);
        push(calls, id, in, CallbackType::Restarted);
      } else {
        push(calls, id, in, CallbackType::Started);
      }
      in.playing = true;
      in.fading = false;
      in.fadeGain = 1.0f;
      // Below 0 makes render begin at the bus gain instead of sliding there from the previous
      // play's gain.
      in.gain = -1.0f;
      in.pos = 0;
      in.elapsed = 0;
      in.soundDone = false;
      in.hadSound = in.def->sound != nullptr;
      if (in.def->programmerSound) push(calls, id, in, CallbackType::CreateProgrammerSound, makeProps(in));
    }
  }

  // Decodes what createSound left Loading. The bytes are taken out under the lock and decoded
  // without it, so program calls need not wait. The shared_ptr in the work list keeps a sound
  // alive if it is released meanwhile.
  void decodePending() {
    std::vector<std::pair<std::shared_ptr<SoundData>, std::vector<std::uint8_t>>> work;
    {
      std::lock_guard lk(m);
      for (auto& [id, sd] : sounds) {
        if (sd->state != OpenState::Loading || sd->decoding) continue;
        sd->decoding = true;
        work.emplace_back(sd, std::move(sd->encoded));
        sd->encoded.clear();
      }
    }
    for (auto& [sd, bytes] : work) {
      auto pcm = std::make_shared<PcmBuffer>();
      Result r = decodeOgg(bytes, *pcm);
      std::lock_guard lk(m);
      sd->decoding = false;
      sd->error = r;
      sd->state = r == Result::Ok ? OpenState::Ready : OpenState::Error;
      if (r == Result::Ok) sd->pcm = std::move(pcm);
    }
  }

  // One forward pass is enough because parents come before children. Each bus multiplies its
  // volume, snapshot factor and VCAs by its parent's finished gain: 0.5 under a master at 0.8
  // gives 0.4. A pause passes down the same way. The caller holds m.
  void computeBusGains() {
    std::size_t nb = buses.size();
    snapshotGain.assign(nb, 1.0f);
    for (auto& [id, in] : instances) {
      if (in->zombie || !in->playing || !in->def->snapshot) continue;
      // At half intensity a factor of 0.25 acts as 1 + (0.25 - 1) * 0.5 = 0.625, and several
      // snapshots multiply. The intensity is the fade gain the previous block left, since this
      // runs before render.
      for (const auto& [path, vol] : in->def->busVolumes)
        if (const std::size_t* bi = lookup(busIndex, path)) snapshotGain[*bi] *= 1.0f + (vol - 1.0f) * in->fadeGain;
    }
    busGain.assign(nb, 1.0f);
    busHeld.assign(nb, 0);
    for (std::size_t i = 0; i < nb; ++i) {
      float g = buses[i].volume * snapshotGain[i];
      for (std::size_t v : buses[i].vcas) g *= vcas[v].volume;
      bool held = buses[i].paused;
      if (i != 0) {
        g *= busGain[buses[i].parent];
        held = held || busHeld[buses[i].parent];
      }
      busGain[i] = g;
      busHeld[i] = held ? 1 : 0;
    }
  }

  // Mixes one block of one instance and moves its clocks. With nothing to hear, as for a snapshot,
  // a loading sound or an ended one, the block passes in silence but a fade still counts down, so
  // the stop comes on time.
  void render(Instance& in, std::size_t bus, std::size_t frames) {
    const EventDef& d = *in.def;
    const PcmBuffer* src = nullptr;
    bool waiting = false;
    if (d.sound) {
      // Decoded when the instance was made; nothing here may decode.
      src = d.sound->ifDecoded();
      waiting = src == nullptr;
    } else if (in.sound) {
      // A sound that failed to decode counts as ended, so a one-shot without a length finishes
      // instead of waiting.
      if (in.sound->state == OpenState::Ready) src = in.sound->pcm.get();
      else if (in.sound->state == OpenState::Loading) waiting = true;
      else in.soundDone = true;
    }
    // Taken out here because a looped empty sound would return to frame 0 without ever advancing
    // the loop below.
    if (src != nullptr && src->frames() == 0) {
      src = nullptr;
      in.soundDone = true;
    }
    // From the gain the last block ended on to this block's, one step per frame.
    const float target = busGain[bus];
    // The first block after a start sits at the target. Later ones slide: from 1.0 to 0.5 over 480
    // frames the step is -0.5 / 480, the first frame is already one step down and the last lands
    // on 0.5.
    const float from = in.gain < 0.0f ? target : in.gain;
    const float step = (target - from) / static_cast<float>(frames);
    in.gain = target;
    std::size_t i = 0;
    while (i < frames && !(in.fading && in.fadeLeft <= 0)) {
      if (src != nullptr && !in.soundDone && !waiting && !d.snapshot) {
        // Up to the end of the block or of the sound, whichever is nearer. A looped sound of 1000
        // frames at pos 800 gives 200 frames, returns to 0 and then fills the other 280 of a
        // 480-frame block.
        std::size_t n = std::min(frames - i, src->frames() - in.pos);
        std::size_t used = mixFrames(mix.data() + 2 * i, src->samples.data() + 2 * in.pos, n,
                                     from + step * static_cast<float>(i + 1), step, in.fading,
                                     in.fadeLeft, in.fadeTotal);
        in.pos += used;
        i += used;
        if (in.pos >= src->frames()) {
          if (d.loop) in.pos = 0;
          else in.soundDone = true;
        }
      } else {
        if (in.fading) in.fadeLeft = std::max<std::int64_t>(0, in.fadeLeft - static_cast<std::int64_t>(frames - i));
        i = frames;
      }
    }
    // computeBusGains reads this for the next block, which is how a stopped snapshot lets go of
    // its buses gradually.
    if (in.fading) in.fadeGain = static_cast<float>(in.fadeLeft) / static_cast<float>(in.fadeTotal);
    // Time stands still while a sound loads, so an event's length does not run out before it can
    // be heard.
    if (!waiting) in.elapsed += frames;
  }

  // The order matters: a finished fade ends even a loop, a loop never ends by itself otherwise,
  // and a length overrides the end of the sound. It is asked once per block, so 0.125 s (6000
  // frames) in 480-frame blocks ends after 13 of them.
  bool finished(const Instance& in) const {
    if (in.fading && in.fadeLeft <= 0) return true;
    if (in.def->loop) return false;
    if (in.def->length > 0.0f)
      return static_cast<double>(in.elapsed) >= static_cast<double>(in.def->length) * kSampleRate;
    bool waiting = (in.sound && in.sound->state == OpenState::Loading) || (in.def->sound && !in.def->sound->ifDecoded());
    if (waiting) return false;
    bool hasSource = in.def->sound != nullptr || in.sound != nullptr;
    return !hasSource || in.soundDone;
  }

  // Stop requests come before rendering, so an immediate stop adds nothing to this block, while an
  // instance that ends within the block is stopped after its frames are in. The caller holds m,
  // and the calls queued here are for it to fire afterwards.
  void mixBlock(std::vector<PendingCall>& calls) {
    std::size_t frames = settings.blockFrames;
    mix.assign(frames * kChannels, 0.0f);
    computeBusGains();
    for (auto& [id, inp] : instances) {
      Instance& in = *inp;
      if (in.zombie || !in.playing) continue;
      std::size_t bus = busOf(*in.def);
      bool held = in.paused || busHeld[bus];
      if (in.stopPending) {
        // A held instance is not rendered, so its fade would not count down; it stops at once
        // instead.
        if (*in.stopPending == StopMode::Immediate || held || in.def->fadeOut <= 0.0f) {
          stopInstance(id, in, calls);
          continue;
        }
        // A second stop during a fade does not restart it. A fadeOut of 0.2 gives 9600 frames, or
        // 20 blocks of 480; the minimum of 1 is there because fadeTotal is a divisor.
        if (!in.fading) {
          in.fading = true;
          in.fadeTotal = std::max<std::int64_t>(1, std::llround(static_cast<double>(in.def->fadeOut) * kSampleRate));
          in.fadeLeft = in.fadeTotal;
        }
        in.stopPending.reset();
      }
      // Position, elapsed time and a fade under way all stay put until the hold is lifted.
      if (held) continue;
      render(in, bus, frames);
      if (finished(in)) stopInstance(id, in, calls);
    }
    framesMixed += frames;
  }

  // Runs after the stop callbacks, so that a release made in one of them takes effect in the same step.
  void destroyReleased(std::vector<PendingCall>& calls) {
    for (auto& [id, inp] : instances) {
      Instance& in = *inp;
      if (in.zombie || !in.released || in.playing || in.startPending) continue;
      push(calls, id, in, CallbackType::Destroyed);
      in.zombie = true;
    }
  }

  // The order counts. Start callbacks supply sounds that are decoded before the mix, so they can
  // be heard in the same block. Zombies are erased only after their destroyed call, so getUserData
  // still works inside it.
  void step() {
    std::lock_guard stepLock(stepMutex);
    std::vector<PendingCall> calls;
    startPending(calls);
    fire(calls);
    decodePending();
    {
      std::lock_guard lk(m);
      mixBlock(calls);
    }
    fire(calls);
    {
      std::lock_guard lk(m);
      destroyReleased(calls);
    }
    fire(calls);
    {
      std::lock_guard lk(m);
      for (auto it = instances.begin(); it != instances.end();) {
        if (it->second->zombie) it = instances.erase(it);
        else ++it;
      }
    }
    // Outside m, so a slow sink does not block handle calls; stepMutex still protects the block.
    settings.sink->write(mix);
  }

  // One step per block length, 480 / 48000 = 10 ms for 480 frames. Deadlines follow from the
  // previous deadline, not from the wake, so a late step is made up by shorter waits. threadMutex
  // is let go during the step so that the destructor can set quit meanwhile.
  void run() {
    using clock = std::chrono::steady_clock;
    auto period = std::chrono::duration_cast<clock::duration>(
        std::chrono::duration<double>(static_cast<double>(settings.blockFrames) / kSampleRate));
    auto next = clock::now();
    std::unique_lock lk(threadMutex);
    while (!quit) {
      lk.unlock();
      step();
      lk.lock();
      next += period;
      auto now = clock::now();
      if (now - next > std::chrono::milliseconds(200)) next = now;  // fell far behind: do not race to catch up
      wake.wait_until(lk, next, [this] { return quit; });
    }
  }
};

// ---- Sound ----

bool Sound::isValid() const {
  if (sys_ == nullptr) return false;
  std::lock_guard lk(sys_->m);
  return sys_->sounds.count(id_) != 0;
}

// Only the table's entry goes, so the handle is dead at once and a second release answers
// ErrInvalidHandle.
Result Sound::release() {
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  std::lock_guard lk(sys_->m);
  return sys_->sounds.erase(id_) ? Result::Ok : Result::ErrInvalidHandle;
}

Result Sound::getOpenState(OpenState* state, Result* error) const {
  if (state == nullptr) return Result::ErrInvalidParam;
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  std::lock_guard lk(sys_->m);
  auto it = sys_->sounds.find(id_);
  if (it == sys_->sounds.end()) return Result::ErrInvalidHandle;
  *state = it->second->state;
  if (error) *error = it->second->error;
  return Result::Ok;
}

Result Sound::getLength(unsigned* milliseconds) const {
  if (milliseconds == nullptr) return Result::ErrInvalidParam;
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  std::lock_guard lk(sys_->m);
  auto it = sys_->sounds.find(id_);
  if (it == sys_->sounds.end()) return Result::ErrInvalidHandle;
  const SoundData& sd = *it->second;
  // pcm is null until the sound is Ready, so the other states must return first. 72000 frames give
  // 1500 ms.
  if (sd.state == OpenState::Loading) return Result::ErrNotReady;
  if (sd.state == OpenState::Error) return sd.error;
  *milliseconds = static_cast<unsigned>(sd.pcm->frames() * 1000 / kSampleRate);
  return Result::Ok;
}

// ---- EventDescription ----

Result EventDescription::createInstance(EventInstance* out) const {
  if (out == nullptr) return Result::ErrInvalidParam;
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  // Before the lock, because a first decode can be long and would hold up the mixer.
  sys_->prepareSound(index_);
  std::lock_guard lk(sys_->m);
  *out = EventInstance(sys_, sys_->newInstance(index_));
  return Result::Ok;
}

Result EventDescription::getPath(std::string* out) const {
  if (out == nullptr) return Result::ErrInvalidParam;
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  *out = sys_->project.events[index_].path;
  return Result::Ok;
}

Result EventDescription::isOneshot(bool* out) const {
  if (out == nullptr) return Result::ErrInvalidParam;
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  *out = !sys_->project.events[index_].loop;
  return Result::Ok;
}

Result EventDescription::isSnapshot(bool* out) const {
  if (out == nullptr) return Result::ErrInvalidParam;
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  *out = sys_->project.events[index_].snapshot;
  return Result::Ok;
}

Result EventDescription::hasProgrammerSound(bool* out) const {
  if (out == nullptr) return Result::ErrInvalidParam;
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  *out = sys_->project.events[index_].programmerSound;
  return Result::Ok;
}

Result EventDescription::getLength(int* milliseconds) const {
  if (milliseconds == nullptr) return Result::ErrInvalidParam;
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  const EventDef& d = sys_->project.events[index_];
  // A loop answers -1. With no length given, the event's own sound is asked, which decodes it here
  // on first use; an event with neither answers 0, even if the program supplies its sound.
  if (d.loop) *milliseconds = -1;
  else if (d.length > 0.0f) *milliseconds = static_cast<int>(std::lround(d.length * 1000.0f));
  else if (d.sound) *milliseconds = static_cast<int>(d.sound->decoded().frames() * 1000 / kSampleRate);
  else *milliseconds = 0;
  return Result::Ok;
}

Result EventDescription::getInstanceCount(int* out) const {
  if (out == nullptr) return Result::ErrInvalidParam;
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  std::lock_guard lk(sys_->m);
  int n = 0;
  for (auto& [id, in] : sys_->instances) n += (!in->zombie && in->event == index_) ? 1 : 0;
  *out = n;
  return Result::Ok;
}

// ---- EventInstance ----

#define WITH_INSTANCE(CONST)                            \
  if (sys_ == nullptr) return Result::ErrInvalidHandle; \
  std::lock_guard lk(sys_->m);                          \
  CONST Instance* in = sys_->find(id_);                 \
  if (in == nullptr) return Result::ErrInvalidHandle

bool EventInstance::isValid() const {
  if (sys_ == nullptr) return false;
  std::lock_guard lk(sys_->m);
  return sys_->find(id_) != nullptr;
}

Result EventInstance::start() {
  WITH_INSTANCE();
  // Only a request, carried out by the next step. It withdraws a stop not yet acted on, so of a
  // stop and a start made between steps the later one wins.
  in->startPending = true;
  in->stopPending.reset();
  return Result::Ok;
}

Result EventInstance::stop(StopMode mode) {
  WITH_INSTANCE();
  // Stopping an idle instance is no error. A start still pending is not cancelled: the step starts
  // the instance, queues its Started call and then acts on the stop.
  if (!in->playing && !in->startPending) return Result::Ok;
  // An immediate stop already asked for is not softened by a later one with fade-out.
  if (!(in->stopPending && *in->stopPending == StopMode::Immediate)) in->stopPending = mode;
  return Result::Ok;
}

Result EventInstance::setPaused(bool paused) {
  WITH_INSTANCE();
  in->paused = paused;
  return Result::Ok;
}

Result EventInstance::getPaused(bool* out) const {
  if (out == nullptr) return Result::ErrInvalidParam;
  WITH_INSTANCE(const);
  *out = in->paused;
  return Result::Ok;
}

Result EventInstance::release() {
  WITH_INSTANCE();
  // The instance plays on, and its handle stays valid, until a step finds it stopped with no start
  // pending.
  in->released = true;
  return Result::Ok;
}

Result EventInstance::getPlaybackState(PlaybackState* out) const {
  if (out == nullptr) return Result::ErrInvalidParam;
  WITH_INSTANCE(const);
  // A pending start comes first, so a restart reads as Starting. stopPending is cleared when a
  // fade begins, so fading must be tested as well.
  if (in->startPending) *out = PlaybackState::Starting;
  else if (in->playing && (in->stopPending || in->fading)) *out = PlaybackState::Stopping;
  else if (in->playing) *out = PlaybackState::Playing;
  else *out = PlaybackState::Stopped;
  return Result::Ok;
}

Result EventInstance::setUserData(void* data) {
  WITH_INSTANCE();
  in->userData = data;
  return Result::Ok;
}

Result EventInstance::getUserData(void** out) const {
  if (out == nullptr) return Result::ErrInvalidParam;
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  std::lock_guard lk(sys_->m);
  // Readable during the "destroyed" call too: that is where the program frees what it attached.
  auto it = sys_->instances.find(id_);
  if (it == sys_->instances.end()) return Result::ErrInvalidHandle;
  *out = it->second->userData;
  return Result::Ok;
}

Result EventInstance::setCallback(EventCallback callback, CallbackMask mask) {
  WITH_INSTANCE();
  in->callback = std::move(callback);
  in->mask = mask;
  return Result::Ok;
}

Result EventInstance::setParameterByName(std::string_view name, float value) {
  WITH_INSTANCE();
  const auto& names = in->def->parameters;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] != name) continue;
    const ParamState& p = sys_->params[*lookup(sys_->paramIndex, name)];
    if (p.def.global) return Result::ErrInvalidParam;  // set on the system, not on an instance
    in->params[i] = std::clamp(value, p.def.min, p.def.max);
    return Result::Ok;
  }
  return Result::ErrParameterNotFound;
}

Result EventInstance::getParameterByName(std::string_view name, float* value) const {
  if (value == nullptr) return Result::ErrInvalidParam;
  WITH_INSTANCE(const);
  const auto& names = in->def->parameters;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] != name) continue;
    // A global parameter answers the system's value, so it can be read through an instance though
    // not set there.
    const ParamState& p = sys_->params[*lookup(sys_->paramIndex, name)];
    *value = p.def.global ? p.value : in->params[i];
    return Result::Ok;
  }
  return Result::ErrParameterNotFound;
}

Result EventInstance::getDescription(EventDescription* out) const {
  if (out == nullptr) return Result::ErrInvalidParam;
  WITH_INSTANCE(const);
  *out = EventDescription(sys_, in->event);
  return Result::Ok;
}

Result EventInstance::getTimelinePosition(int* milliseconds) const {
  if (milliseconds == nullptr) return Result::ErrInvalidParam;
  WITH_INSTANCE(const);
  *milliseconds = static_cast<int>(in->elapsed * 1000 / kSampleRate);
  return Result::Ok;
}

#undef WITH_INSTANCE

// ---- Bus and VCA ----

Result Bus::setPaused(bool paused) {
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  std::lock_guard lk(sys_->m);
  sys_->buses[index_].paused = paused;
  return Result::Ok;
}

Result Bus::getPaused(bool* out) const {
  if (out == nullptr) return Result::ErrInvalidParam;
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  std::lock_guard lk(sys_->m);
  *out = sys_->buses[index_].paused;
  return Result::Ok;
}

Result Bus::setVolume(float volume) {
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  // Written this way round so that NaN, which fails every comparison, is refused too. Volumes
  // above 1 are accepted and amplify.
  if (!(volume >= 0.0f)) return Result::ErrInvalidParam;
  std::lock_guard lk(sys_->m);
  sys_->buses[index_].volume = volume;
  return Result::Ok;
}

Result Bus::getVolume(float* out) const {
  if (out == nullptr) return Result::ErrInvalidParam;
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  std::lock_guard lk(sys_->m);
  *out = sys_->buses[index_].volume;
  return Result::Ok;
}

Result Bus::getPath(std::string* out) const {
  if (out == nullptr) return Result::ErrInvalidParam;
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  *out = sys_->buses[index_].path;
  return Result::Ok;
}

Result Vca::setVolume(float volume) {
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  if (!(volume >= 0.0f)) return Result::ErrInvalidParam;
  std::lock_guard lk(sys_->m);
  sys_->vcas[index_].volume = volume;
  return Result::Ok;
}

Result Vca::getVolume(float* out) const {
  if (out == nullptr) return Result::ErrInvalidParam;
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  std::lock_guard lk(sys_->m);
  *out = sys_->vcas[index_].volume;
  return Result::Ok;
}

Result Vca::getPath(std::string* out) const {
  if (out == nullptr) return Result::ErrInvalidParam;
  if (sys_ == nullptr) return Result::ErrInvalidHandle;
  *out = sys_->vcas[index_].path;
  return Result::Ok;
}

// ---- System ----

System::System(Project project, Settings settings)
    : impl_(std::make_unique<SystemImpl>(std::move(project), std::move(settings))) {}

// Defined here because unique_ptr needs SystemImpl complete to destroy it. That destructor joins
// the thread, makes the last callbacks and closes the sink.
System::~System() = default;

Result System::getEvent(std::string_view path, EventDescription* out) {
  if (out == nullptr) return Result::ErrInvalidParam;
  const std::size_t* i = lookup(impl_->eventIndex, path);
  if (i == nullptr) return Result::ErrEventNotFound;
  *out = EventDescription(impl_.get(), *i);
  return Result::Ok;
}

Result System::getBus(std::string_view path, Bus* out) {
  if (out == nullptr) return Result::ErrInvalidParam;
  const std::size_t* i = lookup(impl_->busIndex, path);
  if (i == nullptr) return Result::ErrBusNotFound;
  *out = Bus(impl_.get(), *i);
  return Result::Ok;
}

Result System::getVCA(std::string_view path, Vca* out) {
  if (out == nullptr) return Result::ErrInvalidParam;
  const std::size_t* i = lookup(impl_->vcaIndex, path);
  if (i == nullptr) return Result::ErrVcaNotFound;
  *out = Vca(impl_.get(), *i);
  return Result::Ok;
}

Result System::setParameterByName(std::string_view name, float value) {
  const std::size_t* i = lookup(impl_->paramIndex, name);
  if (i == nullptr || !impl_->params[*i].def.global) return Result::ErrParameterNotFound;
  // std::clamp would let NaN through, since it compares false with both limits.
  if (std::isnan(value)) return Result::ErrInvalidParam;
  std::lock_guard lk(impl_->m);
  ParamState& p = impl_->params[*i];
  p.value = std::clamp(value, p.def.min, p.def.max);
  return Result::Ok;
}

Result System::getParameterByName(std::string_view name, float* value, float* finalValue) const {
  const std::size_t* i = lookup(impl_->paramIndex, name);
  if (i == nullptr || !impl_->params[*i].def.global) return Result::ErrParameterNotFound;
  std::lock_guard lk(impl_->m);
  if (value) *value = impl_->params[*i].value;
  if (finalValue) *finalValue = impl_->params[*i].value;
  return Result::Ok;
}

Result System::playOneShot(std::string_view path, Vector3 position) {
  const std::size_t* i = lookup(impl_->eventIndex, path);
  if (i == nullptr) return Result::ErrEventNotFound;
  impl_->prepareSound(*i);
  std::lock_guard lk(impl_->m);
  Instance& in = *impl_->instances[impl_->newInstance(*i)];
  // No handle is given out, so the instance is released from the start and destroyed by the step
  // that finds it stopped. The position goes only into the log and does not affect the mix.
  in.startPending = true;
  in.released = true;
  if (impl_->settings.keepLogs) impl_->oneShots.push_back({std::string(path), position});
  return Result::Ok;
}

Result System::update() {
  // Every call already reaches the shared state under its lock; the thread paces itself.
  return Result::Ok;
}

Result System::createSound(const char* nameOrData, SoundMode mode, const CreateSoundExInfo* exinfo, Sound* out) {
  if (out == nullptr || nameOrData == nullptr) return Result::ErrInvalidParam;
  *out = Sound();
  // The output was emptied first, so a failure from here on leaves an empty handle, not an old
  // one.
  if (exinfo != nullptr && exinfo->cbsize != sizeof(CreateSoundExInfo)) return Result::ErrInvalidParam;
  std::vector<std::uint8_t> bytes;
  if (hasFlag(mode, SoundMode::OpenMemory)) {
    // The data carries no length of its own, so exinfo must give it. The bytes are copied, and the
    // caller's buffer is not needed after the call.
    if (exinfo == nullptr || exinfo->length == 0) return Result::ErrInvalidParam;
    const auto* p = reinterpret_cast<const std::uint8_t*>(nameOrData);
    bytes.assign(p, p + exinfo->length);
  } else {
    // A folder or an unreadable file where the sound should be is as good as none.
    FileContents file = File::Read(nameOrData);
    if (!file.ok()) return Result::ErrFileNotFound;
    bytes = std::move(file.bytes);
  }
  // Both modes check the data here, so a wrong format is reported at once even when the decode
  // waits.
  Result r = checkOgg(bytes);
  if (r != Result::Ok) return r;
  auto sd = std::make_shared<SoundData>();
  if (hasFlag(mode, SoundMode::NonBlocking)) {
    // The state stays Loading until a step's decodePending takes the bytes.
    sd->encoded = std::move(bytes);
  } else {
    auto pcm = std::make_shared<PcmBuffer>();
    r = decodeOgg(bytes, *pcm);
    if (r != Result::Ok) return r;
    sd->pcm = std::move(pcm);
    sd->state = OpenState::Ready;
  }
  std::lock_guard lk(impl_->m);
  std::uint64_t id = impl_->nextId++;
  impl_->sounds.emplace(id, std::move(sd));
  *out = Sound(impl_.get(), id);
  return Result::Ok;
}

Result System::pump() {
  if (impl_->settings.mode != Mode::Manual) return Result::ErrInvalidParam;
  impl_->step();
  return Result::Ok;
}

Result System::pumpSeconds(double seconds) {
  if (impl_->settings.mode != Mode::Manual) return Result::ErrInvalidParam;
  if (!(seconds >= 0.0)) return Result::ErrInvalidParam;
  // The part of a block left over is carried to the next call, so a frame-driven caller never drifts.
  double& debt = impl_->pumpDebtFrames;
  debt += seconds * kSampleRate;
  const double block = impl_->settings.blockFrames;
  // At 60 calls a second each adds 800 frames; with 480-frame blocks three calls run 1, 2 and 2
  // steps, leaving 320, 160 and 0. The tolerance accepts a block that rounding left a hair short,
  // and the debt may then dip just below 0.
  while (debt >= block - 1e-3) {
    impl_->step();
    debt -= block;
  }
  return Result::Ok;
}

Mode System::mode() const { return impl_->settings.mode; }
unsigned System::blockFrames() const { return impl_->settings.blockFrames; }

std::uint64_t System::framesMixed() const {
  std::lock_guard lk(impl_->m);
  return impl_->framesMixed;
}

std::vector<InstanceInfo> System::liveInstances() const {
  std::lock_guard lk(impl_->m);
  std::vector<InstanceInfo> out;
  // Ids only rise and the map is sorted by them, so the list comes out in creation order.
  for (auto& [id, in] : impl_->instances) {
    if (in->zombie) continue;
    InstanceInfo info;
    info.id = id;
    info.path = in->def->path;
    info.paused = in->paused;
    info.released = in->released;
    if (in->startPending) info.state = PlaybackState::Starting;
    else if (in->playing && (in->stopPending || in->fading)) info.state = PlaybackState::Stopping;
    else if (in->playing) info.state = PlaybackState::Playing;
    out.push_back(std::move(info));
  }
  return out;
}

std::vector<OneShotRecord> System::oneShots() const {
  std::lock_guard lk(impl_->m);
  return impl_->oneShots;
}

std::vector<CallbackRecord> System::callbacks() const {
  std::lock_guard lk(impl_->m);
  return impl_->callbackLog;
}

std::size_t System::liveSoundCount() const {
  std::lock_guard lk(impl_->m);
  // A sound released while an instance still plays it is no longer counted.
  return impl_->sounds.size();
}

}  // namespace engine::audio
