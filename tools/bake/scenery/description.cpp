/*
 * Lists the fields of the scenery types by name, each beside the member that holds it, so that
 * ParseFields can fill a SceneryDescription from a file's text. The types nest through their
 * members: a description holds groups, a group a part, and a part further parts. The quoted names
 * are the keys of the content files, so renaming one here means changing those files as well.
 */
#include "bake/scenery/description.h"

#include "engine/scene/fields.h"

namespace velmo::bake {

void Repeat::Describe(FieldList& fields) {
  fields.Add("count", count);
  fields.Add("step", step);
  fields.Add("turn", turn);
  fields.Add("grow", grow);
  fields.Add("scatter", scatter);
  fields.Add("twist", twist);
  fields.Add("stretch", stretch);
}

void Part::Describe(FieldList& fields) {
  fields.Add("box", box);
  fields.Add("ball", ball);
  fields.Add("quad", quad);
  fields.Add("disc", disc);
  fields.Add("planks", planks);
  fields.Add("leaf", leaf);
  fields.Add("lathe", lathe);
  fields.Add("rod", rod);
  fields.Add("tube", tube);
  fields.Add("use", use);
  fields.Add("parts", parts);
  fields.Add("round", round);
  fields.Add("radius", radius);
  fields.Add("sides", sides);
  fields.Add("inside", inside);
  fields.Add("at", at);
  fields.Add("euler", euler);
  fields.Add("scale", scale);
  fields.Add("repeat", repeat);
  fields.Add("mirror", mirror);
  fields.Add("color", color);
  fields.Add("colors", colors);
  fields.Add("shades", shades);
  fields.Add("finish", finish);
}

void Thing::Describe(FieldList& fields) {
  fields.Add("name", name);
  fields.Add("parts", parts);
}

void Group::Describe(FieldList& fields) {
  fields.Add("name", name);
  // The content's fields go straight into the group's own list, so a group is written like a part
  // with a few more keys. Part must therefore have no field named like one of Group's own, such as
  // `name` or `sheet`.
  content.Describe(fields);
  fields.Add("material", material);
  fields.Add("sheet", sheet);
  fields.Add("texelsPerMetre", texelsPerMetre);
  fields.Add("shader", shader);
}

void Lamp::Describe(FieldList& fields) {
  fields.Add("at", at);
  fields.Add("color", color);
  fields.Add("reach", reach);
}

void Lighting::Describe(FieldList& fields) {
  fields.Add("sky", sky);
  fields.Add("ground", ground);
  fields.Add("fill", fill);
  fields.Add("sun", sun);
  fields.Add("sunEuler", sunEuler);
  fields.Add("occluded", occluded);
  fields.Add("occlusionReach", occlusionReach);
  fields.Add("lamps", lamps);
  fields.Add("haze", haze);
  fields.Add("hazeRange", hazeRange);
}

void SceneryDescription::Describe(FieldList& fields) {
  fields.Add("lighting", lighting);
  fields.Add("things", things);
  fields.Add("groups", groups);
  fields.Add("sky", sky);
}

}  // namespace velmo::bake
