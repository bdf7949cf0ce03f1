// The demo played through as a player plays it, from the key files of content/playthroughs: each
// starts the program on a fresh data folder (logos, sync, loading, the menu's boot, a new screenplay,
// the opening) and plays the last day, the crash and its memory, the day again, the bedroom and the
// final choice to one of the three endings, its typed text and the end credits; in English and in
// French (chosen in the menu's settings). One is played in two starts of the program: the first
// quits in the bedroom, the second continues the screenplay through the writer's page.
// Each asserts what the player saw in order, the scenes, the keys won and the slot written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "program_run.hpp"
#include "game/core/checkpoint.hpp"
#include "game/core/demo_screenplay.hpp"
#include "game/core/enums.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/platform/virtual_file_system.hpp"

namespace {

namespace fs = std::filesystem;

using namespace app_test;

// Error lines no playthrough should show, but for those the game logs by design (a first start has
// no options file yet; the bedroom's car key checks every other item "Here : all validate !!!").
std::vector<std::string> UnexpectedErrors(const std::string& log) {
    return app_test::UnexpectedErrors(log, {"Error: Optionfile not found ", "Error: Here : all validate !!!"});
}

// What the player reads, in one language.
struct Language {
    std::vector<std::string> menu;  // from the desktop to the opening's caption
    std::vector<std::string> day, dayAgain, crash, bedroom, yourFault, question;
    std::vector<std::string> endings[3];  // refuse, agree, hope: the door's thought to the credits
    std::vector<std::string> pause;       // the pause menu over the final choice, and back
    std::vector<std::string> resume;      // a second start continuing the screenplay
};

// The thoughts and choices of the day, whose second pass reads the same.
std::vector<std::string> Day(const std::string& window, const std::string& rain, const std::string& question,
                             const std::string& remembered, const std::string& trusts, const std::string& doorAgain,
                             const std::string& trustMe, const std::string& callOrWait, const std::string& notYet,
                             const std::string& care, const std::string& tonight, const std::vector<std::string>& choices) {
    return {"> Window", window, rain, question, remembered, trusts, doorAgain, "> TrustMe", trustMe, callOrWait, notYet,
            "> Care", care, tonight, "] " + choices[0], "] " + choices[1], "] " + choices[2], "> " + choices[1]};
}

std::vector<std::string> Cat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A memory's first line, and its door: the door's title and its thought.
struct MemoryLines {
    std::vector<std::string> bird, birdDoor, pictures, picturesDoor;
};
MemoryLines Memories(const std::string& bird, const std::string& birdTitle, const std::vector<std::string>& birdThought,
                     const std::string& pictures, const std::string& picturesTitle, const std::string& picturesThought) {
    MemoryLines m;
    m.bird = {"== Memory_Bird ==", bird};
    m.birdDoor = Cat({{"> Bird", birdTitle}, birdThought});
    m.pictures = {"== Memory_Hurtbody ==", pictures};
    m.picturesDoor = {"> Picture", picturesTitle, picturesThought};
    return m;
}

Language English() {
    Language l;
    const MemoryLines m = Memories("A bird on the fence, the morning we left.", "The bird",
                                   {"You said it was waiting for us.", "Maybe it was."},
                                   "One picture, then the next, then the next.", "The pictures",
                                   "Nothing moves between the pictures.");
    l.menu = {"> Bin", "Bin", "> Close", "> Screenplayer", "Welcome back. Your screenplays are waiting.", "> New screenplay",
              "Name your screenplay", "> Create", "== Opening ==", "Tap to start"};
    const auto day = Day("The window", "Rain again, on the window.", "Do I remember or forget?",
                         "I remember why I should call.", "She trusts me, still.", "Junon : That door again.", "Trust me",
                         "Do I call her or wait?", "Not yet.", "The same white door, the same care.",
                         "Doctor : Will you call her tonight?", {"Yes", "Maybe, if I remember why", "No"});
    const std::vector<std::string> end = {"Junon : I remember why I should.", "Doctor : We will talk again tomorrow.",
                                          "Junon : I remember now.", "Junon : Tomorrow, then."};
    l.day = Cat({{"== Tusquel-redoProto ==", "Doctor : Good morning, Junon.", "Junon : Is it morning already?",
                  "Doctor : Listen to me, just this once."},
                 day, end, {"Junon : Something is missing. Something before the rain."}});
    l.crash = Cat({{"== HubMemories-CrashScene ==", "Junon : The road, the rain on the windscreen.", "Junon : Then the lights.",
                    "> PeppermintBox"},
                   m.bird, {"It never flew away while we watched."}, m.birdDoor});
    l.dayAgain = Cat({{"== Tusquel-redoProto =="}, day, end, {"Junon : The bird on the fence. I remember it now."}});
    l.bedroom = Cat({{"== HubMemories-Bedroom ==", "Marie : You are awake. Good.", "Marie : Look around you. Start with the cross.",
                      "> Crucifix"},
                     m.pictures, {"The flash stays on your face."}, m.picturesDoor, {"Marie : Now the rest of it. All of it."}});
    l.yourFault = Cat({{"> Book"}, m.bird, m.birdDoor, {"> Brush"}, m.pictures, m.picturesDoor, {"> Crucifix"}, m.pictures,
                       m.picturesDoor, {"> Key"}, m.bird, m.birdDoor, {"Marie : And the key. You know which one."}});
    l.question = {"Marie : So. What will you do?"};
    const std::vector<std::string> credits = {"Script validated", "> Close", "Thank you for playing.",
                                              "(the end of the demo; q quits)", "This story deals with grief, illness and death.",
                                              "Quit the game? y = yes, any other key = no"};
    const char* doors[3][5] = {
        {"Refuse", "I could say no.", "Junon : No. Not like this.", "Junon refuses. The room stays dark."},
        {"Agree", "I could say yes.", "Junon : Yes. Let us go.", "Junon agrees. Marie opens the curtains."},
        {"Hope", "I could still hope.", "Junon : Maybe tomorrow will be kinder.", "Junon hopes. Morning comes anyway."}};
    for (int i = 0; i < 3; ++i)
        l.endings[i] = Cat({{std::string("> ") + doors[i][0], doors[i][1], std::string("] ") + doors[i][0],
                             std::string("> ") + doors[i][0], doors[i][2], doors[i][3],
                             "Validate the screenplay \"Mirevand 01\"?", "> Confirm"},
                            credits});
    l.pause = {"] Resume writing", "> Resume writing", "Marie : So. What will you do?"};
    l.resume = {"== Menu ==", "> Screenplayer", "Welcome back. Your screenplays are waiting.", "] Resume writing",
                "> Resume writing", "== HubMemories-Bedroom =="};
    return l;
}

Language French() {
    Language l;
    const MemoryLines m = Memories("Un oiseau sur la clôture, le matin de notre départ.", "L'oiseau",
                                   {"Tu disais qu'il nous attendait.", "C'était peut-être vrai."},
                                   "Une photo, puis la suivante, puis la suivante.", "Les photos",
                                   "Rien ne bouge entre les photos.");
    l.menu = {"> Settings", "Settings", "> English", "] Français", "> Français", "Réglages", "Langue", "> Fermer",
              "> Scénariste", "Bon retour. Vos scénarios vous attendent.", "> Nouveau scénario", "Nommez votre scénario",
              "> Créer", "L'hôpital, tôt le matin.", "== Opening ==", "Touchez pour commencer"};
    const auto day = Day("La fenêtre", "Encore la pluie, sur la fenêtre.", "Est-ce que je me souviens ou j'oublie ?",
                         "Je me souviens pourquoi je devrais appeler.", "Elle me fait confiance, encore.",
                         "Junon : Encore cette porte.", "Fais-moi confiance", "Est-ce que je l'appelle ou j'attends ?",
                         "Pas encore.", "La même porte blanche, les mêmes soins.", "Docteure : Tu l'appelleras ce soir ?",
                         {"Oui", "Peut-être, si je me souviens pourquoi", "Non"});
    const std::vector<std::string> end = {"Junon : Je me souviens pourquoi je dois le faire.", "Docteure : On en reparlera demain.",
                                          "Junon : Je me souviens, maintenant.", "Junon : À demain, alors."};
    l.day = Cat({{"== Tusquel-redoProto ==", "Docteure : Bonjour, Junon.", "Junon : Déjà le matin ?",
                  "Docteure : Écoute-moi, rien qu'une fois."},
                 day, end, {"Junon : Il manque quelque chose. Quelque chose avant la pluie."}});
    l.crash = Cat({{"== HubMemories-CrashScene ==", "Junon : La route, la pluie sur le pare-brise.", "Junon : Puis les phares.",
                    "> PeppermintBox"},
                   m.bird, {"Il ne s'est jamais envolé tant qu'on le regardait."}, m.birdDoor});
    l.dayAgain = Cat({{"== Tusquel-redoProto =="}, day, end, {"Junon : L'oiseau sur la clôture. Je m'en souviens, maintenant."}});
    l.bedroom = Cat({{"== HubMemories-Bedroom ==", "Marie : Tu es réveillée. Tant mieux.",
                      "Marie : Regarde autour de toi. Commence par la croix.", "> Crucifix"},
                     m.pictures, {"Le flash reste sur ton visage."}, m.picturesDoor, {"Marie : Maintenant, tout le reste."}});
    l.yourFault = Cat({{"> Book"}, m.bird, m.birdDoor, {"> Brush"}, m.pictures, m.picturesDoor, {"> Crucifix"}, m.pictures,
                       m.picturesDoor, {"> Key"}, m.bird, m.birdDoor, {"Marie : Et la clé. Tu sais laquelle."}});
    l.question = {"Marie : Alors. Que vas-tu faire ?"};
    const std::vector<std::string> credits = {"Scénario validé", "> Fermer", "Merci d'avoir joué.",
                                              "(the end of the demo; q quits)",
                                              "Cette histoire aborde le deuil, la maladie et la mort.",
                                              "Quit the game? y = yes, any other key = no"};
    // The doors of the final choice go by their target's name; their titles and thoughts are French.
    const char* doors[3][5] = {
        {"Refuse", "Je pourrais dire non.", "Refuser", "Junon : Non. Pas comme ça.", "Junon refuse. La chambre reste sombre."},
        {"Agree", "Je pourrais dire oui.", "Accepter", "Junon : Oui. Allons-y.", "Junon accepte. Marie ouvre les rideaux."},
        {"Hope", "Je pourrais encore espérer.", "Espérer", "Junon : Demain sera peut-être plus doux.",
         "Junon espère. Le matin vient quand même."}};
    for (int i = 0; i < 3; ++i)
        l.endings[i] = Cat({{std::string("> ") + doors[i][0], doors[i][1], std::string("] ") + doors[i][2],
                             std::string("> ") + doors[i][2], doors[i][3], doors[i][4],
                             "Valider le scénario \"Mirevand 01\" ?", "> Confirmer"},
                            credits});
    return l;
}

// The slot of the demo's screenplay as a start of the program left it in the data folder.
struct Slot {
    std::string checkpoint;
    std::vector<std::string> keys;  // the keys held, by name
    bool endingSeen = false;
};
std::string ReadSlot(const fs::path& data, Slot& slot) {
    engine::LogCapture quiet;
    const std::string image = ReadFile(data / "LocalSave.sav");
    if (image.empty()) return "no save image";
    try {
        Durvik::Porting::VirtualFileSystem::Deserialize(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(image.data()), image.size()));
    } catch (const std::exception& e) {
        return std::string("the save image cannot be read: ") + e.what();
    }
    const auto save = StreamSaveAndLoad::LoadSaveFile(DemoScreenplay::kSlot);
    if (!save) return "no slot " + std::to_string(DemoScreenplay::kSlot);
    slot.checkpoint = save->_lastCheckpoint ? save->_lastCheckpoint->id : "";
    for (std::int32_t bit = 1; bit > 0; bit <<= 1)
        if ((save->_keyMemories & bit) != 0)
            slot.keys.push_back(FlagUtils<KeyThough>::stringFromEnumValue(static_cast<KeyThough>(bit)));
    slot.endingSeen = save->_gameEndingSeen;
    return {};
}

