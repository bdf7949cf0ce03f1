// Scenes and templates read from files: every kind of field, references, templates, loads through
// the scene manager, and bad data refused whole.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_file.hpp"
#include "tests/engine/core/scene_file_fixture.hpp"

namespace sft {

// One list shared by the probes of whichever test is running. It lives in a function-local static
// and so outlasts a test, which is why SetUp empties it and why tests that run several loads clear
// it between them.
std::vector<std::string>& Events() {
    static std::vector<std::string> e;
    return e;
}

enum class Mood { Calm, Angry };
// The values are separate bits, so names can be combined: "A, C" reads as 1 | 4 = 5, a value that
// has no enumerator of its own.
enum class Keys { None = 0, A = 1, B = 2, C = 4 };
struct NameEntry {
    int value;
    std::string_view name;
};

// A plain struct that is no component. It declares its fields the same way as one, which lets it
// be read as a nested JSON object, alone or as a list element, with a reference inside.
struct Item {
    std::string id;
    int count = 0;
    engine::Ref<engine::Entity> target;
    static void DeclareFields(engine::FieldList<Item>& f) { f("id", &Item::id)("count", &Item::count)("target", &Item::target); }
};

// Says what happens to it, and whether its references were set by then.
class Probe : public engine::Component {
public:
    std::string label;
    engine::Ref<Probe> other;
    engine::Ref<engine::Entity> object;
    std::vector<engine::Ref<Probe>> others;
    // The strings are the keys used in the scene file, and the member pointers carry the types to
    // read. Copies of an object also find the references to remap through this declaration, so a
    // reference left out here would not be redirected.
    static void DeclareFields(engine::FieldList<Probe>& f) {
        f("label", &Probe::label)("other", &Probe::other)("object", &Probe::object)("others", &Probe::others);
    }
    // The label tells apart probes on objects of equal name. An object "Door" whose probe is
    // labelled "door" gives "Door(door)", and an unlabelled one gives just "Door".
    std::string Who() const { return entity()->name() + (label.empty() ? "" : "(" + label + ")"); }
    void OnCreate() override {
        // Following `other` to its object's name inside OnCreate proves two things at once: the
        // reference is already set, and the object it points at already exists, even when it
        // stands later in the file.
        Events().push_back("OnCreate " + Who() + (other ? " other=" + other->entity()->name() : ""));
    }
    void OnActivate() override { Events().push_back("OnActivate " + Who()); }
    void Start() override { Events().push_back("Start " + Who()); }
    void OnDeactivate() override { Events().push_back("OnDeactivate " + Who()); }
    void OnDestroy() override { Events().push_back("OnDestroy " + Who()); }
};

// One member for each kind of value the reader is tested with. The initial values matter, because
// a field that the file leaves out must still hold them after the load.
class Kinds : public engine::Component {
public:
    int i = 0;
    std::int64_t big = 0;
    std::uint8_t small = 0;
    float f = 0.0f;
    double d = 0.0;
    bool b = false;
    std::string s;
    Mood mood = Mood::Calm;
    Keys keys = Keys::None;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector4 v4;
    engine::Color color;
    engine::Quaternion euler, quat;
    engine::Curve curve;
    engine::Gradient gradient;
    // Starts non-empty so that three outcomes can be told apart: a left-out field keeps {9}, "[]"
    // empties the list, and [1, 2, 3] replaces the 9 instead of being appended to it.
    std::vector<int> ints{9};
    std::array<float, 3> triple{};
    std::vector<Item> items;
    Item item;
    std::map<std::string, float> lengths;
    std::shared_ptr<std::vector<std::string>> shared = std::make_shared<std::vector<std::string>>();
    engine::Ref<engine::Entity> object;
    engine::Ref<engine::Transform> where;
    engine::Ref<Probe> probe;
    engine::TemplateRef door;
    std::shared_ptr<engine::TextAsset> note;
    static void DeclareFields(engine::FieldList<Kinds>& f) {
        f("i", &Kinds::i)("big", &Kinds::big)("small", &Kinds::small)("f", &Kinds::f)("d", &Kinds::d)("b", &Kinds::b);
        f("s", &Kinds::s)("mood", &Kinds::mood)("keys", &Kinds::keys)("v2", &Kinds::v2)("v3", &Kinds::v3);
        f("v4", &Kinds::v4)("color", &Kinds::color)("euler", &Kinds::euler)("quat", &Kinds::quat);
        f("curve", &Kinds::curve)("gradient", &Kinds::gradient)("ints", &Kinds::ints)("triple", &Kinds::triple);
        f("items", &Kinds::items)("item", &Kinds::item)("lengths", &Kinds::lengths)("shared", &Kinds::shared);
        f("object", &Kinds::object)("where", &Kinds::where)("probe", &Kinds::probe)("door", &Kinds::door);
        f("note", &Kinds::note);
    }
};

}  // namespace sft

