/*
 * Builds a dressed coach out of a costume, and writes a costume back to its file form. ReadJson
 * and NewReadJson only choose the costume, which Select stores in m_costume; the coach changes
 * when GenerateCharacter is called, so one of them has to succeed first. The build runs in a fixed
 * order, because later steps use what earlier ones left on the skeleton or on the
 * CharacterManager. The names of the skeleton and head last built are remembered so that those two
 * can be kept, while hair and accessories are made anew each time.
 */
#include "character/assembly/change_clothes_generate.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "character/assembly/character_manager.h"
#include "character/assembly/clothes_preloader.h"
#include "character/face/head_cortrol.h"
#include "character/face/sweat_controller.h"
#include "character/shaping/character_message.h"
#include "core/global_define.h"
#include "core/sound/sounds_manager.h"
#include "core/utility/string_utility.h"
#include "data/config/clothes_mgr.h"
#include "engine/animation/spring_bone.h"
#include "engine/audio/audio_source.h"
#include "engine/base/file.h"
#include "engine/render/combine_meshes.h"
#include "engine/scene/fields.h"
#include "engine/scene/named.h"

namespace velmo {
namespace {

constexpr std::size_t kSkirtChains = 8;

// The index counts from 0 among the spring bones on "cf_j_root": with three of them, 2 is the last
// that works and 3 fails.
SpringBone& RootSpring(const SceneObject& root, std::size_t index) {
  const std::vector<Handle<SpringBone>> springs = root.Require("cf_j_root").GetAll<SpringBone>();
  if (index >= springs.size()) Fail("{} has no spring bone number {}", root.name, index);
  return *springs[index];
}

// Its spring bones keep clear of the body and of the floor.
SceneObject& Attach(const Template& piece, const SceneObject& root, std::string_view boneName) {
  SceneObject& instance = piece.Instantiate(root.Require(boneName));
  instance.SetLocal({});
  SpringColliders colliders = root.GetAllBelow<SpringCollider>();
  // Planes move ahead of the other colliders, and each group keeps its own order.
  std::ranges::stable_partition(colliders,
                                [](auto collider) { return dynamic_cast<SpringPlane*>(collider.Get()); });
  for (const Handle<SpringBone>& spring : instance.GetAllBelow<SpringBone>()) {
    // Added behind the colliders that the piece brought along, which stay.
    spring->colliders->insert(spring->colliders->end(), colliders.begin(), colliders.end());
  }
  return instance;
}

// They are hidden at once, so that neither a picture nor a search finds them in the rest of the frame.
void DestroyAll(std::vector<Handle<SceneObject>>& objects) {
  // The list is emptied before the first object goes, so its owner keeps no handle to a destroyed
  // one.
  for (const Handle<SceneObject>& object : std::exchange(objects, {})) {
    if (!object) continue;
    object->SetActive(false);
    object->Destroy();
  }
}

SkinnedMeshRenderer& BodyRenderer(SceneObject& root) {
  // The head has skinned meshes too, but is not on a skeleton that has yet to get its own.
  if (const Handle<SkinnedMeshRenderer> renderer = root.GetBelow<SkinnedMeshRenderer>()) return *renderer;
  // A new skeleton has no skinned mesh yet, so the renderer is added to its first child, which
  // therefore has to exist.
  if (root.Children().empty()) Fail("{} has no bones", root.name);
  return root.Children().front()->Add<SkinnedMeshRenderer>();
}

std::string NameOf(const ClothesInfo::TemplatePtr& model) { return model ? model->Name() : ""; }
std::string NameOf(const ClothesInfo::MaterialPtr& material) { return material ? material->name : ""; }

// Null entries vanish without leaving a gap: A, null, B gives "A|B".
std::string JoinNames(const std::vector<ClothesInfo::TemplatePtr>& models) {
  std::vector<std::string> names;
  for (const ClothesInfo::TemplatePtr& model : models) {
    if (model) names.push_back(model->Name());
  }
  return fmt::format("{}", fmt::join(names, "|"));
}

// The file form of what was loaded: a piece that did not load is left out, and a material that fell back is
// named by what it fell back to.
ClothesJsonData Selection(const ClothesInfo& costume) {
  // Starting from the description as read keeps the fields that are not rewritten below, such as
  // dressJoint.
  ClothesJsonData description = costume.jsonData;
  description.elementList = JoinNames(costume.elements);
  description.skirtList = JoinNames(costume.skirts);
  description.frontHair = NameOf(costume.frontHair);
  description.backHair = NameOf(costume.backHair);

  std::vector<std::string> names, parents, types, radii;
  // The four lists run in parallel, so every accessory adds one entry to each, even if it is
  // blank. Two accessories, the first with spring type 1 and the second with none, give the types
  // "1| ".
  for (const ClothesInfo::Accessory& accessory : costume.accessories) {
    names.push_back(NameOf(accessory.model));
    parents.push_back(accessory.parentName);
    types.push_back(accessory.springType ? std::to_string(*accessory.springType) : " ");
    radii.push_back(fmt::format("{}", accessory.extraRadius));
  }
  description.acsList = fmt::format("{}", fmt::join(names, "|"));
  description.acsParentNameList = fmt::format("{}", fmt::join(parents, "|"));
  description.acsBoneTypeList = fmt::format("{}", fmt::join(types, "|"));
  description.acsBoneRadiusList = fmt::format("{}", fmt::join(radii, "|"));

  const auto materialOn = [&](std::string_view mesh) {
    for (const auto& [name, material] : costume.headMaterials) {
      if (name == mesh) return NameOf(material);
    }
    return std::string();
  };
  description.headMaterial = materialOn("cf_O_face");
  description.eyeMaterial = materialOn("cf_Ohitomi_L02");
  description.eyeMaterial_R = materialOn("cf_Ohitomi_R02");
  description.OhitomiMaterial = materialOn("cf_Ohitomi_L");
  description.eyelineMaterial = materialOn("cf_O_eyeline");
  description.eyelineLowMaterial = materialOn("cf_O_eyeline_low");
  description.mayugeMaterial = materialOn("cf_O_mayuge");
  description.bodyMaterial = NameOf(costume.bodyMaterial);
  // Select may have carried the skeleton and the body over from the costume before; the saved form
  // then names them, though the description that was read left them empty.
  description.bone = NameOf(costume.bone);
  description.body = NameOf(costume.body);
  return description;
}

}  // namespace

void ChangeClothesGenerate::Describe(FieldList& fields) { fields.Add("head", head); }

CharacterManager& ChangeClothesGenerate::Manager() const { return *Object().Get<CharacterManager>(); }

bool ChangeClothesGenerate::ReadJson(const std::string& name) {
  const auto description = ClothesMgr::Instance().Load(name);
  if (description) Select(name, ClothesInfo::Load(*description));
  return description != nullptr;
}

bool ChangeClothesGenerate::NewReadJson(const std::string& name) {
  // A name such as "coat_no" is looked up as it stands and then as "coat". Whichever is found, the
  // costume is stored under the name asked for, so clothesName stays "coat_no" and SaveJson writes
  // to that name.
  for (const std::string& candidate : {name, StringUtility::ReplaceAll(name, "_no", "")}) {
    if (const ClothesInfo* const costume = ClothesPreloader::Init().GetItem(candidate)) {
      Select(name, *costume);
      return true;
    }
  }
  Log::Error("[严重错误] 没有加载到该文件, name={}", name);
  return false;
}

// An empty name in the description means that the current skeleton or body stays. One that was
// named but is null is not replaced: a missing body is accepted, a missing skeleton fails. The
// check comes before anything is stored, so a failure leaves the former costume and its name in
// place.
void ChangeClothesGenerate::Select(const std::string& name, ClothesInfo costume) {
  if (costume.jsonData.bone.empty()) costume.bone = m_costume.bone;
  if (costume.jsonData.body.empty()) costume.body = m_costume.body;
  if (!costume.bone) Fail("the costume {} has no skeleton", name);
  m_costume = std::move(costume);
  clothesName = name;
}

void ChangeClothesGenerate::SaveJson() const {
  ReplaceFile(ClothesMgr::ReadJsonPath(clothesName), Selection(m_costume).ToText());
  Log::Info("服装信息保存成功");
}

SceneObject& ChangeClothesGenerate::GenerateCharacter(Handle<SceneObject> current, bool enableSkirt) {
  if (!m_costume.bone) Fail("no costume has been read");
  // The skeleton is kept when its template has the same name as the one last built; a null handle
  // always leads to a new one.
  SceneObject& root =
      current && m_currentBoneName == m_costume.bone->Name() ? *current : ReplaceSkeleton(current);
  StiffenSkirt(root);
  // Before the head goes on: BodyRenderer takes a skinned mesh it finds below the root, and on a
  // new skeleton that would be one of the head's.
  MergeMeshes(root, enableSkirt);
  GenerateHead(root);
  GenerateHair(root);
  GenerateAcs(root);
  // After GenerateHead, because it takes the ModifyHead from the head that the manager holds by
  // then.
  ReadShape(root);
  return root;
}

SceneObject& ChangeClothesGenerate::ReplaceSkeleton(Handle<SceneObject> old) {
  m_currentBoneName = m_costume.bone->Name();
  if (old) {
    // Props may hang on bones of the old skeleton and would be destroyed with it, so they first
    // move to this object, keeping their place in the world.
    for (const Handle<SceneObject>& prop : Manager().Props()) {
      if (prop) prop->SetParent(Object(), Keep::WorldPose);
    }
    old->Destroy();
  }
  SceneObject& root = m_costume.bone->Instantiate(Object());
  // Only the template's own scale is kept; the rest of the local pose goes back to its defaults.
  root.SetLocal({.scale = root.LocalScale()});
  // CharacterManager::SetGaze uses this component without checking for it, so each new skeleton
  // has to have one.
  root.GetOrAdd<HeadCortrol>().headLook = CharacterManager::PrefersHeadLook();
  Manager().Adopt(root);
  return root;
}

void ChangeClothesGenerate::StiffenSkirt(const SceneObject& root) const {
  // Skeletons of any other name keep their skirt spring as it was modelled.
  if (root.name != GlobalDefine::kNew_DB_BaseName && root.name != GlobalDefine::kOld_DB_BaseName) return;
  SpringBone& skirt = RootSpring(root, 0);
  // Only ever grows the list, so exclusions beyond the first eight survive.
  skirt.exclusions.resize(std::max(skirt.exclusions.size(), kSkirtChains));
  for (std::size_t chain = 0; chain < kSkirtChains; ++chain) {
    // With a dressJoint of 3, chain 0 excludes "cf_j_sk_00_03" and chain 7 "cf_j_sk_07_03".
    skirt.exclusions[chain] = root.Find(fmt::format("cf_j_sk_0{}_0{}", chain, m_costume.jsonData.dressJoint));
  }
  skirt.Restart();
}

void ChangeClothesGenerate::MergeMeshes(SceneObject& root, bool enableSkirt) const {
  std::vector<ClothesInfo::TemplatePtr> models = m_costume.elements;
  if (enableSkirt) models.insert(models.end(), m_costume.skirts.begin(), m_costume.skirts.end());
  // The body goes last because the override below counts on its material being the last of the
  // merged mesh.
  models.push_back(m_costume.body);
  std::erase(models, nullptr);

  std::vector<Handle<SkinnedMeshRenderer>> pieces;
  for (const ClothesInfo::TemplatePtr& model : models) {
    // The meshes are read from the templates themselves, so no garment is instantiated for the
    // merge.
    for (const Handle<SkinnedMeshRenderer>& piece : model->Root().GetAllBelow<SkinnedMeshRenderer>()) {
      if (!piece->mesh) Log::Write(LogLevel::Error, piece->Object().name);
      pieces.push_back(piece);
    }
  }
  SkinnedMeshRenderer& target = BodyRenderer(root);
  CombineSkinnedMeshes(pieces, root, target);
  // Without a body, the last material is a garment's.
  if (m_costume.body && m_costume.bodyMaterial && !target.materials.empty())
    target.materials.back() = m_costume.bodyMaterial;

  if (const Handle<SweatController> sweat = SweatController::instance()) {
    // Cleared here only: GenerateHead adds the face to the same controller without clearing, so it
    // has to come after this.
    sweat->ClearAndReset(false);
    sweat->ParticlesAddAndInit(target, true);
  }
}

void ChangeClothesGenerate::GenerateHead(SceneObject& root) {
  if (!head) Fail("there is no head template");
  SceneObject& socket = root.Require("cf_s_head");
  // A reference into the manager, so that a new head is recorded there as soon as it is assigned.
  Handle<SceneObject>& live = Manager().head;
  if (!live || m_currentHeadName != head->Name()) {
    std::vector replaced = {live};
    DestroyAll(replaced);
    live = head->Instantiate(socket);
    m_currentHeadName = head->Name();
  }
  // A head that was kept also has to move, since the skeleton may be a new one.
  live->SetParent(socket);
  live->SetLocal({});

  for (const auto& [mesh, material] : m_costume.headMaterials) {
    std::vector<ClothesInfo::MaterialPtr>& slots = RequireNamed<SkinnedMeshRenderer>(*live, mesh).materials;
    // Only the first slot is replaced, and a null material leaves the slot as it is.
    if (material && !slots.empty()) slots.front() = material;
  }
  if (const Handle<SweatController> sweat = SweatController::instance()) {
    sweat->ParticlesAddAndInit(RequireNamed<SkinnedMeshRenderer>(*live, "cf_O_face"), true);
  }
  if (const Handle<SoundsManager> sounds = SoundsManager::Existing())
    sounds->AdoptVoiceSource(*live->Get<AudioSource>());
}

void ChangeClothesGenerate::GenerateHair(SceneObject& root) {
  DestroyAll(m_hair);
  for (const ClothesInfo::TemplatePtr& hair : {m_costume.backHair, m_costume.frontHair}) {
    if (hair) m_hair.push_back(Attach(*hair, root, "cf_J_FaceUp_ty"));
  }
}

void ChangeClothesGenerate::GenerateAcs(SceneObject& root) {
  DestroyAll(m_accessories);
  // These handles point at springs of the accessories just destroyed, so both lists are emptied
  // together.
  m_typedSprings.clear();
  for (const ClothesInfo::Accessory& accessory : m_costume.accessories) {
    SceneObject& instance = Attach(*accessory.model, root, accessory.parentName);
    m_accessories.push_back(instance);
    if (!accessory.springType) continue;
    SpringBone& spring = *instance.GetBelow<SpringBone>();
    // The accessory's radius is that of its leader on "cf_j_root" plus its own extra: 0.05 and
    // 0.01 give 0.06.
    spring.radius = RootSpring(root, *accessory.springType).radius + accessory.extraRadius;
    m_typedSprings.emplace_back(spring, accessory);
  }
}

// CharacterManager::PlayAnimation calls this for each clip, as it may just have changed the
// leader's radius. The radius is worked out afresh from the leader, so the extra does not add up
// from call to call.
void ChangeClothesGenerate::ShareSpringsWithAccessories(const SceneObject& root) const {
  for (const auto& [spring, accessory] : m_typedSprings) {
    const SpringBone& leader = RootSpring(root, *accessory.springType);
    // Replaces the list that Attach filled.
    spring->colliders = leader.colliders;
    spring->radius = leader.radius + accessory.extraRadius;
    spring->Restart();
  }
}

// A shape file that is broken is no reason to leave the page that asked for the coach half made.
void ChangeClothesGenerate::ReadShape(SceneObject& root) const {
  CharacterMessage& shape = *root.Get<CharacterMessage>();
  shape.characterName = Manager().characterName;
  shape.modifyBodyInstance = root.Get<ModifyBody>();
  shape.modifyHeadInstance = Manager().head->Get<ModifyHead>();
  Guarded([&] { shape.ReadJson(); });
}

}  // namespace velmo
