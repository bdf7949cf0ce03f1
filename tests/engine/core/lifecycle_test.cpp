/*
 * Checks when component hooks fire and what entities, references, clones and transforms look like
 * afterwards. The fixture gives a test its own Engine, an empty journal and a log capture, and
 * Frame advances the engine by one sixtieth of a second. Recorder components write "name:Hook"
 * lines to the shared Journal, which tests compare whole or narrow down by text with Only. Reading
 * the journal before and after Frame separates hooks that run inside a call from those that wait
 * for the frame. The later tests look at queries, cloning and transform values directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "recorder.hpp"

using namespace engine;
using coretest::Journal;
using coretest::Only;
using coretest::Recorder;
using Lines = std::vector<std::string>;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    // The journal is shared by all tests. Clearing it here and not in TearDown matters, because
    // the fixture's engine is destroyed after TearDown and can still write OnDestroy lines.
    void SetUp() override { Journal().clear(); }
    Engine eng;
    LogCapture log;
    void Frame() { eng.Step(1.0f / 60); }
};

TEST_F(Lifecycle, OnCreateAndOnActivateAtCreationStartInNextUpdateThenUpdateAndAfterUpdate) {
    auto* go = Entity::Create("a");
    // OnCreate and OnActivate run before AddComponent returns, so a field set on the result comes
    // too late for OnCreate. The 0 in the journal line is the field's value at that moment.
    go->AddComponent<Recorder>();
    EXPECT_EQ(Journal(), (Lines{"a:OnCreate:0", "a:OnActivate"}));
    Frame();
    EXPECT_EQ(Journal(), (Lines{"a:OnCreate:0", "a:OnActivate", "a:Start", "a:Update", "a:AfterUpdate"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndRefsReadAsNoneAfterwards) {
    auto* go = Entity::Create("a");
    // A Ref turns into null when its target is destroyed, where a raw pointer would dangle. That
    // is why the checks after the frame go through r and g and not through go.
    Ref<Recorder> r = go->AddComponent<Recorder>();
    Ref<Entity> g = go;
    Frame();
    Journal().clear();
    Object::Destroy(go);
    EXPECT_TRUE(r);  // still alive until the end of the frame
    EXPECT_EQ(Journal(), Lines{});
    // An object queued for destruction still gets its Update and AfterUpdate in this frame; its
    // last two hooks come after them.
    Frame();
    EXPECT_EQ(Journal(), (Lines{"a:Update", "a:AfterUpdate", "a:OnDeactivate", "a:OnDestroy"}));
    EXPECT_FALSE(r);
    EXPECT_TRUE(r == nullptr);
    EXPECT_TRUE(g == nullptr);
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(Lifecycle, DestroyImmediateAndDestroyingAComponentAlone) {
    auto* go = Entity::Create("a");
    Ref<Recorder> r1 = go->AddComponent<Recorder>();
    Ref<Recorder> r2 = go->AddComponent<Recorder>();
    // Renamed after creation, so the creation lines still carry the name "a" and Only("second")
    // finds just the two destruction lines.
    r2->tagName = "second";
    Object::DestroyImmediate(r2.get());
    EXPECT_FALSE(r2);
    EXPECT_TRUE(r1);
    EXPECT_EQ(go->GetComponents<Recorder>().size(), 1u);
    EXPECT_EQ(Only("second"), (Lines{"second:OnDeactivate", "second:OnDestroy"}));
    // the transform cannot go on its own
    Object::DestroyImmediate(go->transform());
    // The request is refused with one logged error, and the entity stays whole.
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 1u);
    EXPECT_FALSE(go->destroyed());
    Frame();
}

TEST_F(Lifecycle, DestroyWithADelayWaitsForGameTime) {
    Ref<Entity> g = Entity::Create("a");
    Object::Destroy(g.get(), 0.1f);
    // Five frames make about 0.083 s, still short of 0.1 s. The sixth reaches the delay and
    // destroys the entity.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(g);
    Frame();
    EXPECT_FALSE(g);
}

TEST_F(Lifecycle, ChildrenAreDestroyedWithTheirParent) {
    auto* parent = Entity::Create("p");
    auto* child = Entity::Create("c");
    child->transform()->SetParent(parent->transform());
    parent->AddComponent<Recorder>();
    Ref<Recorder> rc = child->AddComponent<Recorder>();
    // Only the parent is queued; the child goes with it, after its parent.
    Object::Destroy(parent);
    Frame();
    EXPECT_FALSE(rc);
    EXPECT_EQ(Only("OnDestroy"), (Lines{"p:OnDestroy", "c:OnDestroy"}));
    // OnDeactivate of the whole tree comes before any OnDestroy
    auto all = Only(":On");
    EXPECT_EQ(all, (Lines{"p:OnCreate:0", "p:OnActivate", "c:OnCreate:0", "c:OnActivate", "p:OnDeactivate", "c:OnDeactivate", "p:OnDestroy", "c:OnDestroy"}));
}

// OnDestroy runs a callback: a hook that queues more destructions while the end-of-frame pass runs.
struct OnDestroyCall : Recorder {
    std::function<void()> call;
    void OnDestroy() override {
        // The base hook writes its line first, so whatever the callback causes is logged after
        // this object's own line.
        Recorder::OnDestroy();
        if (call) call();
    }
};

TEST_F(Lifecycle, ManyDestructionsInOneFrameKeepOrderSiblingsAndTheDelayedOnes) {
    auto* parent = Entity::Create("p");
    std::vector<Entity*> kids;
    for (int i = 0; i < 6; ++i) {
        auto* c = Entity::Create("c" + std::to_string(i));
        c->AddComponent<OnDestroyCall>();
        c->transform()->SetParent(parent->transform());
        kids.push_back(c);
    }
    auto* root = Entity::Create("r");
    root->AddComponent<Recorder>();
    Ref<Entity> late = Entity::Create("late");
    late->AddComponent<Recorder>();
    // queued during the pass with no delay: taken in the same frame, after what was queued before
    kids[2]->GetComponent<OnDestroyCall>()->call = [&] { Object::Destroy(kids[3]); };
    Frame();
    Journal().clear();
    // Delayed and immediate requests are mixed to show that skipping the delayed ones does not
    // disturb the rest. The queue holds c0, late, c2, c5, c4 and r; c3 joins when c2 is destroyed
    // and so comes last in this frame.
    Object::Destroy(kids[0]);
    Object::Destroy(late.get(), 0.04f);
    Object::Destroy(kids[2]);
    Object::Destroy(kids[5], 0.04f);
    Object::Destroy(kids[4]);
    Object::Destroy(root);
    Frame();
    EXPECT_EQ(Only("OnDestroy"), (Lines{"c0:OnDestroy", "c2:OnDestroy", "c4:OnDestroy", "r:OnDestroy", "c3:OnDestroy"}));
    // Of the six children c0, c2, c3 and c4 are gone. c1 and c5 keep their relative order, and the
    // sibling index of c5 closes up from 5 to 1.
    ASSERT_EQ(parent->transform()->childCount(), 2);
    EXPECT_EQ(parent->transform()->GetChild(0), kids[1]->transform());
    EXPECT_EQ(parent->transform()->GetChild(1), kids[5]->transform());
    EXPECT_EQ(kids[5]->transform()->GetSiblingIndex(), 1);
    Journal().clear();
    // The delay of 0.04 s began before the previous frame. Two frames in all give 0.033 s and
    // three give 0.05 s, so both delayed objects go in the second of these.
    Frame();
    Frame();
    // the delayed ones in the order they were asked for
    EXPECT_EQ(Only("OnDestroy"), (Lines{"late:OnDestroy", "c5:OnDestroy"}));
    EXPECT_FALSE(late);
    ASSERT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(parent->transform()->GetChild(0), kids[1]->transform());
}

TEST_F(Lifecycle, DeactivationDisablesTheSubtreeAndReactivationEnablesIt) {
    auto* parent = Entity::Create("p");
    auto* child = Entity::Create("c");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Recorder>();
    Frame();
    Journal().clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched; it is inactive only through its parent. This is what lets
    // it come back when the parent does.
    EXPECT_TRUE(child->activeSelf());
    Frame();
    parent->SetActive(true);
    Frame();
    // The frame spent inactive adds no line, and reactivation does not bring a second Start.
    EXPECT_EQ(Journal(), (Lines{"c:OnDeactivate", "c:OnActivate", "c:Update", "c:AfterUpdate"}));
}

TEST_F(Lifecycle, AComponentOnAnInactiveObjectWaitsForActivation) {
    auto* go = Entity::Create("a");
    go->SetActive(false);
    // No hook runs yet, not even OnCreate. Activation later runs OnCreate and OnActivate inside
    // the SetActive call, and Start follows in the next frame.
    go->AddComponent<Recorder>();
    Frame();
    EXPECT_EQ(Journal(), Lines{});
    go->SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"a:OnCreate:0", "a:OnActivate"}));
    Frame();
    EXPECT_EQ(Journal().at(2), "a:Start");
}

TEST_F(Lifecycle, EnabledTogglesFireOnlyOnChangeAndStartWaitsForEnable) {
    auto* go = Entity::Create("a");
    auto* r = go->AddComponent<Recorder>();
    // Disabled before its first frame, so Start is held back in that frame and comes only after
    // the component is enabled again. The repeated calls change nothing and must add no lines.
    r->SetEnabled(false);
    r->SetEnabled(false);
    Frame();
    r->SetEnabled(true);
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(Journal(), (Lines{"a:OnCreate:0", "a:OnActivate", "a:OnDeactivate", "a:OnActivate", "a:Start", "a:Update",
                                "a:AfterUpdate"}));
}

TEST_F(Lifecycle, BuildScopeHoldsOnCreateUntilFieldsAreSet) {
    {
        // While the scope is open, creation hooks are held back so that fields can be filled in
        // first. They run when it closes, one component at a time: "a" is created and activated
        // before "b" is created.
        BuildScope scope;
        auto* r = Entity::Create("a")->AddComponent<Recorder>();
        r->field = 7;
        auto* r2 = Entity::Create("b")->AddComponent<Recorder>();
        r2->field = 8;
        EXPECT_EQ(Journal(), Lines{});
    }
    EXPECT_EQ(Journal(), (Lines{"a:OnCreate:7", "a:OnActivate", "b:OnCreate:8", "b:OnActivate"}));
}

TEST_F(Lifecycle, UpdateOrderIsObjectCreationThenComponentAddOrder) {
    auto* first = Entity::Create("first");
    auto* second = Entity::Create("second");
    // The second object gets its component first, yet it updates last, because the age of the
    // object counts before the age of the component.
    second->AddComponent<Recorder>();
    first->AddComponent<Recorder>()->tagName = "first.1";
    first->AddComponent<Recorder>()->tagName = "first.2";
    // Created last but updated first: objects kept across loads come before those of the ordinary
    // scene.
    Object::KeepAcrossLoads(Entity::Create("persistent")->AddComponent<Recorder>());
    Frame();
    EXPECT_EQ(Only(":Update"), (Lines{"persistent:Update", "first.1:Update", "first.2:Update", "second:Update"}));
}

TEST_F(Lifecycle, AComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        void Update() override {
            // The flag limits this to one spawn; without it every frame would add another "late"
            // object. Its creation hooks run inside this Update, but Start and Update wait for the
            // next frame.
            if (!done) Entity::Create("late")->AddComponent<Recorder>();
            done = true;
        }
        bool done = false;
    };
    Entity::Create("s")->AddComponent<Spawner>();
    Frame();
    EXPECT_EQ(Only("late"), (Lines{"late:OnCreate:0", "late:OnActivate"}));
    Frame();
    EXPECT_EQ(Only("late").at(2), "late:Start");
}

TEST_F(Lifecycle, ExceptionsFromHooksAreLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Entity::Create("t")->AddComponent<Thrower>();
    // Created after the thrower, so its Update comes after the exception and shows that the loop
    // went on.
    Entity::Create("a")->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in Update: boom"));
    EXPECT_EQ(Only(":Update"), Lines{"a:Update"});
}

// ---------------------------------------------------------------------------------------------
// Queries

struct Marker : Component {
    // Tells one marker from another in the query and clone tests.
    int id = 0;
};

TEST_F(Lifecycle, ComponentQueriesHonourTheInactiveFlag) {
    auto* root = Entity::Create("root");
    auto* a = Entity::Create("a");
    auto* b = Entity::Create("b");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(a->transform());
    // The lower object gets its marker first, so finding id 1 first shows that the search follows
    // the hierarchy and not the order of adding.
    b->AddComponent<Marker>()->id = 2;
    a->AddComponent<Marker>()->id = 1;
    // This makes b inactive too, although its own flag stays set, so both markers drop out of the
    // plain queries.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    ASSERT_NE(root->GetComponentInChildren<Marker>(true), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->id, 1);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The search upwards starts at the object itself. b is inactive through its parent, so even
    // its own marker is passed over unless inactive ones are asked for.
    EXPECT_EQ(b->GetComponentInParent<Marker>(), nullptr);
    EXPECT_EQ(b->GetComponentInParent<Marker>(true)->id, 2);
    EXPECT_EQ(Object::FindFirst<Marker>(), nullptr);
    EXPECT_EQ(Object::FindAll<Marker>(true).size(), 2u);
    a->SetActive(true);
    EXPECT_EQ(Object::FindFirst<Marker>()->id, 1);
    EXPECT_EQ(Entity::Find("b"), b);
    // A path given to Entity::Find starts with the root's name, while Transform::Find starts below
    // the transform it is called on.
    EXPECT_EQ(Entity::Find("root/a/b"), b);
    EXPECT_EQ(root->transform()->Find("a/b"), b->transform());
}

TEST_F(Lifecycle, CloneCopiesTheHierarchyAndRemapsInnerReferences) {
    struct Linked : Component {
        Ref<Marker> inner;
        Ref<Marker> outer;
        // -1 means that OnCreate has not run, -2 that it ran with no inner reference, and any
        // other value is the marker's id. The template itself ends up with -2, since inner is set
        // only after AddComponent.
        int awakeSeen = -1;
        void OnCreate() override { awakeSeen = inner ? inner->id : -2; }
        // After copying, both references still point at the template's targets. Map swaps a target
        // inside the cloned tree for its copy and leaves one outside as it is, so inner changes
        // and outer does not.
        void RemapReferences(const CloneMap& map) override {
            inner = map.Map(inner);
            outer = map.Map(outer);
        }
    };
    auto* outside = Entity::Create("outside")->AddComponent<Marker>();
    auto* tpl = Entity::Create("tpl");
    auto* child = Entity::Create("child");
    child->transform()->SetParent(tpl->transform());
    child->transform()->SetLocalPosition({1, 2, 3});
    auto* m = child->AddComponent<Marker>();
    m->id = 5;
    auto* l = tpl->AddComponent<Linked>();
    l->inner = m;
    l->outer = outside;

    auto* parent = Entity::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    // Cloning a component copies its whole entity with all children, and returns the matching
    // component on the copy.
    Linked* clone = Object::Clone(l, parent->transform());
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, l);
    EXPECT_EQ(clone->entity()->name(), "tpl(Clone)");
    EXPECT_EQ(clone->transform()->parent(), parent->transform());
    Transform* cchild = clone->transform()->Find("child");
    ASSERT_NE(cchild, nullptr);
    EXPECT_EQ(clone->inner.get(), cchild->GetComponent<Marker>());
    EXPECT_EQ(clone->outer.get(), outside);
    EXPECT_EQ(clone->awakeSeen, 5);  // OnCreate after the references were remapped
    // The copied root sits at its parent's position (10, 0, 0), and the child's local (1, 2, 3) is
    // added to it.
    EXPECT_EQ(cchild->position(), Vector3(11, 2, 3));

    // a clone is itself a template: its transforms and components copy again
    {
        // A capture of its own, so the check below sees only errors from cloning the clone.
        LogCapture log;
        Linked* second = Object::Clone(clone);
        ASSERT_NE(second, nullptr);
        Transform* schild = second->transform()->Find("child");
        ASSERT_NE(schild, nullptr);
        EXPECT_EQ(second->inner.get(), schild->GetComponent<Marker>());
        EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});
    }

    // an inactive template gives an inactive clone whose components wait for activation
    tpl->SetActive(false);
    // The field is copied like any other. Without this reset the clone would start with the
    // template's -2, and the check for a hook that has not run would fail.
    l->awakeSeen = -1;  // copied into the clone
    Linked* dormant = Object::Clone(l);
    EXPECT_FALSE(dormant->entity()->activeSelf());
    EXPECT_EQ(dormant->awakeSeen, -1);
    dormant->entity()->SetActive(true);
    EXPECT_EQ(dormant->awakeSeen, 5);
}

TEST_F(Lifecycle, KeepAcrossLoadsIsForRootsOnly) {
    auto* root = Entity::Create("root");
    auto* child = Entity::Create("child");
    child->transform()->SetParent(root->transform());
    // Refused with a warning, and the child stays in its scene. Moving the root below takes the
    // child along.
    Object::KeepAcrossLoads(child);
    EXPECT_EQ(log.texts(LogLevel::Warning).size(), 1u);
    EXPECT_FALSE(child->scene().isPersistent());
    Object::KeepAcrossLoads(root);
    EXPECT_TRUE(root->scene().isPersistent());
    EXPECT_TRUE(child->scene().isPersistent());
}

// ---------------------------------------------------------------------------------------------
// Transforms

TEST_F(Lifecycle, TransformWorldAndLocalPoses) {
    auto* p = Entity::Create("p")->transform();
    auto* c = Entity::Create("c")->transform();
    p->SetPosition({1, 0, 0});
    p->SetRotation(Quaternion::Euler(0, 90, 0));
    p->SetLocalScale({2, 2, 2});
    // With false the local values are kept; with true, as further down, the world pose is kept and
    // the local values are worked out again.
    c->SetParent(p, false);
    // Scaled by 2 this is (0, 0, 2), turned by 90 degrees about y it is (2, 0, 0), and with the
    // parent's position added it is (3, 0, 0).
    c->SetLocalPosition({0, 0, 1});
    // forward of a parent turned 90 degrees about y is world right
    EXPECT_EQ(c->position(), Vector3(3, 0, 0));
    EXPECT_EQ(p->TransformPoint({0, 0, 1}), Vector3(3, 0, 0));
    EXPECT_EQ(p->InverseTransformPoint({3, 0, 0}), Vector3(0, 0, 1));
    EXPECT_EQ(p->forward(), Vector3::right);
    EXPECT_EQ(c->lossyScale(), Vector3(2, 2, 2));
    // reparenting with world position kept
    c->SetParent(nullptr, true);
    EXPECT_EQ(c->position(), Vector3(3, 0, 0));
    // With no parent left, the factor 2 that came from it has to move into the local scale for the
    // size to stay the same.
    EXPECT_EQ(c->localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(c->eulerAngles().y, 90.0f, 1e-3f);
    // cycles are refused
    c->SetParent(p);
    p->SetParent(c);
    // c is already below p, so accepting the call would make each the ancestor of the other, and
    // walks up the chain would never end.
    EXPECT_EQ(p->parent(), nullptr);
}

// World poses are kept between changes; a change anywhere up the chain shows at once below it.
TEST_F(Lifecycle, WorldPosesFollowEveryChangeUpTheChain) {
    auto* top = Entity::Create("top")->transform();
    auto* mid = Entity::Create("mid")->transform();
    auto* leaf = Entity::Create("leaf")->transform();
    auto* other = Entity::Create("other")->transform();
    other->SetLocalPosition({0, 100, 0});
    mid->SetParent(top, false);
    leaf->SetParent(mid, false);
    mid->SetLocalPosition({1, 0, 0});
    leaf->SetLocalPosition({0, 0, 1});
    // worked out afresh from the local values
    auto expected = [&] {
        // Uses local values only, so a world pose left out of date cannot hide here. Each parent's
        // matrix is multiplied on the left, so the point passes through the nearest parent first
        // and the top last.
        Matrix4x4 m = Matrix4x4::TRS(leaf->localPosition(), leaf->localRotation(), leaf->localScale());
        for (const Transform* t = leaf->parent(); t; t = t->parent())
            m = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * m;
        return m.MultiplyPoint3x4(Vector3::zero);
    };
    // A plain function pointer is enough because the lambdas capture nothing; the transforms they
    // change come in as arguments.
    struct Step {
        const char* change;
        void (*apply)(Transform* top, Transform* mid, Transform* leaf, Transform* other);
    };
    // The changes build on each other, so their order matters. The leaf starts at (1, 0, 1), moves
    // to (6, 0, 1) with the top, to (6, 0, -1) when the top turns, and to (7, 0, -1) when the
    // middle doubles its scale.
    const Step steps[] = {
        {"the top moves", [](Transform* t, Transform*, Transform*, Transform*) { t->SetLocalPosition({5, 0, 0}); }},
        {"the top turns", [](Transform* t, Transform*, Transform*, Transform*) { t->SetLocalRotation(Quaternion::Euler(0, 90, 0)); }},
        {"the middle scales", [](Transform*, Transform* m, Transform*, Transform*) { m->SetLocalScale({2, 2, 2}); }},
        {"the leaf moves to another parent",
         [](Transform*, Transform*, Transform* l, Transform* o) { l->SetParent(o, false); }},
        {"its new parent moves", [](Transform*, Transform*, Transform*, Transform* o) { o->SetPosition({0, 50, 0}); }},
        {"it comes back keeping its world pose",
         [](Transform*, Transform* m, Transform* l, Transform*) { l->SetParent(m, true); }},
        {"the middle is turned by a world rotation",
         [](Transform*, Transform* m, Transform*, Transform*) { m->SetRotation(Quaternion::Euler(90, 0, 0)); }},
    };
    // Reading the pose before the first change matters: once it has been worked out, a change that
    // fails to refresh it shows up in the loop.
    EXPECT_EQ(leaf->TransformPoint(Vector3::zero), expected());
    for (const Step& s : steps) {
        s.apply(top, mid, leaf, other);
        EXPECT_EQ(leaf->position(), expected()) << s.change;
        EXPECT_EQ(leaf->TransformPoint(Vector3::zero), expected()) << s.change;
    }
    // a copy is placed under its own parent, not its original's
    Transform* copy = Object::Clone(top->entity(), other, false)->transform()->Find("mid/leaf");
    ASSERT_NE(copy, nullptr);
    // With false the copied top keeps its local values under the new parent. As the original top's
    // local and world poses are the same, the copied leaf lies where other places the original's
    // world position.
    EXPECT_EQ(copy->position(), other->TransformPoint(leaf->position()));  // the top has no parent
}

TEST_F(Lifecycle, SiblingOrderCanBeChanged) {
    auto* p = Entity::Create("p")->transform();
    std::vector<Transform*> kids;
    for (const char* n : {"a", "b", "c"}) {
        kids.push_back(Entity::Create(n)->transform());
        kids.back()->SetParent(p);
    }
    kids[2]->SetAsFirstSibling();
    // The order goes from "abc" to "cab" with the first call, then to "cba" here: an index past
    // the end means the last place.
    kids[0]->SetSiblingIndex(5);
    std::string order;
    for (Transform* t : p->children()) order += t->entity()->name();
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(kids[1]->GetSiblingIndex(), 1);
}

}  // namespace

namespace {

struct Owning : engine::Component {
    using NotCloneable = void;  // its members cannot be copied
    // A vector of unique_ptr cannot be copied, yet std::is_copy_constructible reports true for it.
    // The type therefore has to carry its own mark instead of relying on that trait.
    std::vector<std::unique_ptr<int>> items;
};

TEST_F(Lifecycle, CloneLeavesOutComponentsThatCannotBeCopied) {
    auto* tpl = Entity::Create("tpl");
    tpl->AddComponent<Owning>();
    // Added after the component that is left out, to show that the rest of the entity is still
    // copied. The omission is logged as one error and does not make Clone fail.
    tpl->AddComponent<Marker>()->id = 3;
    Entity* clone = Object::Clone(tpl);
    EXPECT_EQ(clone->GetComponent<Owning>(), nullptr);
    EXPECT_EQ(clone->GetComponent<Marker>()->id, 3);
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 1u);
}

}  // namespace

namespace {

TEST_F(Lifecycle, TransformMovesTurnsAndLooks) {
    auto* t = Entity::Create("t")->transform();
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->Translate({0, 0, 2});  // along its own forward, which is world right
    EXPECT_EQ(t->position(), Vector3(2, 0, 0));
    // World space ignores the rotation, so this adds 1 to z, where the call above moved along x.
    t->Translate({0, 0, 1}, Space::World);
    EXPECT_EQ(t->position(), Vector3(2, 0, 1));
    // The turn is added to the present one: 90 + 90 = 180 degrees about y, which faces back.
    t->Rotate({0, 90, 0});
    EXPECT_EQ(t->forward(), Vector3::back);
    // The target is straight above the transform at (2, 0, 1). Looking along the up axis leaves
    // the roll open, so only forward is checked.
    t->LookAt(Vector3(2, 5, 1));
    EXPECT_EQ(t->forward(), Vector3::up);
    auto* child = Entity::Create("c")->transform();
    child->SetParent(t, false);
    // Local forward now points up in the world, so the child lies one unit above (2, 0, 1).
    child->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child->position(), Vector3(2, 1, 1));
    EXPECT_EQ(t->InverseTransformDirection(Vector3::up), Vector3::forward);
    // A vector is turned but not moved by the position. The scale is 1 here, so the length of 3 is
    // kept, and the inverse gives the input back.
    Vector3 v = t->TransformVector({0, 0, 3});
    EXPECT_EQ(v, Vector3(0, 3, 0));
    EXPECT_EQ(t->InverseTransformVector(v), Vector3(0, 0, 3));
}

}  // namespace
