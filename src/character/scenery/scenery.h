#pragma once

#include "engine/render/light.h"

namespace velmo {

// The room around the coach, and the switches that trade its looks for speed. A switch stores nothing, and
// does nothing in a scene that lacks what it switches.
class Scenery : public Component {
 public:
  Handle<SceneObject> Gym;
  Handle<SceneObject> ArtScene;
  Handle<SceneObject> ShowScene;
  Handle<Light> MainLight;
  Handle<SceneObject> hiddenByGym;  // of the art scene; not drawing it there saves a third of the frame

  // The one that was created last; empty when there is none.
  static Handle<Scenery> Existing();

  // 1 is the gym within the art scene, 2 the show scene alone, and any other level the art scene alone.
  static void SetScene(int level);
  static void SetShadow(bool on);
  static void SetPostEffect(bool on);
  static void SetOutLine(bool on);
  // What the three switches above show now, as they take it.
  static int Scene();
  static bool Shadow();
  static bool PostEffect();

  void Describe(FieldList& fields) override;

 protected:
  void OnCreate() override;
};

}  // namespace velmo
