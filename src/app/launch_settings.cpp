/*
 * Turns the command line, and a file of settings if one is named, into a LaunchSettings, and runs
 * a program with it. The Add functions bind the options to fields of the settings, so parsing
 * writes straight into them. ParseLaunchSettings then fills in what follows from the parsed values
 * or the environment, such as the data folder. Failures travel as exceptions up to RunProgram,
 * which prints them and turns them into the exit status.
 */
#include "app/launch_settings.h"

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/base/error.h"

namespace velmo {
namespace {

constexpr int kLargestSide = 8192;

const char* NameOf(Program program) { return program == Program::Game ? "velmo" : "velmo-drive"; }

std::string DefaultDataFolder() {
  const char* const data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over, as the XDG base directory specification asks, and
  // HOME is tried next.
  if (data && *data == '/') return std::string(data) + "/velmo";
  const char* const home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/velmo";
  Fail("there is no home folder to keep the player's data in: give --data-dir");
}

glm::ivec2 ParseSize(const std::string& text) {
  glm::ivec2 size{0};
  char more = 0;
  // The %c catches anything after the height: "1280x720" converts two values and passes,
  // "1280x720p" converts three and fails. Five digits at most keep a long number from overflowing
  // an int; in "123456x1" the sixth digit stands where the x is due, so it fails too.
  const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &more) == 2;
  if (!wellFormed || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
    Fail("--size: \"{}\" is not a width and a height up to {}, such as 1280x720", text, kLargestSide);
  }
  return size;
}

// The parser takes an empty answer as valid and any other text as the error message.
std::string CheckWebAddress(const std::string& text) {
  return text.starts_with("http://") || text.starts_with("https://") ? "" : "needs an http or https address";
}

void AddPlayerOptions(CLI::App& app, LaunchSettings& settings) {
  app.set_config("--config", "", "A file of settings: any of these options, one a line, as name = value")
      ->type_name("FILE");
  app.add_option("--data-dir", settings.engine.dataFolder,
                 "Where the player's data is kept ($XDG_DATA_HOME/velmo)")
      ->type_name("DIR");
  app.add_option("--channel", settings.channel, "How players log in")
      ->check(CLI::IsMember({"taptap", "xiaomi", "account"}))
      ->capture_default_str();
  // The check runs before the function, so the language is "zh" or "en" by then, stored as 0 or 1.
  app.add_option_function<std::string>(
         "--language", [&](const std::string& language) { settings.language = language == "en" ? 1 : 0; },
         "Stores the language")
      ->check(CLI::IsMember({"zh", "en"}));
  app.add_option_function<std::string>(
         "--size", [&](const std::string& size) { settings.size = ParseSize(size); },
         "The window's size (1280x720)")
      ->type_name("WxH");
  app.add_flag("--fullscreen", settings.fullscreen, "Fills the screen");
}

void AddServerOptions(CLI::App& app, LaunchSettings& settings) {
  // The option keeps a reference to the field behind address, so the settings must stay in place
  // until the parse is over.
  const auto addAddress = [&](const char* name, std::string& address, const char* meaning) {
    app.add_option(name, address, meaning)->type_name("URL")->check(CheckWebAddress);
  };
  addAddress("--server", settings.net.loginServer, "The login server (one inside the game)");
  addAddress("--file-host", settings.net.fileHost, "Where the list of chat groups is (the login server)");
  addAddress("--update-url", settings.updateUrl, "Where to get a newer game, unless the server says");
  addAddress("--statistics-url", settings.net.statisticsUrl, "Where a developer's traffic counts go");
  app.add_option("--initial-token", settings.net.initialToken,
                 "What the login server is shown before a login");
  app.add_option("--sp-id", settings.net.spId, "The distribution channel that the login server is told")
      ->capture_default_str();
}

// The identifiers and keys of the outside services, which the local stand-ins take in their place.
void AddPlatformOptions(CLI::App& app, PlatformSettings& platform) {
  // Hands back the option so that a caller can add a type name or a check to it. The group is the
  // heading under which the help lists it.
  const auto add = [&](const char* name, auto& value, const char* description) {
    return app.add_option(name, value, description)->group("Platform services");
  };
  add("--taptap-client-id", platform.tapTapClientId, "The game's TapTap client id");
  add("--taptap-client-token", platform.tapTapClientToken, "The game's TapTap client token");
  add("--taptap-server-url", platform.tapTapServerUrl, "The game's TapTap cloud services")
      ->type_name("URL")
      ->check(CheckWebAddress);
  add("--xiaomi-app-id", platform.xiaoMiAppId, "The game's Xiaomi app id");
  add("--xiaomi-app-key", platform.xiaoMiAppKey, "The game's Xiaomi app key");
  add("--platform-password", platform.sdkUserPassword,
      "The password that platform players are registered with");
  add("--ad-app-id", platform.adAppId, "The game's id at the advertising network");
  add("--ad-code-id", platform.adCodeId, "The rewarded video's slot at the advertising network");
  add("--umeng-app-key", platform.uMengAppKey, "The game's analytics key");
  add("--anti-addiction-code", platform.antiAddictionCode,
      "What the local anti-addiction check answers (500 lets the player in)");
}

void AddLinkOptions(CLI::App& app, LinkSettings& links) {
  const auto add = [&](const char* name, std::string& link, const char* description) {
    app.add_option(name, link, description)->type_name("URL")->check(CheckWebAddress)->group("Links");
  };
  add("--chat-link", links.fanBook, "The invitation to the players' chat channel");
  add("--chat-group-link", links.qqGroupJoin, "Where a chat group is joined, without the query");
  add("--shop-link", links.shop, "The merchandise shop");
  add("--product-link", links.yoga, "The shop's featured product");
  add("--sponsor-link", links.sponsor, "The sponsorship page");
  add("--time-service", links.timeService, "The public time service");
  add("--contact-link", links.contact, "Where players write to the makers");
  app.add_option("--sponsor-group-marker", links.sponsorGroupMarker,
                 "A sponsors' group that means the sponsorship page is not offered")
      ->group("Links");
}

void AddScriptOptions(CLI::App& app, LaunchSettings& settings) {
  app.add_option("--now", settings.now, "What the device's clock says at launch (the real time)")
      ->type_name("UNIX_SECONDS");
  app.add_option("--seed", settings.seed, "Seeds the dice")->capture_default_str();
}

}  // namespace

