#pragma once

#include <array>
#include <optional>
#include <string>

#include "bake/geometry/surface.h"

namespace velmo::bake {

// A model in the game's space, on its way to a file. Its parts refer to each other by index.
struct Model {
  struct Influence {
    std::array<int, 4> joints{};  // into the skin's list
    Vec4 weights{1, 0, 0, 0};     // scaled to add up to 1 on writing
  };

  // How far each vertex and its normal move. Either list may be empty, and zeros take no room.
  struct Morph {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
  };

  struct Material {
    std::string name;  // "Material/..." stands for that resource in the game
    Color color = kWhite;
    std::string png;     // the bytes of its texture, if it has one
    std::string shader;  // empty for the characters' own
    bool doubleSided = false;
    bool transparent = false;
    bool coarse = false;  // its texture is never seen small, so it needs no mipmaps; nor does it repeat
  };

  // Triangles of one material. Each list has an entry for every vertex, or none.
  struct Primitive {
    Surface surface;
    int material = 0;
    std::vector<Color> colors;
    std::vector<Influence> influences;
    std::vector<Morph> morphs;  // one for each of the node's names
  };

  struct Node {
    std::string name;
    int parent = -1;  // an earlier node
    Transform local;
    std::vector<Primitive> primitives;  // with a skin, they are in the model's space
    std::vector<std::string> morphNames;
    int skin = -1;
  };

  struct Skin {
    std::vector<int> joints;
    // Where the joints were when the meshes were modelled; when empty, where the nodes are.
    std::vector<Mat4> bindPose;
  };

  // Between keys it runs straight.
  struct Curve {
    enum Channel { Rotation, Position, Scale };

    int node = 0;
    Channel channel = Rotation;
    std::vector<float> times;  // seconds, rising
    std::vector<Vec4> values;  // a rotation as x, y, z, w
  };

  struct Animation {
    std::string name;
    std::vector<Curve> curves;
  };

  // Each returns the new index.
  int AddNode(Node node);
  int AddMaterial(Material material);
  // Fails when there is none of that name.
  int NodeNamed(std::string_view name) const;
  Mat4 WorldMatrix(int node) const;

  std::vector<Node> nodes;
  std::vector<Material> materials;
  std::vector<Skin> skins;
  std::vector<Animation> animations;
};

// The bytes of a binary glTF 2.0 file.
std::string ToGlb(const Model& model);

}  // namespace velmo::bake
