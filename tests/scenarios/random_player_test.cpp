#include <deque>
#include <filesystem>
#include <random>
#include <regex>
#include <set>

#include "core/preference_keys.h"
#include "engine/base/error.h"
#include "engine/base/file.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/label.h"
#include "engine/ui/probe.h"
#include "engine/ui/ui.h"
#include "scenarios/scenario.h"
#include "support/child_process.h"
#include "support/socket.h"

namespace velmo {
namespace {

// What the game rightly logs as errors while it is played at random: no server answers, or the player cancels
// a platform's sign-in; and the developer's camera page writes the poses it copies. Nothing that a callback
// throws is among them.
constexpr std::string_view kExpectedErrors[] = {"网络链接错误", "SDK获取数据失败"};
const std::regex kCopiedPoses("[-0-9.,|\\s]+");

// The words in the names of the widgets that lead out of a page or a dialog, the gentlest first.
constexpr std::string_view kWaysOut[] = {"Close", "Cancel", "Return", "Retrun", "Back",
                                         "Home",  "Exit",   "AnyKey", "Confirm"};

constexpr std::string_view kTexts[] = {"",
                                       "a",
                                       "anna",
                                       "12345678",
                                       "早安 and on",
                                       "  ",
                                       "\t",
                                       "'; DROP TABLE x",
                                       "𝄞🏋️",
                                       "a very long line of text that goes on past the end of any field"};

// The pages before the home page, which wait for the server.
constexpr std::string_view kWayIn[] = {"FirstView",       "LoginView",    "TapTapView", "TapTapLoginView",
                                       "XiaoMiLoginView", "RealNameView", "AiGraphView"};

constexpr const char* kChannels[] = {"taptap", "xiaomi", "account"};

// The pages that no tap of the product leads to, which a developer opens by hand, with what they are opened
// with.
struct DeveloperPage {
  std::string_view name;
  std::vector<int> args;
};
const DeveloperPage kDeveloperPages[] = {
    {"TapTapView", {}}, {"RealNameView", {}}, {"SportExpressTestView", {1, 1, 0, 4}}};

// What a player who has set out to train with the motion sensor taps on the way, one time in `odds`.
struct Intent {
  std::string_view page;
  std::string_view widget;
  int odds;
};
constexpr Intent kMotionTraining[] = {{"TrainReadyView", "InteractionBtn", 3},
                                      {"InteractionExpressView", "StartTrainBtn", 2},
                                      {"InteractionTrainView", "FinishTrainBtn", 2}};

// The arrow keys stand in for the motion sensor: each goes one way of a repetition, and turn about they make
// one of every exercise.
constexpr Key kStrokes[] = {Key::Down, Key::Up};

// The shape of the design at two sizes, a wider one and a narrower one.
constexpr std::string_view kScreens[] = {"1280x720", "1920x1080", "2400x1080", "960x720"};

constexpr Key kKeys[] = {Key::Escape, Key::Enter, Key::Tab, Key::Space, Key::Backspace, Key::Delete,
                         Key::Left,   Key::Right, Key::Up,  Key::Down,  Key::A,         Key::W};

int Setting(const char* name, int fallback) {
  const char* const value = std::getenv(name);
  return value ? std::stoi(value) : fallback;
}

// What a tap on the screen can reach: each control that no other covers at its centre, with that centre in
// pixels from the top left.
struct Target {
  Handle<SceneObject> object;
  Vec2 place;
};

// A player who does whatever comes to hand, from a seed, on every page there is, while the server comes and
// goes. After each action no callback may have thrown and no balance may be below zero; every so often the
// player must find the way back to the home page.
//
// VELMO_RANDOM_ACTIONS and VELMO_RANDOM_SEED set a longer run by hand.
class RandomPlayer : public Scenario {
 protected:
  RandomPlayer() : m_port(QuietPort()) {}