// The window's thought gives TRUST_ME's key, the doctor's visit CARE's, the crash's memory
// ALL_OR_NOTHING's.
const std::vector<std::string> kKeysWon = {"ALL_OR_NOTHING", "TRUST_ME", "CARE"};

enum class Ending { refuse = 0, agree = 1, hope = 2 };

struct Playthrough {
    const char* name;     // content/playthroughs/<name>.keys, or <name>_1.keys and <name>_2.keys
    bool french;
    Ending ending;
    bool split;           // two starts, the first quitting in the bedroom
    bool pause;           // the pause menu over the final choice
    int frames;           // a bound; each run quits by itself long before
};

const Playthrough kPlaythroughs[] = {
    {"en_refuse", false, Ending::refuse, false, true, 21000},
    {"en_agree", false, Ending::agree, true, false, 14000},
    {"en_hope", false, Ending::hope, false, false, 21000},
    {"fr_refuse", true, Ending::refuse, false, false, 21000},
    {"fr_agree", true, Ending::agree, false, false, 21000},
    {"fr_hope", true, Ending::hope, false, false, 21000},
};

void PrintTo(const Playthrough& p, std::ostream* os) { *os << p.name; }

class Playthroughs : public testing::TestWithParam<Playthrough> {};

struct Started {
    std::string out, log;
    int status = -1;
};
Started Play(const fs::path& data, const fs::path& keys, int frames, const fs::path& dir, const std::string& tag) {
    const fs::path out = dir / ("out" + tag + ".txt"), err = dir / ("err" + tag + ".txt");
    Started r;
    r.status = RunProgram("--lines --dt 0.02 --seed 1 --frames " + std::to_string(frames) + " --data-dir '" + data.string() +
                              "' --keys '" + keys.string() + "'",
                          out, err);
    r.out = ReadFile(out);
    r.log = ReadFile(err);
    return r;
}