template <>
struct engine::EnumNames<sft::Mood> {
    // Without flags a field takes a single name, such as "Angry".
    static constexpr bool flags = false;
    struct E {
        sft::Mood value;
        std::string_view name;
    };
    // The outer braces open the std::array, the next pair its inner C array, and the innermost
    // pairs the entries. Dropping a level breaks the aggregate initialization.
    static constexpr std::array<E, 2> values{{{sft::Mood::Calm, "Calm"}, {sft::Mood::Angry, "Angry"}}};
};
template <>
struct engine::EnumNames<sft::Keys> {
    // With flags set, a string may list several names separated by commas, and their values are
    // combined. A name that isn't in the table below is refused, as "A, D" is in the bad data
    // test.
    static constexpr bool flags = true;
    struct E {
        sft::Keys value;
        std::string_view name;
    };
    static constexpr std::array<E, 4> values{
        {{sft::Keys::None, "None"}, {sft::Keys::A, "A"}, {sft::Keys::B, "B"}, {sft::Keys::C, "C"}}};
};

namespace {

using namespace sft;

// With "Kinds" and "Probe" registered, a running "OldObject" with a Probe, a text asset and a
// template "Door".
class SceneFileTest : public engine::testing::SceneFileFixture {
protected:
    // The order matters. The base SetUp picks the content folder, so files can be written only
    // after it. It also boots "Old" and steps once, which makes OldObject's probe record its
    // creation and start. Clearing the events last leaves each test with an empty list while
    // OldObject is already running.
    void SetUp() override {
        engine::RegisterComponentType<Probe>("Probe");
        engine::RegisterComponentType<Kinds>("Kinds");
        SceneFileFixture::SetUp();
        Write("Resources/note.txt", "hello");
        // Both references are written as paths inside the template, starting at its root "Door".
        // An instance may be renamed or placed under a parent, so these paths must be resolved
        // against the instance's own objects and not looked up in the scene.
        Write("templates/Door.json", R"({"objects": [{"name": "Door",
            "components": [{"type": "Probe", "fields": {"label": "door", "other": "Door/Label"}}],
            "children": [{"name": "Label", "components": [{"type": "Probe", "fields": {"object": "Door"}}]}]}]})");
        Events().clear();
    }
    // Called from the "Old" builder during Boot. The probe makes OldObject's teardown visible in
    // the events, so a test can tell whether the old scene was touched.
    void BuildOld(engine::Entity& old) override { old.AddComponent<Probe>(); }
    template <class T>
    T* Get(const std::string& path) {
        // A wrong path and a missing component both give null, so callers assert on the result
        // before using it.
        engine::Entity* e = engine::Entity::Find(path);
        return e ? e->GetComponent<T>() : nullptr;
    }
};

// Wraps field text in a whole scene: "K" with the Kinds under test and "P" with a Probe to refer
// to. `fields` lands between the braces of the "fields" object, so it is written without braces of
// its own. `more` follows P directly in the object list and must therefore begin with a comma.
std::string OneComponent(const std::string& fields, const std::string& more = "") {
    return R"({"objects": [{"name": "K", "components": [{"type": "Kinds", "fields": {)" + fields +
           R"(}}]}, {"name": "P", "components": [{"type": "Probe"}]})" + more + "]}";
}

