// Templates and scenes from JSON: field values, nested template copies,
// object references, and one clear error naming file and place for bad data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/data_error.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/template_loader.h"
#include "engine/core/type_registry.h"
#include "tests/engine/core/test_engine.h"

namespace eng {

// Has a field of each kind the loader's tests feed from JSON: numbers, a flag, text, a vector, a
// colour, an enum, a list and a reference. Defaults matter, since Awake compares against them.
class Spinner : public Behaviour {
  ENGINE_BEHAVIOUR(Spinner, Behaviour)
 public:
  enum class Mode { Slow = 0, Fast = 1 };
  float speed = 1;
  int laps = 0;
  bool clockwise = false;
  std::string label;
  Vec3 axis{0, 0, 1};
  Color tint;
  Mode mode = Mode::Slow;
  std::vector<float> stops;
  ObjectRef target;
  bool awokeWithFields = false;
  // True if speed or laps already differs from its default, which shows that the loader filled the
  // fields before waking the behaviour. A template that sets neither leaves this false.
  void Awake() override { awokeWithFields = speed != 1 || laps != 0; }
  // Ties each JSON key to its member. A key not listed here is refused as an unknown field, so a
  // new member needs an entry before templates can set it.
  static void DescribeFields(FieldList<Spinner>& f) {
    f.add("speed", &Spinner::speed).add("laps", &Spinner::laps).add("clockwise", &Spinner::clockwise);
    f.add("label", &Spinner::label).add("axis", &Spinner::axis).add("tint", &Spinner::tint);
    f.add("mode", &Spinner::mode).add("stops", &Spinner::stops).add("target", &Spinner::target);
  }
};
ENGINE_DEFINE_BEHAVIOUR(Spinner)

// Fails in its creation, as a behaviour whose data it cannot use would.
class Exploder : public Behaviour {
  ENGINE_BEHAVIOUR(Exploder, Behaviour)
 public:
  // Throws a plain runtime_error, not a DataError, so ErrorOf would let it through; the tests that
  // use this type expect the exception itself.
  void Awake() override { throw std::runtime_error("Exploder: cannot start"); }
  static void DescribeFields(FieldList<Exploder>&) {}
};
ENGINE_DEFINE_BEHAVIOUR(Exploder)

class FastSpinner : public Spinner {
  ENGINE_BEHAVIOUR(FastSpinner, Spinner)
 public:
  float boost = 2;
  // Names just its own field; those of Spinner are reached through the base type given to the
  // macro above.
  static void DescribeFields(FieldList<FastSpinner>& f) { f.add("boost", &FastSpinner::boost); }
};
ENGINE_DEFINE_BEHAVIOUR(FastSpinner)

namespace {

namespace fs = std::filesystem;

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together give each test a folder of its own, even with several test
    // processes running.
    dir = fs::temp_directory_path() / ("templates-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "Prefabs");
    fs::create_directories(dir / "scenes");
    engine = std::make_unique<Engine>(test::HeadlessConfig(dir.string()));
    // Types have to be known to the engine before a template naming them is loaded; an
    // unregistered name is a data error.
    engine->types().Register<Spinner>();
    engine->types().Register<FastSpinner>();
    engine->types().Register<Exploder>();
  }
  void TearDown() override {
    // The engine goes first, while the data folder it was given still exists.
    engine.reset();
    fs::remove_all(dir);
  }
  void Write(const std::string& rel, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be loaded on the next line. The folder must exist already; SetUp makes Prefabs and
    // scenes.
    std::ofstream(dir / rel) << text;
  }
  // Gives the message of a DataError, or an empty string if the template loads. Other exceptions
  // pass through and fail the test.
  std::string ErrorOf(const std::string& templatePath) {
    try {
      engine->activeScene().Instantiate(templatePath);
    } catch (const DataError& e) {
      return e.what();
    }
    return "";
  }
  fs::path dir;
  std::unique_ptr<Engine> engine;
};

TEST_F(TemplateTest, CopiesATreeWithFieldValuesBeforeAwake) {
  // Sets fields of FastSpinner and of its base side by side, and points the reference at an object
  // two levels down, under a child that is switched off.
  Write("Prefabs/Wheel.json", R"({
    "name": "Wheel", "tag": "Gear", "layer": 9, "position": [3, 4], "scale": [-1, 2], "rotation": 45,
    "components": [ { "type": "FastSpinner", "speed": 2.5, "laps": 3, "clockwise": true, "label": "Ünïcode",
                      "axis": [1, 2, 3], "tint": "#ff000080", "mode": 1, "stops": [0.5, 1], "boost": 4,
                      "target": "Hub/Cap" } ],
    "children": [ { "name": "Hub", "active": false, "children": [ { "name": "Cap" } ] } ]
  })");
  GameObject* o = engine->activeScene().Instantiate("Prefabs/Wheel");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->tag(), "Gear");
  EXPECT_EQ(o->layer(), 9);
  // A position of two numbers gets z = 0, but a scale of two numbers gets z = 1, so that flat data
  // does not squash the object.
  EXPECT_EQ(o->localPosition(), Vec3(3, 4, 0));
  EXPECT_EQ(o->localScale(), Vec3(-1, 2, 1));
  auto* s = o->GetBehaviour<FastSpinner>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->awokeWithFields);
  EXPECT_FLOAT_EQ(s->speed, 2.5f);
  EXPECT_EQ(s->laps, 3);
  EXPECT_EQ(s->label, "Ünïcode");
  EXPECT_EQ(s->mode, Spinner::Mode::Fast);
  // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(s->tint.a, 128 / 255.f, 1e-6);
  EXPECT_EQ(s->stops.size(), 2u);
  EXPECT_FLOAT_EQ(s->boost, 4);
  // The path starts at the object holding the behaviour. It leads to a child of the same copy, so
  // it can be resolved only once that child exists, and an inactive Hub does not hide it.
  EXPECT_EQ(s->target.get(), o->FindChild("Hub/Cap"));
  EXPECT_FALSE(o->FindChild("Hub")->activeSelf());
  // Fields are readable by name through the type, inherited ones included.
  EXPECT_EQ(s->type().FindField("laps")->get(*s).get<int>(), 3);
}

