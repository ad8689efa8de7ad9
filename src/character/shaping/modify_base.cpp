/*
 * Looks up the bones once at the start and then, at each update, writes the parameters whose value
 * differs from the one last applied.
 */
#include "character/shaping/modify_base.h"

#include "core/global_define.h"
#include "engine/base/log.h"

namespace velmo {

void ModifyBase::OnStart() {
  // Asked for here because a virtual call in the base constructor would not reach ModifyBody,
  // whose answer depends on the object's name.
  m_parameters = Parameters();
  // The new entries are empty rather than 0, so the first update applies every parameter, even one
  // whose value is 0.
  m_applied.resize(m_parameters.size());
  for (const ShapeParameter& parameter : m_parameters) {
    for (const ShapeEffect& effect : parameter.effects) {
      // Effects share bones, so each name is searched for once. A failed search keeps its empty
      // entry, which gives one warning and lets Apply skip the bone.
      const auto [entry, isNew] = m_bones.try_emplace(effect.bone);
      if (!isNew) continue;
      entry->second = effect.bone.empty() ? Object() : Object().Find(effect.bone);
      if (!entry->second) Log::Warning("{} has no bone \"{}\" to shape", Object().name, effect.bone);
    }
  }
}

void ModifyBase::OnUpdate() {
  for (std::size_t i = 0; i < m_applied.size(); ++i) {
    // One index serves both lists, so Parameters must keep the order of `values` and may differ in
    // effects alone.
    const int value = values.All()[i];
    if (m_applied[i] == value) continue;
    Apply(m_parameters[i], value);
    m_applied[i] = value;
  }
}

void ModifyBase::Apply(const ShapeParameter& parameter, int value) const {
  for (const ShapeEffect& effect : parameter.effects) {
    const Handle<SceneObject> bone = m_bones.at(effect.bone);
    if (!bone) continue;
    // An effect changes one part of the pose, so the rest is read first to keep what other
    // parameters wrote.
    Transform local = bone->Local();
    effect.Apply(value, local);
    bone->SetLocal(local);
  }
}

void ModifyBase::SaveBoneInfo() const {
  std::string text;
  const auto addLine = [&](std::string_view bone, std::string_view what, Vec3 value) {
    text += fmt::format("{} {}：{} , {} , {}\n", bone, what, value.x, value.y, value.z);
  };
  for (const auto& [name, bone] : m_bones) {
    if (!bone) continue;
    addLine(bone->name, "旋转", bone->LocalEuler());
    addLine(bone->name, "缩放", bone->LocalScale());
  }
  Log::Write(LogLevel::Info, text);
}

ShapeParameters ModifyBody::Parameters() const {
  const bool older =
      Object().name == GlobalDefine::kOld_DB_BaseName || Object().name == "Sport_TPose_MC(Clone)";
  return BodyParameters(older ? SkeletonVersion::Older : SkeletonVersion::Newer);
}

}  // namespace velmo
