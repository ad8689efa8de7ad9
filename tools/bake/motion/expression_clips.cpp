/*
 * Bakes a face animation for each move from faces.json, where a face is a list of timed moods and
 * a mood gives values to controls. BakeExpressionClips builds the clip once per move and writes
 * the same text under each of the move's entry states. An unknown face or mood throws.
 */
#include "bake/motion/expression_clips.h"

#include <nlohmann/json.hpp>
#include <set>

#include "bake/motion/coach_controller.h"

namespace velmo::bake {
namespace {

// A part of the face, such as "Eye", and one of its values.
using Control = std::pair<std::string, std::string>;

std::set<Control> ControlsOf(const Json& moods) {
  std::set<Control> controls;
  for (const Json& mood : moods) {
    for (const auto& [part, values] : mood.items()) {
      for (const auto& value : values.items()) controls.emplace(part, value.key());
    }
  }
  return controls;
}

Json ClipOf(const Move& move, const Json& face, const Json& moods) {
  const bool touch = move.kind == MoveKind::Touch;
  // Key times are fractions of this length: a key at 0.5 lands at 1.5 s in a 3 s clip. A face with
  // its own seconds does not follow the length of the move's cycle.
  const float length = face.value("seconds", move.cycle.Length());
  std::set<Control> controls = ControlsOf(moods);
  // A touch stops the blink wherever it is: the lids must be opened.
  if (touch) controls.insert({{"Eye", "Def_cl"}, {"Eyebrow", "Def_cl"}});

  Json clip{{"length", length}, {"fadeIn", touch ? 0.12 : 0.4}, {"wrapMode", touch ? "once" : "loop"}};
  for (const auto& [part, field] : controls) {
    Json track{{"component", "ExpressionControl" + part}, {"field", field}};
    for (const Json& key : face.at("keys")) {
      const Json& mood = moods.at(key.at(1).get<std::string>());
      // A control that the mood leaves out is keyed at 0, not skipped.
      track["keys"].push_back(
          {key.at(0).get<float>() * length, mood.value(part, Json::object()).value(field, 0)});
    }
    clip["tracks"].push_back(track);
  }
  return clip;
}

}  // namespace

void BakeExpressionClips(const std::vector<Move>& moves, Workbench& bench) {
  const Json content = ParseJson(bench.Read(kPoseFolder + std::string("/faces.json")));
  for (const Move& move : moves) {
    const std::string clip = ClipOf(move, content.at("faces").at(move.face), content.at("moods")).dump();
    for (const std::string& state : EntryStates(move)) {
      bench.WriteResource("ExpressionAnimation/Exp_" + state + ".json", clip);
    }
  }
}

}  // namespace velmo::bake
