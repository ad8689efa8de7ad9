/*
 * Turns a binary glTF file into a tree of scene objects with renderers, meshes, materials and
 * textures. ModelReader first makes an object for each node that the chosen scene reaches, then
 * goes over the nodes again to add renderers. Meshes, materials and textures are made on first use
 * and kept in maps, so that nodes which name the same one share it.
 */
#include "engine/render/model.h"

#include <tiny_gltf.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/error.h"
#include "engine/render/gltf_mesh.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace velmo {
namespace {

std::string ShaderOf(const tinygltf::Material& material) {
  if (material.extras.Has("shader")) return material.extras.Get("shader").Get<std::string>();
  return material.extensions.contains("KHR_materials_unlit") ? "Unlit" : "Character";
}

class ModelReader {
 public:
  explicit ModelReader(std::string_view bytes)
      : m_file(bytes), m_model(m_file.Model()), m_objects(m_model.nodes.size()) {}

  std::unique_ptr<SceneObject> Read() {
    if (m_model.scenes.empty()) Fail("the model has no scene");
    // The default scene is -1 when the file names none, and the first one is then used.
    const std::vector<int>& tops = m_model.scenes.at(std::max(m_model.defaultScene, 0)).nodes;
    std::unique_ptr<SceneObject> root;
    if (tops.size() == 1) {
      root = MakeObject(tops.front(), 0);
    } else {
      root = std::make_unique<SceneObject>("");
      for (const int top : tops) root->Adopt(MakeObject(top, 0));
    }
    // Waits until the whole tree stands, since a skin may name joints anywhere in it. Nodes
    // outside the chosen scene have no object and are passed over.
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
      if (m_objects[i] && m_model.nodes[i].mesh >= 0) AddRenderer(m_model.nodes[i], *m_objects[i]);
    }
    return root;
  }

 private:
  std::unique_ptr<SceneObject> MakeObject(int index, int depth) {
    constexpr int kDeepest = 256;
    const tinygltf::Node& node = m_model.nodes.at(index);
    // A node met twice has two parents or is its own ancestor; either would break the ownership by
    // one parent. The depth limit bounds the recursion on a long chain.
    if (m_objects[index] || depth > kDeepest) Fail("the nodes do not form a tree at \"{}\"", node.name);
    auto object = std::make_unique<SceneObject>(node.name);
    // Noted before the children are visited, so that a node which leads back to itself is caught.
    m_objects[index] = object.get();
    object->SetLocal(m_file.NodePose(index));
    for (const int child : node.children) object->Adopt(MakeObject(child, depth + 1));
    return object;
  }

  void AddRenderer(const tinygltf::Node& node, SceneObject& object) {
    // The skin is part of the key because ReadMesh takes it too: one mesh under two skins is read
    // twice, under the same skin once.
    std::shared_ptr<Mesh>& mesh = m_meshes[{node.mesh, node.skin}];
    if (!mesh) mesh = ReadMesh(m_file, node.mesh, node.skin);
    const bool deforms = node.skin >= 0 || !mesh->blendShapes.empty();
    MeshRenderer& renderer = deforms ? AddSkinnedRenderer(node, object) : object.Add<MeshRenderer>();
    renderer.mesh = mesh;
    for (const tinygltf::Primitive& primitive : m_model.meshes[node.mesh].primitives) {
      // Null materials are added as well, since a renderer matches materials to sub-meshes by
      // index and a gap would shift the rest.
      renderer.materials.push_back(MaterialAt(primitive.material));
    }
  }

  SkinnedMeshRenderer& AddSkinnedRenderer(const tinygltf::Node& node, SceneObject& object) const {
    auto& renderer = object.Add<SkinnedMeshRenderer>();
    if (node.skin < 0) return renderer;
    // In the order of the skin's joints, as bones are referred to by index. A joint outside the
    // scene still takes its place, with a null object.
    for (const int joint : m_model.skins[node.skin].joints) renderer.bones.emplace_back(m_objects.at(joint));
    return renderer;
  }

  // Primitives without a material have index -1 and share one made from the glTF defaults.
  std::shared_ptr<Material> MaterialAt(int index) {
    std::shared_ptr<Material>& material = m_materials[index];
    if (!material) material = MakeMaterial(index < 0 ? tinygltf::Material() : m_model.materials.at(index));
    return material;
  }

  std::shared_ptr<Material> MakeMaterial(const tinygltf::Material& source) {
    // Comes before the test for shaders, so these names are required from the store in any case.
    if (source.name.starts_with("Material/")) return Resources().Require<Material>(source.name);
    // Tools read models for their shapes alone, from a store that holds no shaders yet.
    if (!Resources().Exists<Shader>("Shaders/Character")) return nullptr;
    const std::shared_ptr<Material> material = Material::WithShader(ShaderOf(source));
    material->name = source.name;
    if (source.doubleSided) material->state.cull = Cull::Off;
    if (source.alphaMode == "BLEND") material->MakeTransparent();

    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    // Four numbers are read through the pointer below, so there must be four. glTF gives this
    // factor in linear light, hence the conversion.
    if (surface.baseColorFactor.size() == 4) {
      material->properties.Set("_Color", LinearToSrgb(glm::make_vec4(surface.baseColorFactor.data())));
    }
    if (surface.baseColorTexture.index >= 0) {
      material->properties.Set("_MainTex", TextureAt(surface.baseColorTexture.index));
    }
    return material;
  }

  // Kept by texture, not by image: two textures that use one image with different samplers each
  // get their own copy.
  std::shared_ptr<Texture> TextureAt(int index) {
    std::shared_ptr<Texture>& texture = m_textures[index];
    if (texture) return texture;
    const tinygltf::Texture& source = m_model.textures.at(index);
    const tinygltf::Sampler sampler =
        source.sampler < 0 ? tinygltf::Sampler() : m_model.samplers.at(source.sampler);
    texture = std::make_shared<Texture>(
        Image::FromPng(m_file.BufferView(m_model.images.at(source.source).bufferView)));
    // Without a sampler the library's defaults apply, so the texture repeats and has mipmaps. Only
    // the wrap along u is looked at, and a mirrored wrap counts as repeating.
    texture->sampling = {.repeat = sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE,
                         .mipmaps = sampler.minFilter != TINYGLTF_TEXTURE_FILTER_LINEAR};
    return texture;
  }

  // Must stay declared before m_model, which is initialised from it and refers to its contents.
  const GltfFile m_file;
  const tinygltf::Model& m_model;
  std::vector<SceneObject*> m_objects;                            // by node
  std::map<std::pair<int, int>, std::shared_ptr<Mesh>> m_meshes;  // by mesh and skin
  std::map<int, std::shared_ptr<Material>> m_materials;
  std::map<int, std::shared_ptr<Texture>> m_textures;
};

}  // namespace

std::unique_ptr<SceneObject> DecodeModel(const ResourceFile& file) {
  std::unique_ptr<SceneObject> root = ModelReader(file.bytes).Read();
  // Set last, to replace the name that a lone top node brought from the file.
  root->name = file.Name();
  return root;
}

}  // namespace velmo
