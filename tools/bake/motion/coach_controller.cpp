/*
 * Turns the list of moves into the JSON of an animator controller. CoachController feeds the moves
 * in order to a ControllerBuilder, which appends states and bools to a single JSON value and dumps
 * it at the end. State names come from EntryStates and Move::CycleState, so waiting states, rounds
 * and transitions agree on them. Touches fade back to the first move of the list, so the order of
 * the list matters.
 */
#include "bake/motion/coach_controller.h"

#include <nlohmann/json.hpp>

namespace velmo::bake {
namespace {

// Any cross-fade keeps the waiting state current until a page that has just set the bool has seen it.
constexpr float kStartFade = 0.15f;
constexpr float kSettleFade = 0.4f;

Json AtEnd(const std::string& to, float fade = 0) { return {{"to", to}, {"exitTime", 1}, {"fade", fade}}; }

class ControllerBuilder {
 public:
  explicit ControllerBuilder(std::string idle) : m_idle(std::move(idle)) {}

  void Add(const Move& move) {
    const std::string& name = move.name;
    const float length = move.CycleStateSeconds();
    switch (move.kind) {
      case MoveKind::Idle:
        for (const std::string& state : EntryStates(move)) AddState(move, state)["loop"] = true;
        break;
      case MoveKind::Touch:
        AddState(move, name)["transitions"] = Json::array({AtEnd(m_idle, kSettleFade)});
        // The exit time is a fraction of the clip, set so that the fade ends with it: a 2 s touch
        // leaves at 1 - 0.4 / 2 = 0.8, which is 1.6 s.
        AddedLast()["transitions"][0]["exitTime"] = 1 - kSettleFade / length;
        break;
      case MoveKind::Counted:
        AddWaiting(move, move.CycleState());
        AddState(move, move.CycleState())["transitions"] = Json::array({AtEnd(name + "_End")});
        // Both states play the same clip, cut at this time: of a 3 s cycle, X_Start plays 0 to
        // 2.75 s and X_End the last 0.25 s.
        AddedLast()["to"] = length;
        AddRound(move, name + "_End", move.CycleState())["from"] = length;
        break;
      case MoveKind::Looping:
      case MoveKind::Timed:
        AddWaiting(move, move.enter ? name + kEnterClip : move.CycleState());
        if (move.enter)
          AddState(move, name + kEnterClip, kEnterClip)["transitions"] =
              Json::array({AtEnd(move.CycleState(), kStartFade)});
        AddRound(move, move.CycleState(), name + "_B");
        AddRound(move, name + "_B", move.CycleState());
        break;
      case MoveKind::Sensor:
        AddWaiting(move, name);
        AddState(move, name)["transitions"] = Json::array({AtEnd(EntryStates(move).front(), kStartFade)});
        break;
    }
  }

  std::string Text() const { return m_controller.dump(1); }

 private:
  // The reference leads into the array of states and holds only until the next state is added,
  // which may move them all.
  Json& AddedLast() { return m_controller["states"].back(); }

  Json& AddState(const Move& move, const std::string& name, const char* clipEnding = "") {
    const KeyPose& first = move.cycle.keys.front().pose;
    // The default pose, with its hips at 90 cm, counts as standing; a move on the mat gets a
    // stance of its own.
    const bool standing = move.pin == Pin::Hips && !move.mat && first.at.y > 70;
    m_controller["states"].push_back({{"name", name},
                                      {"clip", kClipFolder + move.name + clipEnding},
                                      {"stance", standing ? "Standing" : move.name},
                                      {"shows", move.mat ? "Mat" : ""}});
    return AddedLast();
  }

  void AddWaiting(const Move& move, const std::string& first) {
    const std::string name = EntryStates(move).front();
    m_controller["bools"].push_back(name);
    Json& state = AddState(move, name, kWaitingClip);
    state["loop"] = true;
    state["transitions"].push_back({{"to", first}, {"when", name}, {"fade", kStartFade}});
  }

  Json& AddRound(const Move& move, const std::string& name, const std::string& next) {
    // The stop is listed first, as the exit after it has no condition. Both wait for the end of
    // the clip, so a round plays out even when the bool drops midway.
    Json stop = AtEnd(move.name, kSettleFade);
    stop["unless"] = move.name;
    AddState(move, name)["transitions"] = {stop, AtEnd(next)};
    return AddedLast();
  }

  std::string m_idle;
  Json m_controller;
};

}  // namespace

std::string CoachController(const std::vector<Move>& moves) {
  ControllerBuilder builder(moves.at(0).name);
  for (const Move& move : moves) builder.Add(move);
  return builder.Text();
}

std::vector<std::string> EntryStates(const Move& move) {
  // AddWaiting and the sensor's way back take the front, so the waiting state must stay first.
  std::vector<std::string> states{move.kind == MoveKind::Sensor ? move.name + "_Idle" : move.name};
  states.insert(states.end(), move.aliases.begin(), move.aliases.end());
  return states;
}

}  // namespace velmo::bake