  void Play(int actions) {
    for (m_action = 0; m_action < actions; ++m_action) {
      try {
        if (!IsRunning()) Begin();
        if (m_action % kServerTurn == kServerTurn - 1) ToggleServer();
        Act();
        Check();
        if (m_action % kHomeCheck == kHomeCheck - 1) FindTheWayHome();
      } catch (const Error& error) {
        ADD_FAILURE() << error.what();
      }
      if (testing::Test::HasFailure()) return Report();
      if (IsRunning()) m_visited.insert(Page());
    }
    Quit();
    Check();  // what the last upload logs, with no server to take it
    std::string visited;
    for (const std::string& page : m_visited) visited += " " + page;
    RecordProperty("visited", visited);
  }

  std::mt19937 random{static_cast<std::uint32_t>(Setting("VELMO_RANDOM_SEED", 1))};

 private:
  static constexpr int kServerTurn = 150;
  static constexpr int kHomeCheck = 60;

  int Roll(int below) { return std::uniform_int_distribution(0, below - 1)(random); }
  float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
  const auto& Any(const auto& choices) { return choices[Roll(static_cast<int>(std::size(choices)))]; }

  // Below the ports that the system lends to outgoing connections, so that none takes it while the server is
  // away: a client that calls a port of that range where nobody listens can even be connected to itself.
  static int QuietPort() {
    std::mt19937 pick(std::random_device{}());
    for (int tries = 0; tries < 100; ++tries) {
      const int port = std::uniform_int_distribution(20'000, 32'000)(pick);
      try {
        Socket::Listen(port);
        return port;
      } catch (const Error&) {
        // taken: another
      }
    }
    Fail("no quiet port is free");
  }

  void StartServer() {
    m_server.emplace(
        std::vector<std::string>{ProgramFolder() + "/velmo-server", "serve", "--db", folder / "server.db",
                                 "--listen", fmt::format("127.0.0.1:{}", m_port), "--sign-table",
                                 SourcePath("content/tables/Sign.json"), "--allow-platform-logins"});
    m_server->ReadLine();
  }

  void ToggleServer() {
    if (m_server) {
      const bool killed = Roll(2) == 0;
      if (killed) m_server->Kill();
      m_server.reset();
      Note(killed ? "the server is killed" : "the server stops");
    } else {
      StartServer();
      Note("the server starts");
    }
  }

  // On the title page, to be played in at random; or through it and the login to the page after, which on a
  // first run is the graphics benchmark. Either way on the server, which the way in waits for. A new install
  // starts on a fresh data folder, and may be of another channel.
  void Begin(bool newInstall = false) {
    if (!m_server) StartServer();
    if (newInstall) {
      Quit();
      std::filesystem::remove_all(folder / "data");
      m_channel = Any(kChannels);
    }
    host.platform =
        Roll(2) == 0 ? Platform::Desktop : Platform::Android;  // a mouse, or fingers and a back key
    const bool atTheTitle = Roll(3) == 0;
    const std::vector<std::string> options = {"--server",  fmt::format("http://127.0.0.1:{}", m_port),
                                              "--channel", m_channel,
                                              "--seed",    std::to_string(random()),
                                              "--size",    std::string(Any(kScreens))};
    Note(fmt::format("the game {}starts on {} from {}, {}", newInstall ? "is installed and " : "",
                     host.platform == Platform::Android ? "a phone" : "a desktop", m_channel,
                     atTheTitle ? "at the title" : "and comes in"));
    Launch(options);
    if (atTheTitle) return Wait(0.5);
    PassTitlePage();
    Until([this] { return Page() != "FirstView"; }, 15);
    m_visited.insert(Page());
    if (Page().ends_with("LoginView")) LogIn();
    Until([this] { return Page() == "MainView" || Page() == "AiGraphView"; }, 15);
  }

  std::vector<Target> Targets() {
    std::vector<Target> targets;
    Ui().Root()->Object().Visit(Inactive::Skip, [&](SceneObject& object) {
      const Handle<Control> control = object.Get<Control>();
      if (!control || !control->Enabled()) return;
      try {
        const Vec2 pixel = probe::TapPoint(object);
        targets.push_back({object, {pixel.x, static_cast<float>(host.screenSize.y) - pixel.y}});
      } catch (const Error&) {
        // hidden, off the screen or covered: no target
      }
    });
    return targets;
  }

