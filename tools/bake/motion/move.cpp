/*
 * Reads the moves from the pose files and derives state names and times from a move's kind.
 * Repertoire loads all the files before it builds a move, so a pose or a `like` may refer to
 * another file. ReadMove merges what is inherited, builds the poses key by key, reads the
 * remaining fields, closes the cycle and then checks the times.
 */
#include "bake/motion/move.h"

#include <nlohmann/json.hpp>

#include "engine/scene/fields.h"

namespace velmo::bake {

std::span<const std::string_view> EnumNames(MoveKind) {
  static constexpr std::string_view kNames[] = {"idle", "touch", "counted", "looping", "timed", "sensor"};
  return kNames;
}

std::span<const std::string_view> EnumNames(Pin) {
  static constexpr std::string_view kNames[] = {"hips", "shoulders", "knees", "ankles"};
  return kNames;
}

namespace {

// The tail of a counted cycle, left to its _End state.
constexpr float kEndSeconds = 0.25f;
constexpr const char* kFiles[] = {"idle", "warm_up", "strength", "floor", "stretches"};

struct MoveFields {
  Move& move;
  // Needed only while reading. If the description leaves it out, it stays 0 and CheckTimes refuses
  // the move.
  float seconds = 0;
  bool bothSides = false;

  void Describe(FieldList& fields) {
    fields.Add("kind", move.kind);
    fields.Add("face", move.face);
    fields.Add("aliases", move.aliases);
    fields.Add("pin", move.pin);
    fields.Add("mat", move.mat);
    fields.Add("turn", move.turn);
    fields.Add("picture", move.picture);
    fields.Add("breath", move.breath);
    fields.Add("seconds", seconds);
    fields.Add("bothSides", bothSides);
  }
};

// The poses and moves of all files, by name.
class Repertoire {
 public:
  explicit Repertoire(const Workbench& bench) {
    for (const std::string file : kFiles) {
      const Json content = ParseJson(bench.Read(kPoseFolder + ("/" + file) + ".json"));
      // An equal name in a later file replaces the earlier entry.
      m_poses.update(content.at("poses"));
      m_moves.update(content.at("moves"));
    }
  }

  std::vector<Move> Moves() const {
    std::vector<Move> moves;
    for (const auto& [name, description] : m_moves.items()) {
      try {
        moves.push_back(ReadMove(name, description));
      } catch (const std::exception& error) {
        Fail("{}: {}", name, error.what());
      }
    }
    return moves;
  }

 private:
  void Apply(const Json& layer, KeyPose& pose) const {
    if (layer.is_object()) return pose.Overlay(layer);
    // The words rest and mirror are tested before the lookup, so a pose cannot go by either name.
    // The layers of a list act in turn: mirror flips what came before it, not what follows.
    if (layer == "rest") return void(pose = {});
    if (layer == "mirror") return pose.Mirror();
    if (layer.is_string()) return Apply(m_poses.at(layer.get<std::string>()), pose);
    for (const Json& inner : layer) Apply(inner, pose);
  }

  // Each key changes the pose of the one before; `finish` is laid over them all.
  Timeline ReadKeys(const Json& keys, const Json& finish, KeyPose& pose) const {
    Timeline timeline;
    for (const Json& key : keys) {
      Apply(Json(key.begin() + 1, key.end()), pose);
      timeline.keys.push_back({key.at(0).get<float>(), pose});
      // Laid on the stored copy alone, so that it does not build up: a mirror in it would
      // otherwise flip the running pose again at every key.
      Apply(finish, timeline.keys.back().pose);
    }
    return timeline;
  }

  Json Inherited(const Json& own) const {
    Json all = own.contains("like") ? Inherited(m_moves.at(own["like"].get<std::string>())) : Json::object();
    // The merge is shallow: a move's own keys replace the inherited ones as a whole.
    all.update(own);
    return all;
  }

  Move ReadMove(const std::string& name, const Json& own) const {
    Json description = Inherited(own);
    const Json finish = description.value("with", Json::array());

    Move move{.name = name};
    KeyPose pose;
    // The same pose runs on into the cycle, so the cycle's first key names only what differs from
    // the end of enter.
    if (description.contains("enter")) move.enter = ReadKeys(description["enter"], finish, pose);
    move.cycle = ReadKeys(description.at("keys"), finish, pose);
    // These have been dealt with above and are not among the names that MoveFields describes.
    for (const char* read : {"like", "with", "enter", "keys"}) description.erase(read);
    MoveFields fields{move};
    FieldList(fields).Read(description);

    // With 4 seconds and keys at 0 and 1, the mirrored keys land at 2 and 3 and the closing key at
    // 4. This must come before the closing key is added, or that would be mirrored too.
    if (fields.bothSides) AddOtherSide(move.cycle, fields.seconds / 2);
    move.cycle.keys.push_back({fields.seconds, move.cycle.keys.at(0).pose});
    move.cycle.cycle = true;
    CheckTimes(move.cycle);
    if (move.enter) CheckTimes(*move.enter);
    return move;
  }

  static void AddOtherSide(Timeline& timeline, float delay) {
    // Goes through a copy, as push_back may move the keys that are being read.
    for (Timeline::Key key : std::vector(timeline.keys)) {
      key.time += delay;
      key.pose.Mirror();
      timeline.keys.push_back(key);
    }
  }

  static void CheckTimes(const Timeline& timeline) {
    const auto& keys = timeline.keys;
    // With greater_equal, two keys at the same time are refused as well.
    if (keys.size() < 2 || keys[0].time != 0 ||
        std::ranges::adjacent_find(keys, std::greater_equal(), &Timeline::Key::time) != keys.end()) {
      Fail("its keys must rise from 0 and end before its seconds");
    }
  }

  Json m_poses = Json::object();
  Json m_moves = Json::object();
};

}  // namespace

Timeline Move::Waiting() const {
  // The pose from which the chain sets out: that of enter if there is one. Two equal keys hold it
  // still.
  const KeyPose& first = (enter ? *enter : cycle).keys.front().pose;
  return {.keys = {{0, first}, {kBreathSeconds, first}}, .cycle = true};
}

// The controller adds the partners of these states, _End and _B, by itself, so the endings must
// change together.
std::string Move::CycleState() const {
  if (kind == MoveKind::Counted) return name + "_Start";
  return kind == MoveKind::Looping || kind == MoveKind::Timed ? name + "_A" : name;
}

float Move::CycleStateSeconds() const {
  return cycle.Length() - (kind == MoveKind::Counted ? kEndSeconds : 0);
}

std::vector<Move> ReadMoves(const Workbench& bench) { return Repertoire(bench).Moves(); }

}  // namespace velmo::bake