TEST_F(SceneFileTest, ReadsEveryKindOfField) {
    struct Case {
        const char* fields;
        std::function<bool(const Kinds&)> holds;
    };
    using engine::math::Approximately;
    const std::vector<Case> cases = {
        {R"("i": -12)", [](const Kinds& k) { return k.i == -12; }},
        {R"("big": 9007199254740993)", [](const Kinds& k) { return k.big == 9007199254740993LL; }},
        {R"("small": 255)", [](const Kinds& k) { return k.small == 255; }},
        {R"("f": 0.25)", [](const Kinds& k) { return k.f == 0.25f; }},
        {R"("f": 3)", [](const Kinds& k) { return k.f == 3.0f; }},
        {R"("d": 1e-300)", [](const Kinds& k) { return k.d == 1e-300; }},
        {R"("b": true)", [](const Kinds& k) { return k.b; }},
        {R"("s": "h\u00e9")", [](const Kinds& k) { return k.s == "h\xc3\xa9"; }},
        {R"("mood": "Angry")", [](const Kinds& k) { return k.mood == Mood::Angry; }},
        {R"("keys": "A, C")", [](const Kinds& k) { return k.keys == static_cast<Keys>(5); }},
        {R"("v2": [1, 2])", [](const Kinds& k) { return k.v2 == engine::Vector2(1, 2); }},
        {R"("v3": [1, 2, 3])", [](const Kinds& k) { return k.v3 == engine::Vector3(1, 2, 3); }},
        {R"("v4": [1, 2, 3, 4])", [](const Kinds& k) { return k.v4.w == 4.0f && k.v4.x == 1.0f; }},
        {R"("color": [1, 0.5, 0])", [](const Kinds& k) { return k.color.g == 0.5f && k.color.a == 1.0f; }},
        {R"("color": [1, 0.5, 0, 0.25])", [](const Kinds& k) { return k.color.a == 0.25f; }},
        {R"("euler": [0, 90, 0])",
         [](const Kinds& k) { return Approximately(k.euler.eulerAngles().y, 90.0f); }},
        {R"("quat": [0, 0, 0.6, 0.8])", [](const Kinds& k) { return k.quat.z == 0.6f && k.quat.w == 0.8f; }},
        {R"("curve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]], "postWrap": "Loop"})",
         [](const Kinds& k) {
             // The two keys lie at (0, 0) and (1, 1) with slopes of 1, which makes the curve a
             // straight line, so halfway along it the value is 0.5.
             return k.curve.length() == 2 && Approximately(k.curve.Evaluate(0.5f), 0.5f) &&
                    k.curve.postWrapMode == engine::WrapMode::Loop;
         }},
        {R"("gradient": {"colors": [[0, 1, 0, 0], [1, 0, 0, 1]], "alphas": [[0, 1], [1, 0]]})",
         [](const Kinds& k) {
             // The first number of each entry is its position. At position 1 the colour key is
             // pure blue and the alpha key is 0, which shows that colours and alphas are read as
             // separate tracks.
             auto c = k.gradient.Evaluate(1.0f);
             return c.b == 1.0f && c.a == 0.0f;
         }},
        {R"("ints": [1, 2, 3])", [](const Kinds& k) { return k.ints == std::vector<int>{1, 2, 3}; }},
        {R"("ints": [])", [](const Kinds& k) { return k.ints.empty(); }},
        {R"("triple": [1, 2, 3])", [](const Kinds& k) { return k.triple[2] == 3.0f; }},
        {R"("items": [{"id": "a", "count": 2}, {"id": "b", "target": "P"}])",
         [](const Kinds& k) {
             // The second item leaves out "count" and names an object, so this also covers a
             // reference nested inside a list of structs.
             return k.items.size() == 2 && k.items[0].count == 2 && k.items[1].id == "b" &&
                    k.items[1].target.get() == engine::Entity::Find("P");
         }},
        {R"("item": {"id": "x"})", [](const Kinds& k) { return k.item.id == "x"; }},
        {R"("lengths": {"line_1": 2.5})", [](const Kinds& k) { return k.lengths.at("line_1") == 2.5f; }},
        {R"("shared": ["a", "b"])", [](const Kinds& k) { return k.shared && k.shared->size() == 2; }},
        {R"("object": "P")", [](const Kinds& k) { return k.object.get() == engine::Entity::Find("P"); }},
        {R"("where": "P")", [](const Kinds& k) { return k.where.get() == engine::Entity::Find("P")->transform(); }},
        {R"("probe": "P")", [](const Kinds& k) { return k.probe && k.probe->entity()->name() == "P"; }},
        {R"("probe": null)", [](const Kinds& k) { return !k.probe; }},
        {R"("door": "Door")", [](const Kinds& k) { return k.door && k.door->name() == "Door"; }},
        {R"("note": "note")", [](const Kinds& k) { return k.note && k.note->text == "hello"; }},
    };
    for (const auto& c : cases) {
        // Overwrites the same New.json for each case. Loading "New" again replaces the previous
        // case's objects, so K starts from its defaults and no value leaks from one case to the
        // next.
        Scene(OneComponent(c.fields));
        LoadNew();
        auto* k = Get<Kinds>("K");
        // A refused file would leave no K to look at, so the last logged error is added to the
        // message to tell why. The assertion also ends the test, since checking the case would
        // follow a null pointer.
        ASSERT_NE(k, nullptr) << c.fields << ": " << (log.texts(engine::LogLevel::Error).empty() ? "" : log.texts(engine::LogLevel::Error).back());
        EXPECT_TRUE(c.holds(*k)) << c.fields;
    }
    // Checked once after the loop: the log isn't cleared between cases, so an error from an
    // earlier one would still be here.
    EXPECT_TRUE(log.texts(engine::LogLevel::Error).empty());
}