  Vec2 AnyPlace() { return {Between(0, host.screenSize.x), Between(0, host.screenSize.y)}; }
  // Somewhere on the words of a label.
  Vec2 AnyPlaceOn(Label& label) {
    const Box text = label.TextBox();
    const Vec2 pixel =
        label.Where().ToPixel({Between(text.min.x, text.max.x), Between(text.min.y, text.max.y)});
    return {pixel.x, static_cast<float>(host.screenSize.y) - pixel.y};
  }

  void Act() {
    const std::vector<Target> targets = Targets();
    for (const Intent& intent : kMotionTraining) {
      if (intent.page != Page() || Roll(intent.odds) != 0) continue;
      const auto way =
          std::ranges::find(targets, intent.widget, [](const Target& t) { return t.object->name; });
      if (way == targets.end()) continue;
      Note("on with the motion training: tap " + way->object->Path());
      return TapAt(way->place);
    }
    if (Page() == "InteractionTrainView" && Roll(5) != 0) return Exercise();
    const int roll = Roll(100);
    if (roll < 55 && !targets.empty()) {
      const Target& target = Any(targets);
      if (dynamic_cast<TextInput*>(target.object->Get<Control>().Get())) {
        const std::string_view text = Any(kTexts);
        Note(fmt::format("type \"{}\" into {}", text, target.object->Path()));
        TapAt(target.place);
        host.Post(TextEvent{std::string(text)});
        RunFrames();
      } else {
        const int taps = Roll(6) == 0 ? 2 : 1;  // at times twice, a frame apart
        const Handle<Label> words = target.object->Get<Label>();
        const Vec2 place = words && Roll(2) == 0 ? AnyPlaceOn(*words) : target.place;  // a link, say
        Note(fmt::format("tap {} at {:.0f} {:.0f} {} times", target.object->Path(), place.x, place.y, taps));
        for (int tap = 0; tap < taps && IsRunning(); ++tap) TapAt(place);  // the first may quit
      }
    } else if (roll < 63) {
      const Vec2 place = AnyPlace();
      Note(fmt::format("tap at {:.0f} {:.0f}", place.x, place.y));
      TapAt(place);
    } else if (roll < 75) {
      const Vec2 from = targets.empty() || Roll(2) == 0 ? AnyPlace() : Any(targets).place;
      const Vec2 to = Roll(2) == 0 ? AnyPlace() : from + Vec2(Between(-300, 300), Between(-100, 100));
      Note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
      Drag(from, to);
    } else if (roll < 83) {
      const Key key = Any(kKeys);
      Note(fmt::format("key {}", static_cast<int>(key)));
      Press(key);
    } else if (roll < 87) {
      const double away = Between(0, 3);
      Note(fmt::format("pause for {:.1f} s", away));
      host.Post(PauseEvent{true});
      RunFrames();
      host.frameSeconds = away;
      RunFrames();
      host.frameSeconds = 1.0 / 60;
      host.Post(PauseEvent{false});
      RunFrames();
    } else if (roll < 90) {
      const float pitch = Between(-90, 90);
      const float g = Between(0, 3);
      Note(fmt::format("hold at {:.0f} degrees and {:.1f} g", pitch, g));
      Move(pitch, g);
      Wait(0.5);
    } else if (roll < 97) {
      const double seconds = Between(0.1f, 6);
      Note(fmt::format("wait {:.1f} s", seconds));
      Wait(seconds);
    } else if (roll < 99) {
      const double hours = Between(1, 30);
      Note(fmt::format("{:.0f} hours pass", hours));
      host.unixSecondsAtStart += hours * 3600;
      Wait(1);
    } else if (Roll(4) == 0) {
      const DeveloperPage& page = Any(kDeveloperPages);
      Note(fmt::format("a developer opens {}", page.name));
      Open(page.name, page.args);
    } else {
      const bool newInstall = Roll(3) == 0;
      Note(newInstall ? "uninstall and install again" : "quit and start again");
      Begin(newInstall);
    }
  }