TEST_F(TemplateTest, NestedTemplateCopiesTakeOverrides) {
  Write("Prefabs/Coin.json", R"({ "name": "Coin", "tag": "Coin", "components": [ { "type": "Spinner" } ] })");
  Write("Prefabs/Row.json", R"({ "name": "Row", "children": [
      { "template": "Prefabs/Coin", "name": "C1", "position": [1, 0] },
      { "template": "Prefabs/Coin", "name": "C2", "position": [2, 0] } ] })");
  GameObject* row = engine->activeScene().Instantiate("Prefabs/Row");
  ASSERT_EQ(row->children().size(), 2u);
  // Name and position come from the entry in Row, while the tag, which the entry leaves out, stays
  // that of the Coin template.
  EXPECT_EQ(row->FindChild("C2")->localPosition().x, 2);
  EXPECT_EQ(row->FindChild("C2")->tag(), "Coin");
}

TEST_F(TemplateTest, SceneFileBuildsAllObjects) {
  Write("Prefabs/Coin.json", R"({ "name": "Coin", "components": [ { "type": "Spinner" } ] })");
  Write("scenes/Level.json", R"({ "name": "Level", "objects": [
      { "name": "Ground" }, { "template": "Prefabs/Coin", "position": [5, 1] } ] })");
  engine->LoadScene("Level");
  EXPECT_EQ(engine->activeScene().name(), "Level");
  EXPECT_NE(engine->activeScene().Find("Ground"), nullptr);
  // The scene entry gives no name, so the object is found under the name in its template.
  EXPECT_NE(engine->activeScene().Find("Coin"), nullptr);
}

struct BadCase {
  const char* text;
  const char* expected;  // a piece of the one error line
};