std::optional<LaunchSettings> ParseLaunchSettings(Program program, std::vector<std::string> arguments) {
  LaunchSettings settings;
  CLI::App app(program == Program::Game ? "Velmo Fit: work out with a 3D coach."
                                        : "Plays Velmo Fit without a window, one command a line.",
               NameOf(program));
  // A misspelt name in the settings file is an error instead of being ignored.
  app.allow_config_extras(CLI::config_extras_mode::error);
  // The last of a repeated option wins. The defaults reach only options added after this line, so
  // it has to stay above the Add calls.
  app.option_defaults()->take_last();
  AddPlayerOptions(app, settings);
  AddServerOptions(app, settings);
  AddLinkOptions(app, settings.links);
  AddPlatformOptions(app, settings.platform);
  // To the game itself --now and --seed are unknown options, and the parser refuses them.
  if (program == Program::Drive) AddScriptOptions(app, settings);
  try {
    std::ranges::reverse(arguments);  // the parser takes them from the back
    app.parse(arguments);
  } catch (const CLI::CallForHelp&) {
    // A request for help ends the parse with an exception. The empty result tells RunProgram to
    // run nothing and still succeed; other parse errors pass on to it.
    fmt::print("{}", app.help());
    return std::nullopt;
  }
  // Only one slash is taken off. An empty address stays empty, which Game takes as a call for the
  // local server.
  if (settings.net.loginServer.ends_with('/')) settings.net.loginServer.pop_back();
  settings.platform.packType = settings.channel == "xiaomi"    ? PackType::XiaoMi
                               : settings.channel == "account" ? PackType::Account
                                                               : PackType::TapTap;
  // Worked out only now, so that a missing HOME matters only when no folder was given.
  if (settings.engine.dataFolder.empty()) settings.engine.dataFolder = DefaultDataFolder();
  // An absolute path keeps its meaning if the working directory changes: from /home, "a/../b"
  // becomes "/home/b".
  settings.engine.dataFolder = std::filesystem::absolute(settings.engine.dataFolder).lexically_normal();
  return settings;
}

int RunProgram(Program program, int argc, char** argv, const std::function<void(LaunchSettings)>& run) {
  std::signal(SIGPIPE, SIG_IGN);  // a reader that has gone must not cost the player what is not yet saved
  try {
    // argv + 1 skips the program's own name. What run throws is caught below as well.
    if (auto settings = ParseLaunchSettings(program, {argv + 1, argv + argc})) run(std::move(*settings));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", NameOf(program), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace velmo