  // As a player does on a motion-sensor exercise: some repetitions, at a steady pace.
  void Exercise() {
    const int strokes = 2 * (1 + Roll(12));
    Note(fmt::format("exercise for {} strokes", strokes));
    for (int stroke = 0; stroke < strokes && Page() == "InteractionTrainView"; ++stroke) {
      Press(kStrokes[stroke % std::size(kStrokes)]);
      Wait(0.8);
    }
  }

  void Check() {
    static const std::regex thrown("[A-Za-z:]+ on [^ ]+: .*|queued main-thread work: .*");
    for (const std::string& line : Errors()) {
      const bool expected = std::regex_match(line, kCopiedPoses) ||
                            std::ranges::any_of(kExpectedErrors, [&](std::string_view known) {
                              return line.find(known) != std::string::npos;
                            });
      EXPECT_TRUE(expected && !std::regex_match(line, thrown)) << line;
    }
    if (!IsRunning()) return;
    for (const char* key : {GlobalDefine::kKeyDiamond, GlobalDefine::kKeyGold})
      EXPECT_GE(PlayerUtility::GetInt(key), 0) << key;
  }

  // Taps each way out once, the gentlest first, then any of them, until the home page shows with no dialog
  // over it. A way out may take its time: a workout that a dialog has paused counts down before it listens.
  void FindTheWayHome() {
    std::set<std::string> tried;
    for (int step = 0; step < 24 && IsRunning(); ++step) {
      if (Page() == "MainView" && !Shown("TipsView")) return;
      if (!m_server && std::ranges::find(kWayIn, Page()) != std::end(kWayIn)) ToggleServer();
      if (Page().ends_with("LoginView")) {
        Note("on the way home, log in");
        try {
          LogIn();
        } catch (const Error& error) {
          Note(error.what());  // a dialog or a sign-in window in the way, which the ways out close
        }
      }
      const std::vector<Target> ways = WaysOut();
      const auto untried =
          std::ranges::find_if(ways, [&](const Target& way) { return !tried.contains(way.object->Path()); });
      if (ways.empty()) {
        Note("on the way home, wait");
      } else {
        const Target& way = untried != ways.end() ? *untried : Any(ways);
        tried.insert(way.object->Path());
        Note("on the way home, tap " + way.object->Path());
        TapAt(way.place);
        if (!IsRunning()) return;  // the terms declined: the next action starts the game again
      }
      Wait(1.5);
      Check();
    }
    const bool developers =
        std::ranges::any_of(kDeveloperPages, [&](const auto& page) { return page.name == Page(); });
    if (IsRunning() && developers) {
      Note("the developer goes home by hand");  // no player is ever there
      return Open("MainView");
    }
    if (IsRunning()) ADD_FAILURE() << "no way home from " << Page();
  }

  // The gentlest first.
  std::vector<Target> WaysOut() {
    const std::vector<Target> targets = Targets();
    std::vector<Target> ways;
    for (const std::string_view word : kWaysOut) {
      for (const Target& target : targets) {
        if (target.object->name.find(word) != std::string::npos) ways.push_back(target);
      }
    }
    return ways;
  }

  void Note(std::string what) {
    m_trail.push_back(fmt::format("{}: {}", m_action, std::move(what)));
    if (m_trail.size() > 30) m_trail.pop_front();
  }

  void Report() {
    std::string trail;
    for (const std::string& line : m_trail) trail += "\n  " + line;
    ADD_FAILURE() << "seed " << Setting("VELMO_RANDOM_SEED", 1) << ", on "
                  << (IsRunning() ? Page() : "no page") << ", after:" << trail;
  }

  const int m_port;
  std::string m_channel = kChannels[Roll(std::size(kChannels))];
  std::optional<ChildProcess> m_server;
  int m_action = 0;
  std::deque<std::string> m_trail;
  std::set<std::string> m_visited;
};

TEST_F(RandomPlayer, LeavesNoPageStuckNoBalanceNegativeAndNothingThrown) {
  Play(Setting("VELMO_RANDOM_ACTIONS", 1000));
}

}  // namespace
}  // namespace velmo