// The checkpoints reached, in order, from the log.
std::vector<std::string> Checkpoints(const std::string& log) {
    std::vector<std::string> out;
    std::istringstream lines(log);
    const std::string mark = "Reach checkpoint named : ";
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(mark, 0) == 0) out.push_back(line.substr(mark.size(), line.find(',') - mark.size()));
    return out;
}

TEST_P(Playthroughs, PlaysTheDemoToItsEndingAndCredits) {
    const Playthrough& p = GetParam();
    const fs::path dir = TempDir(std::string("playthrough_") + p.name);
    const fs::path data = dir / "data";
    const fs::path files = PLAYTHROUGHS_DIR;
    const Language l = p.french ? French() : English();
    const auto& ending = l.endings[static_cast<int>(p.ending)];
    const std::vector<std::string> start = {"== PlatformStart ==", "== Logos ==", "== Sync ==", "== Loading ==", "== Menu ==",
                                            "JUNON OS"};
    const std::vector<std::string> dayToBedroom = Cat({start, l.menu, l.day, l.crash, l.dayAgain, l.bedroom});
    const std::vector<std::string> checkpointsToBedroom = {"Checkpoint_Intro_001", "Checkpoint_Doctor_001", "Checkpoint_Doctor_001",
                                                           "Checkpoint_Marie_001", "Checkpoint_Marie_003"};
    const std::vector<std::string> checkpointsToEnd = {"Checkpoint_Marie_005", "Checkpoint_Marie_006"};

    Started last;
    if (!p.split) {
        last = Play(data, files / (std::string(p.name) + ".keys"), p.frames, dir, "");
        EXPECT_EQ(MissingInOrder(last.out, Cat({dayToBedroom, l.yourFault, l.question, p.pause ? l.pause : std::vector<std::string>{},
                                                ending})),
                  "")
            << last.out;
        EXPECT_EQ(Checkpoints(last.log), Cat({checkpointsToBedroom, checkpointsToEnd})) << last.log;
    } else {
        // The first start quits in the bedroom, its second stage written to the slot.
        const Started first = Play(data, files / (std::string(p.name) + "_1.keys"), p.frames, dir, "1");
        ASSERT_TRUE(WIFEXITED(first.status));
        EXPECT_EQ(WEXITSTATUS(first.status), 0);
        EXPECT_EQ(MissingInOrder(first.out, Cat({dayToBedroom, {"Quit the game? y = yes, any other key = no"}})), "") << first.out;
        EXPECT_EQ(first.out.find("== Memory_Bird ==", first.out.find("== HubMemories-Bedroom ==")), std::string::npos)
            << "the first start stops before the bedroom's next stage\n"
            << first.out;
        EXPECT_EQ(Checkpoints(first.log), checkpointsToBedroom) << first.log;
        EXPECT_NE(first.log.find("Stopped after"), std::string::npos);
        EXPECT_EQ(UnexpectedErrors(first.log), std::vector<std::string>{}) << first.log;
        Slot slot;
        ASSERT_EQ(ReadSlot(data, slot), "");
        EXPECT_EQ(slot.checkpoint, "Checkpoint_Marie_003");
        EXPECT_EQ(slot.keys, kKeysWon);
        EXPECT_FALSE(slot.endingSeen);

        // The second goes on from there through the writer's page.
        last = Play(data, files / (std::string(p.name) + "_2.keys"), p.frames, dir, "2");
        EXPECT_EQ(MissingInOrder(last.out, Cat({l.resume, l.yourFault, l.question, ending})), "") << last.out;
        EXPECT_EQ(last.out.find("== Opening =="), std::string::npos) << last.out;
        EXPECT_EQ(last.out.find("== Tusquel-redoProto =="), std::string::npos) << last.out;
        EXPECT_NE(last.log.find("Load scene from point :Bedroom"), std::string::npos) << last.log;
        EXPECT_EQ(Checkpoints(last.log), checkpointsToEnd) << last.log;
    }
    ASSERT_TRUE(WIFEXITED(last.status));
    EXPECT_EQ(WEXITSTATUS(last.status), 0);
    EXPECT_NE(last.log.find("Stopped after"), std::string::npos) << "quit by its own keys, within the frames";
    EXPECT_EQ(UnexpectedErrors(last.log), std::vector<std::string>{}) << last.log;
    // The ending picked, as the credits count it (a first pick is a positive one).
    const char* achievements[] = {"Unlock achiev ACH_Refuse", "Unlock achiev ACH_Agree", "Unlock achiev ACH_Hope"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(last.log.find(achievements[i]) != std::string::npos, i == static_cast<int>(p.ending)) << achievements[i];
    EXPECT_NE(last.log.find("Unlock achiev ACH_Adaptation"), std::string::npos);

    // The slot: the last checkpoint, the keys won in the crash's memory and the bedroom's.
    Slot slot;
    ASSERT_EQ(ReadSlot(data, slot), "");
    EXPECT_EQ(slot.checkpoint, "Checkpoint_Marie_006");
    EXPECT_EQ(slot.keys, kKeysWon);
    EXPECT_TRUE(slot.endingSeen);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Demo, Playthroughs, testing::ValuesIn(kPlaythroughs),
                         [](const testing::TestParamInfo<Playthrough>& i) { return std::string(i.param.name); });

}  // namespace
