/*
 * Switches the look of the room through static calls, which find the registered Scenery or the
 * main camera anew each time and read the present state back from the objects themselves.
 */
#include "character/scenery/scenery.h"

#include "character/effects/velmo_post_fx.h"
#include "engine/scene/fields.h"
#include "engine/service.h"

namespace velmo {

Handle<Scenery> Scenery::Existing() { return Service<Handle<Scenery>>(); }

// A later instance takes over the single slot, and the static calls then act on that one.
void Scenery::OnCreate() { Service<Handle<Scenery>>() = this; }

void Scenery::Describe(FieldList& fields) {
  fields.Add("Gym", Gym);
  fields.Add("ArtScene", ArtScene);
  fields.Add("ShowScene", ShowScene);
  fields.Add("MainLight", MainLight);
  fields.Add("hiddenByGym", hiddenByGym);
}

void Scenery::SetScene(int level) {
  const Handle<Scenery> scenery = Existing();
  if (!scenery) return;
  scenery->Gym->SetActive(level == 1);
  scenery->ArtScene->SetActive(level != 2);
  scenery->hiddenByGym->SetActive(level != 1);
  scenery->ShowScene->SetActive(level == 2);
  // This is a global of the shaders and not part of the scene objects, so it has to change along
  // with them.
  Service<ShaderGlobals>().properties.Set("_Daylight", level == 2 ? 0.0f : 1.0f);
}

void Scenery::SetShadow(bool on) {
  if (const Handle<Scenery> scenery = Existing()) scenery->MainLight->softShadows = on;
}

void Scenery::SetPostEffect(bool on) {
  const Handle<Camera> camera = Camera::Main();
  // The effect is looked for on the main camera's own object, so this works without a Scenery.
  if (const Handle<VelmoPostFx> effect = camera ? camera->Object().Get<VelmoPostFx>() : nullptr)
    effect->PostFXEnabled = on;
}

int Scenery::Scene() {
  const Handle<Scenery> scenery = Existing();
  if (!scenery) return 1;
  // The show scene is asked first. A level such as 7 was shown as the art scene alone and so reads
  // back as 0.
  return scenery->ShowScene->ActiveSelf() ? 2 : scenery->Gym->ActiveSelf() ? 1 : 0;
}

bool Scenery::Shadow() {
  const Handle<Scenery> scenery = Existing();
  return scenery && scenery->MainLight->softShadows;
}

bool Scenery::PostEffect() {
  const Handle<Camera> camera = Camera::Main();
  const Handle<VelmoPostFx> effect = camera ? camera->Object().Get<VelmoPostFx>() : nullptr;
  return effect && effect->PostFXEnabled;
}

void Scenery::SetOutLine(bool on) { Service<ShaderGlobals>().keywords.Set("G_SSR", on); }

}  // namespace velmo