TEST_F(TemplateTest, BadDataGivesOneLineNamingFileAndPlace) {
  // The places are paths into the JSON, with list entries counted from 0. Of the less obvious
  // cases, 1e999 is too large for a double, so the parser itself gives up; the last template names
  // itself as its child, and the depth limit is what ends that recursion.
  const BadCase cases[] = {
      {R"({ "name": "X", )", "Bad.json: at byte"},
      {R"([1, 2])", "expected a JSON object"},
      {R"({ "nmae": "X" })", "at /nmae: unknown key"},
      {R"({ "components": [ { "type": "Nope" } ] })", "at /components/0/type: unknown behaviour type \"Nope\""},
      {R"({ "components": [ { "type": "Spinner", "sped": 1 } ] })", "at /components/0/sped: unknown field \"sped\""},
      {R"({ "components": [ { "type": "Spinner", "speed": "fast" } ] })", "at /components/0/speed: expected a number"},
      {R"({ "components": [ { "type": "Spinner", "laps": 1.5 } ] })", "at /components/0/laps: expected an integer"},
      {R"({ "components": [ { "type": "Spinner", "tint": "#zz0000" } ] })", "at /components/0/tint: bad hex digit"},
      {R"({ "components": [ { "type": "Spinner", "target": "Missing" } ] })", "no object at path \"Missing\""},
      {R"({ "children": [ { "position": [1] } ] })", "at /children/0/position: expected [x, y]"},
      {R"({ "layer": 40 })", "at /layer: layer must be 0..31"},
      {R"({ "position": [1e999, 0] })", "not readable JSON"},
      {R"({ "children": [ { "template": "Prefabs/Nowhere" } ] })", "at /children/0/template: no template \"Prefabs/Nowhere\""},
      {R"({ "children": [ { "template": "Prefabs/Bad" } ] })", "templates nested too deeply"},
  };
  for (const BadCase& c : cases) {
    // Bad.json is rewritten for each case, and an engine that had loaded it before could answer
    // from its cache.
    engine = std::make_unique<Engine>(test::HeadlessConfig(dir.string()));  // fresh cache
    engine->types().Register<Spinner>();
    Write("Prefabs/Bad.json", c.text);
    std::string error = ErrorOf("Prefabs/Bad");
    // An empty error, from a template that loaded after all, fails here too, as the expected piece
    // is not in it.
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << "\n  gave: " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    // Checked for every case, since some faults show up only after objects have been made, such as
    // a reference to a missing path.
    EXPECT_EQ(engine->activeScene().objectCount(), 0u) << "half-built objects left behind: " << c.text;
  }
}

/// A template whose "children" nest `depth` levels below its top node.
std::string NestedChildren(int depth) {
  // Depth 2 gives two opened objects, the leaf, then two closings: a top node, a child and the
  // leaf below it. In general depth + 1 objects.
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({ "children": [ )";
  text += R"({ "name": "Leaf" })";
  for (int i = 0; i < depth; ++i) text += " ] }";
  return text;
}

// Pins the limit from both sides: 64 levels load and 65 do not, so a change of the limit has to be
// made here as well.
TEST_F(TemplateTest, ChildrenNestedTooDeeplyAreRefusedWithOneLine) {
  Write("Prefabs/Deep.json", NestedChildren(64));
  GameObject* deep = engine->activeScene().Instantiate("Prefabs/Deep");
  ASSERT_NE(deep, nullptr);
  // 64 nested nodes and the leaf.
  EXPECT_EQ(engine->activeScene().objectCount(), 65u);
  engine->activeScene().DestroyImmediate(deep);

  // 65 is the first depth over the limit. 20,000 checks that very deep data ends in the same error
  // and does not use up the stack.
  for (int depth : {65, 20'000}) {
    engine = std::make_unique<Engine>(test::HeadlessConfig(dir.string()));
    Write("Prefabs/Deep.json", NestedChildren(depth));
    const std::string error = ErrorOf("Prefabs/Deep");
    EXPECT_NE(error.find("children nested too deeply"), std::string::npos) << depth << ": " << error;
    // The place is as deep as the nesting, so the test looks just for its beginning.
    EXPECT_NE(error.find("at /children/0/children/0/"), std::string::npos) << error;
    EXPECT_EQ(engine->activeScene().objectCount(), 0u);
  }
}

TEST_F(TemplateTest, ACopyWhoseBehaviourFailsInItsCreationIsRemovedWhole) {
  Write("Prefabs/Panel.json", R"({ "name": "Panel", "components": [ { "type": "Spinner" } ], "children": [
      { "name": "Ok", "components": [ { "type": "Spinner" } ] },
      { "name": "Broken", "components": [ { "type": "Exploder" } ] } ] })");
  GameObject* canvas = engine->activeScene().CreateObject("Canvas");
  // A template copied under an existing parent: the failure must take the copy away from that
  // parent too, not merely from the scene.
  EXPECT_THROW(engine->activeScene().Instantiate("Prefabs/Panel", canvas), std::runtime_error);
  EXPECT_TRUE(canvas->children().empty()) << "the half-built copy stays under its parent";
  // The one object left is the canvas, which was there before the call and is not part of the
  // copy.
  EXPECT_EQ(engine->activeScene().objectCount(), 1u);

  Write("scenes/Panels.json", R"({ "objects": [ { "name": "Before" }, { "template": "Prefabs/Panel" },
                                                { "name": "After" } ] })");
  // A scene is built as a whole: objects next to the failing template must not remain either,
  // whether listed before or after it.
  EXPECT_THROW(engine->LoadScene("Panels"), std::runtime_error);
  EXPECT_EQ(engine->activeScene().Find("Before"), nullptr);
  EXPECT_EQ(engine->activeScene().Find("Ok"), nullptr);
  EXPECT_EQ(engine->activeScene().Find("After"), nullptr);
}

TEST_F(TemplateTest, PathsLeavingTheDataFolderAreRefused) {
  // No such template is written by the test, so the wording matters: it must be refused as a path,
  // not reported as a template that was not found.
  EXPECT_NE(ErrorOf("../etc/passwd").find("not a template path"), std::string::npos);
  EXPECT_THROW(engine->LoadScene("../x"), DataError);
}

}  // namespace
}  // namespace eng
