/*
 * Runs the command line: one subcommand serves until a signal ends it, the other writes a redeem
 * code straight into the database. Options are parsed into variables of Main, and CLI11 runs the
 * chosen subcommand's callback inside the parse, so the work is over before CLI11_PARSE returns.
 * Errors in the arguments become CLI11's own exit codes, while an exception that gets as far as
 * main is logged and gives status 1.
 */
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <thread>

#include "engine/base/error.h"
#include "engine/base/file.h"
#include "engine/base/log.h"
#include "server/server.h"
#include "server/store.h"

namespace velmo::server {
namespace {

constexpr unsigned kMostThreads = 4;

// A process may raise its soft limit to the hard one without privileges, and each open connection
// takes a descriptor.
void AllowAllTheFiles() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

// Until the program is interrupted or terminated.
void Serve(const ServerOptions& options) {
  // New threads inherit the mask of the thread that makes them, so this must come before the
  // Server. Otherwise a signal could reach one of its threads and end the process without running
  // ~Server.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);
  AllowAllTheFiles();

  const Server server(options);
  fmt::print("listening on {}\n", server.Url());
  // Output to a pipe or a file is held back in blocks, so without this a program that waits for
  // the address would not see it yet.
  std::fflush(stdout);
  int signal = 0;
  sigwait(&endings, &signal);
}

void AddCode(const std::string& database, const std::string& code, const Gift& gift) {
  if (code.empty()) Fail("a code cannot be empty");
  bool added = false;
  Store(database).Run([&](Records& records) { added = records.AddCode(code, gift); });
  if (!added) Fail("that code exists already");
}

void DeclareServe(CLI::App& command, ServerOptions& options) {
  command
      .add_option("--db", options.database,
                  "The SQLite file, made if it is missing, or a postgresql:// URI of a database that servers "
                  "may share")
      ->required();
  command.add_option("--listen", options.listen, "HOST:PORT; port 0 picks a free one");
  command.add_option("--public-url", options.publicUrl,
                     "Where players reach this server, if not where it listens");
  command.add_option("--initial-token", options.initialToken, "What a game shows before it has logged in");
  command.add_flag("--allow-platform-logins", options.allowPlatformLogins,
                   "Take TapTap and Xiaomi open ids on trust");
  command.add_option("--latest-version", options.latestVersion, "Older games are told to update");
  command.add_option("--update-url", options.updateUrl, "Where they get the update");
  command.add_option("--notice", options.notice, "Shown on the title page; \\n breaks a line");
  command.add_option("--sponsor-groups", options.sponsorGroups,
                     "The sponsors' chat groups: KEY_WEIGHT|KEY_WEIGHT");
  command.add_option("--chat-groups", options.chatGroups,
                     "The players' chat groups: a JSON object of link and weight");
  command.add_option("--sign-table", options.signTable, "The sign-in days and what they grant");
  command.callback([&] { Serve(options); });
}

int Main(int argc, char** argv) {
  // hardware_concurrency may return 0 when it cannot tell, which gives 1 thread; 16 cores give 4.
  ServerOptions options{
      .signTable = SharedFolder("resources/Config/Sign.json"),
      .threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads))};
  std::string code;
  Gift gift;

  CLI::App program("The accounts and archives of Velmo Fit.");
  program.require_subcommand(1);
  // Subcommands copy these defaults when they are added, so this comes before them. The help then
  // shows each option's initial value.
  program.option_defaults()->always_capture_default();
  DeclareServe(*program.add_subcommand("serve", "Run the login and logic servers"), options);

  CLI::App& addCode =
      *program.add_subcommand("add-code", "Make a redeem code, whether or not the server runs");
  addCode.add_option("--db", options.database, "The server's SQLite file or postgresql:// URI")->required();
  addCode.add_option("code", code, "What the player types")->required();
  addCode.add_option("--diamonds", gift.diamonds)->check(CLI::Range(0, std::numeric_limits<int>::max()));
  // One value for each flag: --costume 3 --costume 5 gives {3, 5}, and a code that follows is not
  // taken for another id.
  addCode.add_option("--costume", gift.costumes, "A costume's id; may be repeated")->allow_extra_args(false);
  addCode.add_option("--coach", gift.coaches, "A coach's id; may be repeated")->allow_extra_args(false);
  addCode.add_flag("--test-rights", gift.testRights, "Opens the testers' pages");
  addCode.callback([&] { AddCode(options.database, code, gift); });

  CLI11_PARSE(program, argc, argv);
  return 0;
}

}  // namespace
}  // namespace velmo::server

int main(int argc, char** argv) {
  try {
    return velmo::server::Main(argc, argv);
  } catch (const std::exception& error) {
    velmo::Log::Error("{}", error.what());
    return 1;
  }
}