TEST_F(SceneFileTest, ObjectPropertiesAndLeftOutFieldsKeepDefaults) {
    Scene(R"({"objects": [{"name": "A", "active": false, "layer": 5, "tag": "Door", "position": [1, 2, 3],
        "rotation": [0, 90, 0], "scale": [2, 2, 2], "components": [{"type": "Kinds", "enabled": false}],
        "children": [{"name": "B"}]}]})");
    LoadNew();
    // Goes through the scene's roots because A is inactive; the test then doesn't depend on how a
    // search by name treats inactive objects. A single root also shows that B became a child and
    // not a second root.
    auto roots = engine::Scenes::GetActiveScene().GetRootEntities();
    ASSERT_EQ(roots.size(), 1u);
    engine::Entity* a = roots[0];
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->layer(), 5);
    EXPECT_EQ(a->tag(), "Door");
    EXPECT_EQ(a->transform()->localPosition(), engine::Vector3(1, 2, 3));
    // Compared with a tolerance because the angle is turned into a rotation and back, which may
    // not return exactly 90.
    EXPECT_TRUE(engine::math::Approximately(a->transform()->localEulerAngles().y, 90.0f));
    EXPECT_EQ(a->transform()->localScale(), engine::Vector3(2, 2, 2));
    ASSERT_EQ(a->transform()->childCount(), 1);
    EXPECT_EQ(a->transform()->GetChild(0)->entity()->name(), "B");
    auto* k = a->GetComponent<Kinds>();
    ASSERT_NE(k, nullptr);
    EXPECT_FALSE(k->enabled());
    // The component entry has no "fields" at all, so the list keeps the 9 from its initializer.
    EXPECT_EQ(k->ints, std::vector<int>{9});
}

// A refers forward to C/Child, C/Child back to B, and B back to A. No order of creation could
// satisfy this cycle object by object, so objects and components must exist before references are
// filled in.
TEST_F(SceneFileTest, ReferencesPointForwardAndBackwardAndAreSetBeforeOnCreate) {
    Scene(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "fields": {"other": "C/Child", "others": ["B", "A"]}}]},
        {"name": "B", "components": [{"type": "Probe", "fields": {"other": "A", "object": "C"}}]},
        {"name": "C", "children": [{"name": "Child", "components": [{"type": "Probe", "fields": {"other": "B"}}]}]}]})");
    LoadNew();
    auto* a = Get<Probe>("A");
    auto* b = Get<Probe>("B");
    auto* child = Get<Probe>("C/Child");
    ASSERT_TRUE(a && b && child);
    EXPECT_EQ(a->other.get(), child);
    EXPECT_EQ(b->other.get(), a);
    EXPECT_EQ(child->other.get(), b);
    EXPECT_EQ(b->object.get(), engine::Entity::Find("C"));
    ASSERT_EQ(a->others.size(), 2u);
    // A list of references keeps the file's order, and an object may refer to itself.
    EXPECT_EQ(a->others[0].get(), b);
    EXPECT_EQ(a->others[1].get(), a);
    // The pointers above are read after the load and can't tell when they were set. This recorded
    // line can, as it was written from inside A's OnCreate.
    EXPECT_NE(std::find(Events().begin(), Events().end(), "OnCreate A other=Child"), Events().end());
}

