/*
 * Turns a line of words into an action on the game or its preferences, and the outcome into one
 * line of JSON. The work has two steps: ReadCommand takes the words it needs and returns an Action
 * that holds them, and Answer runs it only once no word is left over. An exception from either
 * step becomes the error answer, so a bad line does not end the script.
 */
#include "drive/script.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/store/preferences.h"

namespace velmo {
namespace {

constexpr std::string_view kBlanks = " \t";

// The words of a line, taken from the front.
class Words {
 public:
  // Drops the '\r' that a line with Windows endings would keep in its last word. For a line of
  // nothing else, npos + 1 wraps to 0 and leaves an empty view. The caller's line must outlive
  // this object, which only views it.
  explicit Words(std::string_view line) : m_rest(line.substr(0, line.find_last_not_of('\r') + 1)) {}

  bool AtEnd() const { return m_rest.find_first_not_of(kBlanks) == std::string_view::npos; }

  std::string Next() {
    if (AtEnd()) Fail("a word is missing");
    m_rest.remove_prefix(m_rest.find_first_not_of(kBlanks));
    const std::string word(m_rest.substr(0, m_rest.find_first_of(kBlanks)));
    m_rest.remove_prefix(word.size());
    return word;
  }

  template <class T>
  T Number() {
    const std::string word = Next();
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The string ends in a zero byte, so `end` may be read even when the whole word was used.
    // "12x" stops at the x and fails, as does "1.5" read as an int; "inf" and "nan" do parse as
    // floating point, and isfinite turns them away.
    if (error != std::errc() || *end != '\0' || !std::isfinite(number)) Fail("\"{}\" is no fit number", word);
    return number;
  }

  double Seconds() {
    const double seconds = Number<double>();
    if (seconds < 0) Fail("time does not run backwards");
    return seconds;
  }

  Vec2 Place() { return Vec2{Number<float>(), Number<float>()}; }

  // All that follows the next blank, other blanks included.
  std::string Rest() {
    // Only one blank separates: a rest of two blanks and "Ann" gives " Ann". With nothing left the
    // result is empty.
    const std::string_view rest = std::exchange(m_rest, {});
    return std::string(rest.empty() ? rest : rest.substr(1));
  }

 private:
  std::string_view m_rest;
};

Key KeyNamed(std::string name) {
  static const std::map<std::string, Key> kKeys = {
      {"escape", Key::Escape}, {"esc", Key::Escape}, {"back", Key::Escape},         {"enter", Key::Enter},
      {"return", Key::Enter},  {"tab", Key::Tab},    {"space", Key::Space},         {"delete", Key::Delete},
      {"home", Key::Home},     {"end", Key::End},    {"backspace", Key::Backspace}, {"left", Key::Left},
      {"right", Key::Right},   {"up", Key::Up},      {"down", Key::Down},           {"q", Key::Q},
      {"w", Key::W},           {"e", Key::E},
  };
  // tolower is undefined for negative values, which a plain char can have, hence the cast.
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  const auto found = kKeys.find(name);
  if (found == kKeys.end()) Fail("there is no key \"{}\"", name);
  return found->second;
}

Json StoredValue(const std::string& key) {
  const PreferenceStore::Value* const value = Preferences().Find(key);
  return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

// A command whose words have been read, so that a line with a fault in it does nothing at all.
using Action = std::function<Json(Driver&)>;

// The action keeps its own copy of the arguments, since it runs after the words are read. The
// views and spans that driver methods take are made from these strings and vectors at the call, so
// they stay valid throughout it.
template <class Result, class... Parameters, class... Arguments>
Action Call(Result (Driver::*method)(Parameters...), const std::tuple<Arguments...>& arguments) {
  return [=](Driver& driver) {
    const auto call = [&](const auto&... given) { return (driver.*method)(given...); };
    if constexpr (std::is_void_v<Result>) {
      std::apply(call, arguments);
      return Json();
    } else {
      return Json(std::apply(call, arguments));
    }
  };
}

Action ReadOpen(Words& words) {
  const std::string page = words.Next();
  std::vector<int> arguments;
  while (!words.AtEnd()) arguments.push_back(words.Number<int>());
  return Call(&Driver::Open, std::tuple{page, arguments});
}

Action ReadSet(Words& words) {
  const std::string key = words.Next();
  return [key, value = words.Number<int>()](Driver&) {
    Preferences().Set(key, value);
    return Json();
  };
}

Action ReadFrames(Words& words) {
  return [count = words.Number<int>()](Driver& driver) {
    const FrameTimes times = driver.Frames(count);
    return Json{{"median_ms", times.medianMs}, {"p99_ms", times.p99Ms}, {"logic_ms", times.logicMs}};
  };
}

// Braces, unlike parentheses, take the words in their order.
Action ReadCommand(Words& words) {
  using std::tuple;
  const std::string name = words.Next();
  if (name == "tap") return Call(&Driver::Tap, tuple{words.Next()});
  if (name == "tap-at") return Call(&Driver::TapAt, tuple{words.Place()});
  if (name == "drag") return Call(&Driver::Drag, tuple{words.Place(), words.Place()});
  if (name == "key") return Call(&Driver::Press, tuple{KeyNamed(words.Next())});
  if (name == "type") return Call(&Driver::Type, tuple{words.Next(), words.Rest()});
  if (name == "motion") return Call(&Driver::Move, tuple{words.Number<float>(), words.Number<float>()});
  if (name == "wait") return Call(&Driver::Wait, tuple{words.Seconds()});
  // Until is overloaded; naming its first parameter type picks the version that takes a page.
  if (name == "until")
    return Call<void, std::string_view>(&Driver::Until, tuple{words.Next(), words.Seconds()});
  if (name == "page") return Call(&Driver::Page, tuple{});
  if (name == "text") return Call(&Driver::Text, tuple{words.Next()});
  if (name == "shown") return Call(&Driver::Shown, tuple{words.Next()});
  if (name == "pref") return [key = words.Next()](Driver&) { return StoredValue(key); };
  if (name == "set") return ReadSet(words);
  if (name == "open") return ReadOpen(words);
  if (name == "sounds") return Call(&Driver::Sounds, tuple{});
  if (name == "errors") return Call(&Driver::Errors, tuple{});
  if (name == "shot") return Call(&Driver::Shot, tuple{words.Rest()});
  if (name == "frames") return ReadFrames(words);
  Fail("there is no command \"{}\"", name);
}

Json Answer(Driver& driver, Words words) {
  try {
    const Action action = ReadCommand(words);
    // "page now" fails here over "now", before the action has run.
    if (!words.AtEnd()) Fail("\"{}\" is a word too many", words.Next());
    return {{"ok", true}, {"value", action(driver)}};
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace

std::string RunScriptLine(Driver& driver, std::string_view line) {
  // This is outside the try in Answer, so invalid UTF-8 is replaced rather than left to throw. An
  // indent of -1 keeps the answer on one line.
  return Answer(driver, Words(line)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace velmo
