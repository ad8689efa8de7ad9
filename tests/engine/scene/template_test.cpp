/*
 * Checks how scene objects are built from JSON templates, amended, copied and refused. The fixture
 * registers a test component and writes Arrow.json, in which that component points at the object's
 * own child. The tests then build scenes that reuse the template, and read the targets' paths to
 * see which object each one reached.
 */
#include "engine/scene/template.h"

#include "engine/scene/fields.h"
#include "engine/scene/named.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

enum class Side { Left, Right };
// In the order of the enumerators, so that "right" in Arrow.json reads as Side::Right.
constexpr std::array<std::string_view, 2> EnumNames(Side) { return {"left", "right"}; }

struct Pointer : Component {
  std::vector<Handle<SceneObject>> targets;
  Side side = Side::Left;
  Color color = kWhite;
  Named<> Tip{this, "Tip"};

  void Describe(FieldList& fields) override {
    fields.Add("targets", targets);
    fields.Add("side", side);
    fields.Add("color", color);
  }
};

struct TemplateTest : EngineTest {
  TemplateTest() : EngineTest(Store::Own) {
    Service<ComponentTypes>().Add<Pointer>();
    WriteResource("Arrow.json",
                  R"({"Pointer": {"targets": ["Tip"], "side": "right"}, "children": [{"name": "Tip"}]})");
  }
};

TEST_F(TemplateTest, AReusedTemplateKeepsWhatIsNotOverridden) {
  const SceneObject& root = Build(R"({"children": [
    {"name": "A", "template": "Arrow"},
    {"name": "B", "template": "Arrow", "Pointer": {"color": "#FF000000"}, "patch": {"Tip": {"active": false}}}]})");

  const Pointer& b = RequireNamed<Pointer>(root, "B");
  EXPECT_EQ(b.side, Side::Right);
  // Eight digits hold red first and alpha last, so FF 00 00 00 is red 1 with alpha 0.
  EXPECT_EQ(b.color, Color(1, 0, 0, 0));
  EXPECT_EQ(b.targets.at(0)->Path(), "Test(Clone)/B/Tip");
  EXPECT_FALSE(b.Tip->IsActive());
  EXPECT_TRUE(RequireNamed<Pointer>(root, "A").Tip->IsActive());
}

TEST_F(TemplateTest, ACopyOfALiveObjectPointsIntoItselfAndStillOutside) {
  SceneObject& root = Build(R"({"children": [
    {"template": "Arrow", "Pointer": {"targets": ["Tip", "Outside"]}}, {"name": "Outside"}]})");
  // Tip lies inside the copied object, so the copy must point at its own Tip; Outside lies beyond
  // it and stays the same object.
  const Pointer& copy = *root.Require("Arrow").Instantiate(root).Get<Pointer>();
  EXPECT_EQ(copy.targets.at(0)->Path(), "Test(Clone)/Arrow(Clone)/Tip");
  EXPECT_EQ(copy.targets.at(1)->Path(), "Test(Clone)/Outside");
}

TEST_F(TemplateTest, ABrokenTemplateIsReportedWithItsFileAndItsFault) {
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"name": )", "parse error"},
      {R"({"Pointr": {}})", "Pointr"},
      {R"({"Pointer": {"colour": 1}})", "colour"},
      {R"({"Pointer": {"side": "up"}})", "left, right"},
      {R"({"Pointer": {"targets": ["Nobody"]}})", "Nobody"},
      {R"({"children": [{"template": "Broken"}]})", "includes itself"},
  };
  // Every round loads the same name, so a failure remembered from one would hide the fault of the
  // next.
  for (const auto& [json, fault] : kCases) {
    WriteResource("Broken.json", json);
    EXPECT_FALSE(Resources().Load<Template>("Broken"));
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("Broken.json"), HasSubstr(fault))));
  }
}

}  // namespace
}  // namespace velmo