TEST_F(SceneFileTest, TemplateTwiceWithOverridesHasItsReferencesRemapped) {
    // Override keys are paths below the template's root, with "" for the root itself, then a
    // component type, then its fields. Here Door_2 gets a new label on its root and a reference on
    // its Label, while Door_1 takes the template as it is.
    Scene(R"({"objects": [{"name": "Hub", "children": [
        {"template": "Door", "name": "Door_1", "position": [1, 0, 0]},
        {"template": "Door", "name": "Door_2", "overrides": {"": {"Probe": {"label": "second"}},
                                                            "Label": {"Probe": {"other": "Hub/Door_1"}}}}]},
        {"name": "Watcher", "components": [{"type": "Probe", "fields": {"other": "Hub/Door_2/Label"}}]}]})");
    LoadNew();
    auto* d1 = Get<Probe>("Hub/Door_1");
    auto* d2 = Get<Probe>("Hub/Door_2");
    auto* l1 = Get<Probe>("Hub/Door_1/Label");
    auto* l2 = Get<Probe>("Hub/Door_2/Label");
    ASSERT_TRUE(d1 && d2 && l1 && l2) << (log.texts().empty() ? "" : log.texts().back());
    // The same template text "Door/Label" must lead to a different object in each instance. If the
    // path were resolved once for the template, both doors would share one target.
    EXPECT_EQ(d1->other.get(), l1);
    EXPECT_EQ(d2->other.get(), l2);
    EXPECT_EQ(l1->object.get(), d1->entity());
    EXPECT_EQ(l2->object.get(), d2->entity());
    EXPECT_EQ(d1->label, "door");
    EXPECT_EQ(d2->label, "second");
    // Door_2's override must not leak into its sibling or into the loaded template.
    EXPECT_EQ(l1->other.get(), nullptr);
    EXPECT_EQ(l2->other.get(), d1);  // an override's reference resolves in the scene file
    // An object outside the template can reach inside an instance by its scene path, using the
    // instance's new name.
    EXPECT_EQ(Get<Probe>("Watcher")->other.get(), l2);
    EXPECT_EQ(d1->transform()->localPosition(), engine::Vector3(1, 0, 0));
}

TEST_F(SceneFileTest, TemplateClonedFromCodeAndCopiesOfItRemapTheirReferences) {
    engine::TemplateRef door = engine::SceneFiles::LoadTemplate("Door");
    ASSERT_TRUE(door);
    engine::Entity* parent = engine::Entity::Create("Parent");
    // The overrides are JSON text of the same shape as in a scene file. The second clone below
    // passes none and must still read "door", so the overrides apply to this clone and leave the
    // template unchanged.
    engine::Entity* a = engine::Clone(door, parent->transform(), R"({"": {"Probe": {"label": "a"}}})");
    engine::Entity* b = engine::Clone(door, parent->transform());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    auto* pa = a->GetComponent<Probe>();
    auto* pb = b->GetComponent<Probe>();
    EXPECT_EQ(pa->label, "a");
    EXPECT_EQ(pb->label, "door");
    // Label is looked up below each clone's own transform, because both clones hold a child of
    // that name and a search by name alone could find the other's.
    EXPECT_EQ(pa->other.get(), a->transform()->Find("Label")->entity()->GetComponent<Probe>());
    EXPECT_EQ(pb->other.get(), b->transform()->Find("Label")->entity()->GetComponent<Probe>());
    // a copy of a copy points into itself through the declared fields alone
    engine::Entity* c = engine::Object::Clone(a);
    // `a` was made from the template, but this copy is made from the live object. Its references
    // must move from a's parts to c's, in both directions: root to Label and Label back to root.
    auto* pc = c->GetComponent<Probe>();
    EXPECT_EQ(pc->other.get(), c->transform()->Find("Label")->entity()->GetComponent<Probe>());
    EXPECT_EQ(c->transform()->Find("Label")->entity()->GetComponent<Probe>()->object.get(), c);
    // An override that matches nothing makes the whole clone fail with null and a logged error, so
    // callers must check the result.
    EXPECT_EQ(engine::Clone(door, nullptr, R"({"Nope": {"Probe": {}}})"), nullptr);
    EXPECT_TRUE(ErrorSays("has no such object or component"));
}

