#pragma once

#include <array>

#include "core/scene_singleton.h"

namespace velmo {

class Animator;
class ChangeClothesGenerate;
struct ConfigDataSport;

// The one way to the coach: builds them in a costume, and plays their clips with the props, the expression
// and the springs that go with each. A build comes before any clip.
class CharacterManager : public SceneSingleton<CharacterManager> {
 public:
  // These are empty before the first build.
  Handle<SceneObject> character;  // carries the Animator, ModifyBody, CharacterMessage and HeadCortrol
  Handle<SceneObject> head;
  Handle<SceneObject> bustPoint, waistPoint, siriPoint;
  Handle<SceneObject> LegLPoint, LegRPoint;  // as the player sees them
  std::string characterName;                 // of the shape file

  Handle<SceneObject> phone, leftDumbbell, rightDumbbell, chair;
  Handle<SceneObject> longStool, roundStool;  // a scene may lack these two
  Handle<ChangeClothesGenerate> ccg;

  // When the costume has no description, the coach stays as they are.
  void GenerateCharacter(const std::string& clothesName, const std::string& bodyName);
  // Again, in the costume last read.
  void GenerateCharacter();
  // The coach that the player has chosen for the home page, for coach mode and for course mode.
  void GenerateFrontCoach();
  void GenerateTrainCoach();
  void GenerateNewTrainCoach();
  // For a page that shows the coach it finds: the home page's coach if none was built, and not hidden.
  void ShowFrontCoach();
  // The title and login pages hide the coach, for the camera stands where they do. A hidden coach's voice is
  // silent, so the voice comes from elsewhere until they are shown or dressed again.
  void Hide();
  bool IsShown() const { return character && character->ActiveSelf(); }

  // `clip` is a state of the animator.
  void PlayIdleAnimator(const std::string& clip);
  void PlayTouchAnimator(const std::string& clip);
  void PlaySportAnimator(const std::string& clip, int sportId);
  void PlayInteractionAnimator(const std::string& clip, int sportId);
  // Nothing happens when there is no such expression.
  void PlayExpAnimation(const std::string& clip);
  // Takes the outer layer off, or puts it back, if the exercise differs in that from the last; 0 is no
  // exercise.
  void ShowSkirt(int sportId);

  Animator& CoachAnimator() const;
  void SetGaze(bool looks, bool blinks) const;
  static bool PrefersHeadLook();

 private:
  friend class ChangeClothesGenerate;

  void OnAwake() override;

  // GenerateCharacter, without silencing the coach.
  void Dress(const std::string& clothesName, const std::string& bodyName);
  std::array<Handle<SceneObject>, 6> Props() const;
  void Adopt(SceneObject& skeleton);
  // False when the exercise needs a stool that the scene lacks.
  bool PlaceProps(const ConfigDataSport& sport) const;
  void PutAway(Handle<SceneObject> prop) const;
  void PutAwayProps() const;
  void PlayAnimation(const std::string& clip, float forceY, float radius, std::vector<int> enabledSprings);

  int m_lastSportId = 0;
};

}  // namespace velmo
