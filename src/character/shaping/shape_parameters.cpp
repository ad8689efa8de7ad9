/*
 * Holds the tables that tie each named slider to the bones it moves, and the arithmetic that turns
 * a slider's value into a pose. Small helpers build the effects of a row, and they can be joined
 * with + when one slider drives several numbers. The tables are built on first use and handed out
 * as spans, which stay valid because the vectors are static and constant. ShapeEffect::Apply does
 * the writing, both for the live sliders and for WithDefaultShape, so the two agree on what a
 * value means.
 */
#include "character/shaping/shape_parameters.h"

namespace velmo {
namespace {

using enum ShapeEffect::Channel;
using Effects = std::vector<ShapeEffect>;

Effects One(std::string bone, ShapeEffect::Channel channel, float min, float max) {
  return {{std::move(bone), channel, min, max}};
}

// The range is the left bone's; the right one moves as its mirror image.
Effects Both(const std::string& bone, ShapeEffect::Channel channel, float min, float max) {
  // Mirroring across the plane x = 0 flips the position along x and the turns about y and z;
  // scales, the other positions and turns about x stay as they are. An AngleZ range of -15 to 15
  // therefore becomes 15 to -15 on the right bone.
  const float sign = channel == PositionX || channel == AngleY || channel == AngleZ ? -1 : 1;
  return {{bone + "_L", channel, min, max}, {bone + "_R", channel, sign * min, sign * max}};
}

// Joins two effect lists in order, so a row can chain as many as it needs. `first` is a copy,
// which leaves the caller's list alone.
Effects operator+(Effects first, const Effects& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Scales across the bone and leaves x alone. The range of 0.5 to 2 reaches its neutral size a
// third of the way up, which is why these rows default to 33: 0.5 + 1.5 * 0.33 = 0.995.
Effects Girth(const std::string& bone) { return Both(bone, ScaleY, 0.5f, 2) + Both(bone, ScaleZ, 0.5f, 2); }

// Width and height pass through 1 at slider value 25, the default of the row that uses this. A
// depth range should do the same, as 0.75 to 1.75 does: 0.75 + 1 * 0.25 = 1.
Effects Swell(const std::string& bone, float minDepth, float maxDepth) {
  return Both(bone, ScaleX, 0.9f, 1.3f) + Both(bone, ScaleY, 0.9f, 1.3f) +
         Both(bone, ScaleZ, minDepth, maxDepth);
}

std::vector<ShapeParameter> MakeBodyParameters(SkeletonVersion version) {
  const bool newer = version == SkeletonVersion::Newer;
  // The same slider has to scale another axis on each skeleton, because the bones lie differently.
  // "NeckWidth" writes the z scale on a newer skeleton and the x scale on an older one, and
  // `height` follows the bone's length.
  const auto width = newer ? ScaleZ : ScaleX;
  const auto thickness = newer ? ScaleY : ScaleZ;
  const auto height = newer ? ScaleX : ScaleY;
  // Both versions must give the same names in the same order, since ModifyBase pairs values and
  // parameters by index; just the effects may differ. No two rows write the same number of the
  // same bone, and a new row has to keep to that, or the result would depend on which slider moved
  // last. "ButtAngle" spells out both sides for newer skeletons because its angles mirror around
  // 90 and not 0: at 33 they are 84.9 and 95.1. In "BreastSpacing" the z range has equal ends,
  // which holds that position still at any value.
  return {
      {"Height", 30,
       newer ? One("cf_n_height", Scale, 0.9444f, 1.1285f)
             : One("", Scale, 0.9444f, 1.1285f) + One("cf_j_head", Scale, 1.0314f, 0.9484f)},
      {"HeadSize", 50, One("cf_s_head", Scale, 0.5f, 1.5f)},
      {"NeckWidth", 50, One("cf_s_neck", width, 0.5f, 1.5f)},
      {"NeckThikness", 50, One("cf_s_neck", thickness, 0.5f, 1.5f)},
      {"NeckHeight", 22},  // only the files have it
      {"BreastSize", 25,
       Both("cf_d_bust01", PositionY, 0.005f, -0.015f) + Both("cf_d_bust01", AngleY, -19, -27) +
           Swell("cf_d_bust01", 0.85f, 1.45f) + Swell("cf_d_bust02", 0.75f, 1.75f) +
           Swell("cf_d_bust03", 0.85f, 1.45f)},
      {"UpperTorsoWidth", 50, One("cf_s_spine02", width, 0.5f, 1.5f)},
      {"UpperTorsoThikness", 50, One("cf_s_spine02", thickness, 0.5f, 1.5f)},
      {"LowerTorsoWidth", 50, One("cf_s_spine01", width, 0.5f, 1.5f)},
      {"LowerTorsoThikness", 50, One("cf_s_spine01", thickness, 0.5f, 1.5f)},
      {"UpperHipWidth", 50, One("cf_s_waist01", width, 0.5f, 1.5f)},
      {"UpperHipThikness", 50, One("cf_s_waist01", thickness, 0.5f, 1.5f)},
      {"LowerHipWidth", 50, One("cf_s_waist02", width, 0.5f, 1.5f)},
      {"LowerHipThikness", 50, One("cf_s_waist02", thickness, 0.5f, 1.5f)},
      {"ButtThikness", 40, Both("cf_s_siri", thickness, 0.4f, 1.9f)},
      {"ButtHeight", 40, Both("cf_s_siri", height, 0.8f, 1.3f)},
      {"ButtWidth", 40, Both("cf_s_siri", width, 0.8f, 1.3f)},
      {"ButtAngle", 33,
       newer ? One("cf_s_siri_L", AngleZ, 75, 105) + One("cf_s_siri_R", AngleZ, 105, 75)
             : Both("cf_s_siri", AngleX, -15, 30)},
      {"BreastSpacing", 50,
       Both("cf_d_bust01", PositionX, -0.0367f, -0.0767f) +
           Both("cf_d_bust01", PositionZ, 0.04549226f, 0.04549226f)},
      {"BreastAngle", 50, Both("cf_d_bust01", AngleX, 14, -20)},
      {"ChestTorsoWidth", 50, One("cf_s_spine03", width, 0.5f, 1.5f)},
      {"ChestTorsoThikness", 50, One("cf_s_spine03", thickness, 0.5f, 1.5f)},
      {"ChestTorsoHeight", 50, One("cf_s_spine03", height, 0.5f, 1.5f)},
      {"Arm01", 33, Girth("cf_s_arm01")},
      {"Arm02", 33, Girth("cf_s_arm02")},
      {"Arm03", 33, Girth("cf_s_arm03")},
      {"ForeArm01", 33, Girth("cf_s_forearm01")},
      {"ForeArm02", 33, Girth("cf_s_forearm02")},
      {"Wrist", 33, Girth("cf_s_wrist")},
      {"Thigh01Width", 50, Both("cf_s_thigh01", width, 0.5f, 1.5f)},
      {"Thigh01Thikness", 50, Both("cf_s_thigh01", thickness, 0.5f, 1.5f)},
      {"Thigh02Width", 50, Both("cf_s_thigh02", width, 0.5f, 1.5f)},
      {"Thigh02Thikness", 50, Both("cf_s_thigh02", thickness, 0.5f, 1.5f)},
      {"Thigh03Width", 50, Both("cf_s_thigh03", width, 0.5f, 1.5f)},
      {"Thigh03Thikness", 50, Both("cf_s_thigh03", thickness, 0.5f, 1.5f)},
      {"Leg01Width", 50, Both("cf_s_leg01", width, 0.5f, 1.5f)},
      {"Leg01Thikness", 50, Both("cf_s_leg01", thickness, 0.5f, 1.5f)},
      {"Leg02Width", 50, Both("cf_s_leg02", width, 0.5f, 1.5f)},
      {"Leg02Thikness", 50, Both("cf_s_leg02", thickness, 0.5f, 1.5f)},
      {"Leg03Width", 50, Both("cf_s_leg03", width, 0.5f, 1.5f)},
      {"Leg03Thikness", 50, Both("cf_s_leg03", thickness, 0.5f, 1.5f)},
  };
}

std::vector<ShapeParameter> MakeFaceParameters() {
  // Positions and angles here are absolute local values, so a default need not come out as zero:
  // "EyeAngle" at 25 gives 7.6 - 60.8 * 0.25 = -7.6 degrees on the left and 7.6 on the right. The
  // number after the effects of "ChinSAngle" and "EarLowY" is the fileDefault. A file without
  // "ChinSAngle" reads as 10, which is -8 degrees, while the slider's own default of 50 is 0
  // degrees. As in the body's table, each row has numbers of its own, even where many rows share a
  // bone.
  return {
      {"OverallWidth", 50, One("cf_J_FaceBase", ScaleX, 0.5f, 1.5f)},
      {"OverallHeight", 50, One("cf_J_FaceBase", ScaleY, 0.5f, 1.5f)},
      {"OverallThikness", 50, One("cf_J_FaceBase", ScaleZ, 0.5f, 1.5f)},
      {"LowerFaceRrotrusion", 50, One("cf_J_FaceLow_tz", PositionZ, 0.01f, 0.05f)},
      {"LowerFaceHeight", 50, One("cf_J_FaceLow_tz", PositionY, -0.005f, 0.015f)},
      {"LowerFaceAngle", 50, One("cf_J_FaceLow_tz", AngleX, -10, 10)},
      {"LowerFaceWidth", 50, One("cf_J_FaceLow_sx", ScaleX, 0.8f, 1.2f)},
      {"LowerFaceNoMouthHeight", 50, One("cf_J_FaceLow_sx", PositionY, -0.01f, 0.01f)},
      {"LowerFaceNoMouthAngle", 50, One("cf_J_FaceLow_sx", AngleX, -10, 10)},
      {"AppleRrotrusion", 50, One("cf_J_CheekUpBase", PositionZ, -0.02f, 0.02f)},
      {"AppleWidth", 50, One("cf_J_CheekUpBase", ScaleX, 0.7f, 1.3f)},
      {"AppleAngle", 50, One("cf_J_CheekUpBase", AngleX, -20, 20)},
      {"JawPositionY", 50, One("cf_J_Chin_Base", PositionY, 0.01f, -0.01f)},
      {"JawWidth", 50, One("cf_J_Chin_Base", ScaleX, 0.5f, 1.5f)},
      {"JawProtrusion", 50, One("cf_J_Chin_Base", PositionZ, -0.02f, 0.02f)},
      {"JawAngle", 50, One("cf_J_Chin_Base", AngleX, -20, 20)},
      {"ChinSPositionY", 34, One("cf_J_Chin_s", PositionY, -0.03f, -0.04f)},
      {"ChinSProtrusion", 13, One("cf_J_Chin_s", PositionZ, 0.02f, 0.04f)},
      {"ChinSWidth", 33, One("cf_J_Chin_s", ScaleX, 0.5f, 2)},
      {"ChinSAngle", 50, One("cf_J_Chin_s", AngleX, -10, 10), 10},
      {"LowerJawPosition", 50, One("cf_J_ChinLow", PositionY, 0, -0.084f)},
      {"LowerJawProtrusion", 1, One("cf_J_ChinLow", PositionZ, 0.0021f, -0.02f)},
      {"LowerJawWidth", 33, One("cf_J_ChinLow", ScaleX, 0.5f, 2)},
      {"MouthWdith", 33, One("cf_J_MouthBase_rx", ScaleX, 0.5f, 2)},
      {"MouthHeight", 50, One("cf_J_MouthMove", PositionY, -0.01f, 0.01f)},
      {"MouthFront", 50, One("cf_J_MouthMove", PositionZ, -0.01f, 0.01f)},
      {"UpperFaceRrotrusion", 50, One("cf_J_FaceUp_tz", PositionZ, -0.01f, 0.01f)},
      {"FaceLenth", 50, One("cf_J_FaceUp_ty", PositionY, 0.01f, 0.05f)},
      {"UppweHeadSize", 50, One("cf_J_FaceUp_ty", Scale, 0.9f, 1.1f)},
      {"EarAngleX", 50, Both("cf_J_EarBase_ry", AngleX, -90, 90)},
      {"EarAngleY", 50, Both("cf_J_EarBase_ry", AngleY, -45, 45)},
      {"EarAngleZ", 33, Both("cf_J_EarBase_ry", AngleZ, -10, 20)},
      {"EarLowX", 78, Both("cf_J_EarLow", PositionX, 0, 0.01f)},
      {"EarLowY", 12, Both("cf_J_EarLow", PositionY, -0.02f, -0.04f), 13},
      {"EarLowZ", 18, Both("cf_J_EarLow", PositionZ, 0, -0.02f)},
      {"EarUpX", 22, Both("cf_J_EarUp", PositionX, -0.01f, -0.08f)},
      {"EarUpY", 10, Both("cf_J_EarUp", PositionY, 0.02f, 0.08f)},
      {"EarUpZ", 12, Both("cf_J_EarUp", PositionZ, 0, -0.08f)},
      {"EarUpTip", 100, Both("cf_J_EarUp", Scale, 0, 1)},
      {"UpperEyelidShape1", 66, Both("cf_J_Eye02_s", PositionY, -0.0181f, 0.0362f)},
      {"UpperEyelidShape2", 66, Both("cf_J_Eye03_s", PositionY, -0.0203f, 0.0406f)},
      {"UpperEyelidShape3", 66, Both("cf_J_Eye04_s", PositionY, -0.012f, 0.024f)},
      {"LowerEyelidShape1", 33, Both("cf_J_Eye08_s", PositionY, -0.0252f, 0.0126f)},
      {"LowerEyelidShape2", 33, Both("cf_J_Eye07_s", PositionY, -0.0368f, 0.0184f)},
      {"LowerEyelidShape3", 33, Both("cf_J_Eye06_s", PositionY, -0.032f, 0.016f)},
      {"InEyelidX", 50, Both("cf_J_Eye01_s", PositionX, 0, 0.0474f)},
      {"InEyelidY", 50, Both("cf_J_Eye01_s", PositionY, -0.0134f, 0.02f)},
      {"OutEyelidX", 50, Both("cf_J_Eye05_s", PositionX, 0, -0.0424f)},
      {"OutEyelidY", 50, Both("cf_J_Eye05_s", PositionY, -0.0188f, 0.02f)},
      {"EyeHeight", 50, Both("cf_J_Eye_rz", ScaleY, 0.5f, 1.5f)},
      {"EyeWidth", 50, Both("cf_J_Eye_rz", ScaleX, 0.5f, 1.5f)},
      {"EyeAngle", 25, Both("cf_J_Eye_rz", AngleZ, 7.6f, -53.2f)},
      {"EyePositionX", 50, Both("cf_J_Eye_rz", PositionX, 0.02f, -0.02f)},
      {"EyePositionY", 50, Both("cf_J_Eye_rz", PositionY, -0.02f, 0.02f)},
      {"EyePositionZ", 50, Both("cf_J_Eye_rz", PositionZ, -0.02f, 0.02f)},
      {"NoseAllPositionZ", 50, One("cf_J_NoseBase", PositionZ, 0.0466f, 0.0866f)},
      {"NoseSize", 25, One("cf_J_NoseBase_rx", PositionZ, -0.01f, 0.03f)},
      {"NosePositionY", 50, One("cf_J_NoseBase_rx", PositionY, -0.02f, 0.02f)},
      {"BridgeHeight", 25, One("cf_J_NoseBridge_rx", PositionZ, -0.01f, 0.03f)},
      {"BridgePositionY", 50, One("cf_J_NoseBridge_rx", PositionY, -0.04f, 0.04f)},
      {"BridgeAngle", 10, One("cf_J_NoseBridge_rx", AngleX, 10, -90)},
      {"ChinPositionY", 50, One("cf_J_ChinTip_Base", PositionY, -0.0565f, 0.0235f)},
      {"ChinProtrusion", 50, One("cf_J_ChinTip_Base", PositionZ, -0.0325f, 0.0674f)},
      {"ChinWidth", 1, One("cf_J_ChinTip_Base", ScaleX, 1, 10)},
      {"EyebrowPositionX", 50, Both("cf_J_Mayumoto", PositionX, -0.05f, -0.0644f)},
      {"EyebrowPositionY", 50, One("cf_J_Mayu_ty", PositionY, 0.03f, 0.0688f)},
      {"EyebrowPositionZ", 1, One("cf_J_Mayu_ty", PositionZ, 0.106f, 0.11f)},
      {"EyebrowAngle", 50, Both("cf_J_Mayumoto", AngleZ, -15, 15)},
      {"EyebrowShapeInner", 1, Both("cf_J_MayuMid_s", AngleZ, 0.3f, -30)},
      {"EyebrowShapeOuter", 1, Both("cf_J_MayuTip_s", AngleZ, -0.3f, 30)},
  };
}

}  // namespace

void ShapeEffect::Apply(int value, Transform& local) const {
  // Linear and not clamped, so values outside 0 to 100 carry on along the line: for a range of 0.5
  // to 1.5, 50 gives 1 and 120 gives 1.7.
  const float amount = (max - min) * static_cast<float>(value) / 100 + min;
  // Works because the channels come in groups of three, in the order x, y, z: PositionY is 4 and
  // gives 1, AngleZ is 8 and gives 2. A new channel must not break up these groups.
  const int axis = channel % 3;
  // Has to be tested first: Scale is the last channel, so the next test would take it for an angle
  // about x.
  if (channel == Scale) {
    local.scale = Vec3(amount);
  } else if (channel >= AngleX) {
    // The rotation has no separate number for one axis, so it is split into angles, one of them is
    // replaced and the whole is built again.
    Vec3 angles = ToEuler(local.rotation);
    angles[axis] = amount;
    local.rotation = FromEuler(angles);
  } else {
    (channel >= PositionX ? local.position : local.scale)[axis] = amount;
  }
}

ShapeParameters BodyParameters(SkeletonVersion version) {
  // Indexed by the enum's value, so the older skeleton must stay first. Both tables are made
  // together at the first call, and callers hold spans and even bone names that point into them.
  static const std::vector<ShapeParameter> kByVersion[] = {MakeBodyParameters(SkeletonVersion::Older),
                                                           MakeBodyParameters(SkeletonVersion::Newer)};
  return kByVersion[static_cast<int>(version)];
}

ShapeParameters FaceParameters() {
  static const std::vector<ShapeParameter> kParameters = MakeFaceParameters();
  return kParameters;
}

// Works on its own copy of `local` and returns it. Names must match in full, including "_L" or
// "_R", and an empty name picks the effects on the shaped object itself. Whatever no effect writes
// comes back unchanged.
Transform WithDefaultShape(ShapeParameters parameters, std::string_view bone, Transform local) {
  for (const ShapeParameter& parameter : parameters) {
    for (const ShapeEffect& effect : parameter.effects) {
      // The search goes on after a match, because several parameters can each set a different
      // number of one bone. It uses defaultValue and not fileDefault, so the pose is that of
      // untouched sliders.
      if (effect.bone == bone) effect.Apply(parameter.defaultValue, local);
    }
  }
  return local;
}

}  // namespace velmo