TEST_F(SceneFileTest, LoadSceneAndLoadSceneAsyncBuildFromTheFileInLifecycleOrder) {
    Scene(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"other": "B"}}]},
                          {"name": "B", "components": [{"type": "Probe"}]}]})");
    // The old scene goes first. Then OnCreate and OnActivate run as a pair for A before B gets its
    // own, while the two Starts wait until both objects are active. "other=B" ahead of "OnCreate
    // B" shows that references are set before the hooks begin.
    const std::vector<std::string> expected = {
        "OnDeactivate OldObject", "OnDestroy OldObject", "OnCreate A other=B", "OnActivate A",
        "OnCreate B",             "OnActivate B",        "Start A",           "Start B"};
    engine::Scenes::LoadScene("New");
    // The first step performs the load at its end, and the second runs the Starts of the new
    // objects.
    eng.Step(0.02f);
    eng.Step(0.02f);
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(engine::Scenes::GetActiveScene().name(), "New");

    // Back to "Old" so that the asynchronous load also has an OldObject to tear down. Its own
    // creation and start are then cleared, which lets both loads be compared with the same list.
    engine::Scenes::LoadScene("Old");
    eng.Step(0.02f);
    eng.Step(0.02f);
    Events().clear();
    auto op = engine::Scenes::LoadSceneAsync("New");
    op.SetAllowSceneActivation(false);
    for (int i = 0; i < 6; ++i) eng.Step(0.02f);
    // With activation held back, progress stops at 0.9. The empty event list shows that neither
    // the teardown of the old scene nor the hooks of the new one have begun by then.
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_TRUE(Events().empty());
    op.SetAllowSceneActivation(true);
    // Stops as soon as the load is done, with 3 steps as a bound so a stuck load fails instead of
    // hanging. The extra step afterwards lets the Starts run.
    for (int i = 0; i < 3 && !op.isDone(); ++i) eng.Step(0.02f);
    eng.Step(0.02f);
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(Events(), expected);
}

TEST_F(SceneFileTest, BadDataIsOneClearErrorAndLeavesThePreviousScene) {
    struct Case {
        const char* what;
        std::function<std::string()> file;
        std::vector<std::string> says;
    };
    // The brackets are balanced, so the depth alone is what gets this text refused.
    const std::string nested = std::string(10000, '[') + std::string(10000, ']');
    // `says` lists fragments of the one expected error, which names the file, the object's path,
    // the component and the field, down to a list index such as "items[1].count". The value 1e39
    // fits a double but exceeds a float's maximum of about 3.4e38. The long string has 100 << 20 =
    // 104857600 characters. `file` is a function, so that text is built only when its case runs.
    const std::vector<Case> cases = {
        {"unknown component type", [] { return std::string(R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})"); },
         {"New.json: object \"A/B\"", "\"Nope\" is no known component type"}},
        {"unknown field", [] { return OneComponent(R"("nope": 1)"); },
         {"object \"K\", component \"Kinds\", field \"nope\"", "is not a field of Kinds"}},
        {"wrong kind", [] { return OneComponent(R"("i": "seven")"); },
         {"component \"Kinds\", field \"i\"", "must be a whole number, not a string"}},
        {"a float beyond a float's range", [] { return OneComponent(R"("f": 1e39)"); },
         {"field \"f\"", "is out of range"}},
        {"wrong kind in a list", [] { return OneComponent(R"("items": [{"id": "a"}, {"count": 1.5}])"); },
         {"field \"items[1].count\"", "whole number"}},
        {"bad enumeration name", [] { return OneComponent(R"("keys": "A, D")"); },
         {"field \"keys\"", "\"D\" is not a name of the enumeration"}},
        {"reference to nothing", [] { return OneComponent(R"("probe": "Q")"); },
         {"field \"probe\"", "refers to \"Q\", which is no object of the file"}},
        {"reference to an object without the component", [] { return OneComponent(R"("probe": "K")"); },
         {"field \"probe\"", "which has no Probe component"}},
        {"missing asset", [] { return OneComponent(R"("note": "missing/note")"); },
         {"field \"note\"", "names the asset \"missing/note\""}},
        {"missing template", [] { return OneComponent(R"("door": "NoDoor")"); },
         {"field \"door\"", "names the template \"NoDoor\""}},
        {"override of nothing", [] { return std::string(R"({"objects": [{"template": "Door", "overrides": {"Label": {"Kinds": {}}}}]})"); },
         {"object \"Door/Label\", component \"Kinds\""}},
        {"malformed JSON", [] { return std::string(R"({"objects": [{"name": )"); }, {"New.json: not valid JSON"}},
        {"nested 10,000 levels", [&] { return OneComponent(R"("ints": )" + nested); }, {"New.json: not valid JSON", "deep"}},
        {"a 100 MB string", [] { return OneComponent(R"("s": ")" + std::string(100u << 20, 'x') + "\""); },
         {"field \"s\"", "is a string of 104857600 bytes"}},
        {"not a scene", [] { return std::string("[1, 2]"); }, {"New.json", "\"objects\""}},
    };
    for (const auto& c : cases) {
        // ExpectRefused demands exactly one error, so errors from the case before must be gone.
        log.Clear();
        Events().clear();
        Scene(c.file());
        LoadNew();
        ExpectRefused(c.says, c.what);
        // No Kinds may remain from a half-built scene, including in cases where K itself is well
        // formed and the bad value comes later.
        EXPECT_EQ(engine::Object::FindAll<Kinds>(true).size(), 0u) << c.what;
        // Finding OldObject afterwards isn't enough, as it could have been torn down and built
        // again. The absence of its name here shows that no hook ran on it.
        for (const auto& e : Events()) EXPECT_EQ(e.find("OldObject"), std::string::npos) << c.what << ": " << e;
    }
}

TEST_F(SceneFileTest, AnAssetReaderChecksBeforeTheOldSceneGoesAndAddsOnceAllObjectsAreMade) {
    // A reader works in two phases. It runs while the file is checked, where a throw refuses the
    // scene and its text becomes part of the error. What it returns is used later: `references`
    // are names the loader verifies, and `add` changes the object once the scene is being built.
    engine::SceneFiles::RegisterAssetReader("Boom", [](const nlohmann::json& definition, const std::string& file) {
        if (!definition.contains("radius")) throw std::runtime_error(file + ": field \"radius\" is missing");
        engine::SceneFiles::CheckedAsset checked;
        // Pairs an object's path with the name of the field it came from, so that the error can
        // say: field "target" refers to "Nowhere".
        checked.references.emplace_back(definition.value("target", "A"), "target");
        // `find` turns a path into the object just made, which works here because `add` waits
        // until the objects of the file exist.
        checked.add = [](engine::Entity& object, const std::function<engine::Entity*(std::string_view)>& find) {
            object.AddComponent<Probe>()->object = find("C");
        };
        return checked;
    });
    Write("Resources/bad.json", "{}");
    Write("Resources/good.json", R"({"radius": 1, "target": "C"})");
    Write("Resources/nowhere.json", R"({"radius": 1, "target": "Nowhere"})");
    struct Case {
        const char* asset;
        std::vector<std::string> says;
    };
    // The three ways to fail: the reader throws, the reader succeeds but names an unknown object,
    // and the asset file is absent so the reader has nothing to read.
    const std::vector<Case> cases = {
        {"bad", {"New.json: object \"B\", field \"assets[0]\": ", "bad.json: field \"radius\" is missing"}},
        {"nowhere", {"object \"B\", field \"assets[0]\"", "field \"target\" refers to \"Nowhere\", which is no object"}},
        {"missing", {"object \"B\", field \"assets[0]\"", "names the asset \"missing\", which cannot be loaded"}},
    };
    for (const auto& c : cases) {
        log.Clear();
        Events().clear();
        Scene(std::string(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]},
                          {"name": "B", "assets": [{"kind": "Boom", "path": ")") + c.asset + R"("}]}]})");
        LoadNew();
        ExpectRefused(c.says, c.asset);
        // A is valid and stands before the faulty B, so its absence shows that checking finishes
        // before building starts.
        EXPECT_EQ(engine::Entity::Find("A"), nullptr);
        for (const auto& e : Events()) EXPECT_EQ(e.find("OldObject"), std::string::npos) << c.asset << ": " << e;
    }
    // the definition names an object made after its own
    log.Clear();
    // B comes first and its asset refers to C, so adding at the moment B is made would find
    // nothing. The path "good" stands for Resources/good.json.
    Scene(R"({"objects": [{"name": "B", "assets": [{"kind": "Boom", "path": "good"}]}, {"name": "C"}]})");
    LoadNew();
    auto* added = Get<Probe>("B");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->object.get(), engine::Entity::Find("C"));
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
