// Measures the budgets of the design and prints each figure beside its budget: morvane-budgets [RUNS [LEVELS]], or
// the launches alone with morvane-budgets --launches [RUNS]. The launches and the play each run in a process of their
// own, on fresh folders, under the driver's stepped clock. The long run plays all the levels and on into the grand tour
// unless LEVELS says otherwise.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "measure.h"

extern char** environ;

namespace morvane::budgets {
namespace {

// The levels of the run that times frames as a quick player plays.
constexpr int kPlayedLevels = 8;
// That run is made this many times at most, and its frame times judged by their median, as other programs on the
// machine may slow any one of them.
constexpr int kPlayedRuns = 3;
// The screens whose frames are held to the budget of the processor.
constexpr const char* kTimedScreens[] = {"Game", "Kitchen", "Map"};
// The long run goes on this far into the grand tour, to show that what lives has levelled off.
constexpr int kTourLevels = 200;

struct Run {
  double seconds = 0;
  double megabytes = 0;
  bool ok = false;
};

// This program again, with the arguments, timed from the spawn to the exit, or with `toDrawn` to the moment that it
// says its frame is drawn: a launch is over then, and how long the program takes to end is no part of it.
Run Spawn(const std::vector<std::string>& arguments, bool toDrawn = false) {
  std::vector<std::string> all{"/proc/self/exe"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  for (std::string& argument : all) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  variables.push_back(fmt::format("{}=1", kDrawnVariable));
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);

  int drawn[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (toDrawn && pipe2(drawn, O_CLOEXEC) == 0) posix_spawn_file_actions_adddup2(&actions, drawn[1], kDrawnDescriptor);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const bool spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, pointers.data(),
                                   drawn[1] >= 0 ? environment.data() : environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (drawn[1] >= 0) close(drawn[1]);
  // The byte, or the end of the pipe if the program ended without saying it.
  char byte = 0;
  const bool said = spawned && drawn[0] >= 0 && read(drawn[0], &byte, 1) == 1;
  const auto end = std::chrono::steady_clock::now();
  if (drawn[0] >= 0) close(drawn[0]);
  if (!spawned) return {};
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const auto exited = std::chrono::steady_clock::now();
  return {.seconds = std::chrono::duration<double>((toDrawn ? end : exited) - start).count(),
          .megabytes = usage.ru_maxrss / 1024.0,
          .ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && (!toDrawn || said)};
}

std::filesystem::path FreshFolder(const std::filesystem::path& root, int index) {
  const std::filesystem::path folder = root / std::to_string(index);
  files::Delete(folder);
  std::filesystem::create_directories(folder / "data");
  std::filesystem::create_directories(folder / "services");
  return folder;
}

void Line(std::string_view what, const std::string& measured, const std::string& budget, bool met) {
  fmt::print("{:<44} {:>22}   {:<34} {}\n", what, measured, budget, met ? "met" : "MISSED");
}

// The median of several runs of one kind.
Run Median(std::vector<Run> all) {
  std::ranges::sort(all, {}, &Run::seconds);
  Run median = all[all.size() / 2];
  median.ok = std::ranges::all_of(all, &Run::ok);
  return median;
}

double Median(std::vector<double> all) {
  std::ranges::sort(all);
  return all[all.size() / 2];
}

// The bare window and the two launches of the game, each the median of its runs, and each launch's time as a multiple
// of the bare window's.
struct Launches {
  Run bare;
  Run frame;
  Run level;
  double frameTimes = 0;
  double levelTimes = 0;
};

// Each round times the bare window and then both launches, one after the other, so that a machine that grows busier
// or quieter during the measure weighs on all three alike; a launch's multiple is the median of its rounds' own. A
// first round is not counted: it brings the program, its libraries and the game's files into the disk cache, for the
// bare window as for the game.
Launches MeasureLaunches(int runs, const std::filesystem::path& root, int& index) {
  std::vector<Run> bare;
  std::vector<Run> frame;
  std::vector<Run> level;
  std::vector<double> frameTimes;
  std::vector<double> levelTimes;
  for (int round = -1; round < runs; ++round) {
    const Run oneBare = Spawn({"--bare"}, true);
    const Run oneFrame = Spawn({"--launch", "frame", FreshFolder(root, ++index)}, true);
    const Run oneLevel = Spawn({"--launch", "level", FreshFolder(root, ++index)}, true);
    if (round < 0) continue;
    bare.push_back(oneBare);
    frame.push_back(oneFrame);
    level.push_back(oneLevel);
    frameTimes.push_back(oneFrame.seconds / oneBare.seconds);
    levelTimes.push_back(oneLevel.seconds / oneBare.seconds);
  }
  return {.bare = Median(bare),
          .frame = Median(frame),
          .level = Median(level),
          .frameTimes = Median(frameTimes),
          .levelTimes = Median(levelTimes)};
}

void PrintLaunches(const Launches& launches) {
  Line("Bare: open the window, draw a frame",
       fmt::format("{:.3f} s, {:.0f} MB", launches.bare.seconds, launches.bare.megabytes), "", launches.bare.ok);
  Line("Launch to the first drawn frame",
       fmt::format("{:.3f} s ({:.2f} x)", launches.frame.seconds, launches.frameTimes), "1.5 x bare",
       launches.frame.ok && launches.frameTimes <= 1.5);
  Line("Launch to a level on screen (--offline)",
       fmt::format("{:.3f} s ({:.2f} x)", launches.level.seconds, launches.levelTimes), "2 x bare",
       launches.level.ok && launches.levelTimes <= 2);
}

// The owners that hold more at the end than before, most first, to show where a leak is.
void PrintGrowth(const Json& before, const Json& after) {
  std::vector<std::pair<int64_t, std::string>> grown;
  for (const auto& [owner, count] : after.Members()) {
    if (const int64_t more = count.Long() - before[owner].Long(); more > 0) grown.emplace_back(more, owner);
  }
  std::ranges::sort(grown, std::greater{});
  if (grown.size() > 12) grown.resize(12);
  for (const auto& [more, owner] : grown) fmt::print("    {:+4}  {}\n", more, owner);
}

// What the windows first made after `before` hold at the end, of one kind of count. Each kind of window is made when it
// first opens and kept, so one that a feature first opens late in the run is no growth: the rest must level off.
int64_t InWindowsMadeSince(const Json& before, const Json& late, std::string_view what) {
  constexpr std::string_view kHost = "Dialogs/";
  std::vector<std::string> made;
  for (const auto& [path, count] : late["owners"]["nodes"].Members()) {
    if (path.starts_with(kHost) && path.find('/', kHost.size()) == std::string::npos &&
        !before["owners"]["nodes"].Has(path)) {
      made.push_back(path);
    }
  }
  int64_t held = 0;
  for (const auto& [owner, count] : late["owners"][what].Members()) {
    const bool isInMade = std::ranges::any_of(made, [&owner](const std::string& window) {
      return owner == window || owner.starts_with(window + "/") || owner.starts_with(window + " ");
    });
    if (isInMade) held += count.Long();
  }
  return held;
}

int Orchestrate(int runs, int levels) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "morvane-budgets";
  files::Delete(root);
  int index = 0;
  const Launches launches = MeasureLaunches(runs, root, index);
  const Run& bare = launches.bare;
  const std::filesystem::path playFolder = FreshFolder(root, ++index);
  const std::filesystem::path result = root / "play.json";
  Run play = Spawn({"--play", playFolder, result, std::to_string(kPlayedLevels), "short"});
  const Json measured = Json::Parse(files::Read(result).value_or("{}"));
  // The frame times of each screen over every short run, for their median.
  std::vector<Json> plays{measured};
  for (int again = 1; again < std::min(runs, kPlayedRuns); ++again) {
    const Run other = Spawn({"--play", FreshFolder(root, ++index), result, std::to_string(kPlayedLevels), "short"});
    play.ok = play.ok && other.ok;
    play.megabytes = std::max(play.megabytes, other.megabytes);
    plays.push_back(Json::Parse(files::Read(result).value_or("{}")));
  }
  const auto median = [&plays](const std::function<double(const Json&)>& figure) {
    std::vector<double> all;
    for (const Json& one : plays) all.push_back(figure(one));
    std::ranges::sort(all);
    return all[all.size() / 2];
  };
  const auto most = [&plays](std::string_view key) {
    int64_t most = 0;
    for (const Json& one : plays) most = std::max(most, one[key].Long());
    return most;
  };
  const Run longPlay = Spawn({"--play", FreshFolder(root, ++index), result, std::to_string(levels), "long"});
  const Json long_ = Json::Parse(files::Read(result).value_or("{}"));
  files::Delete(root);

  fmt::print("{:<44} {:>22}   {:<34}\n", "What", "Measured", "Budget");
  PrintLaunches(launches);
  const double peak = std::max(play.megabytes, longPlay.megabytes) - bare.megabytes;
  Line("Peak memory, over the long run's screens", fmt::format("+{:.0f} MB", peak), "bare + 150 MB",
       play.ok && peak <= 150);
  for (const char* screen : kTimedScreens) {
    const double p99 = median([screen](const Json& one) { return one["screens"][screen]["p99"].Double(); });
    const double frames = median([screen](const Json& one) { return one["screens"][screen]["frames"].Double(); });
    Line(fmt::format("Update and batching (CPU), {}, {:.0f} frames", screen, frames),
         fmt::format("{:.2f} ms at p99", p99), "1 ms at the 99th percentile", frames > 0 && p99 <= 1);
  }
  Line("Frames over 16 ms in play",
       fmt::format("{} (slowest {:.1f} ms)", measured["slowInPlay"].Int(), measured["slowestInPlay"].Double()),
       "none outside loader and doors", measured["slowInPlay"].Int() == 0);
  Line("Draw calls in play", std::to_string(most("drawCallsInPlay")), "15", most("drawCallsInPlay") <= 15);
  Line("Draw calls anywhere seen", std::to_string(most("drawCalls")), "25", most("drawCalls") <= 25);
  Line("Touch to visible answer",
       fmt::format("{} of {} late", measured["answersLate"].Int(), measured["answers"].Int()), "the same frame",
       measured["answers"].Int() > 0 && measured["answersLate"].Int() == 0);
  // A run that could not sit idle in play has not shown the budget met.
  int64_t idle = 0;
  for (const Json& one : plays) {
    const int64_t allocations = one["idleAllocations"].Long(-1);
    idle = allocations < 0 || idle < 0 ? -1 : std::max(idle, allocations);
  }
  Line("Heap allocations, 60 idle frames of play", std::to_string(idle), "none", idle == 0);
  const double minimised = measured["minimisedCpu"].Double();
  Line("Minimised, 10 s", fmt::format("{:.3f} s of processor", minimised), "next to no CPU", minimised < 0.1);
  Line("Errors logged", std::to_string(measured["errors"].Int()), "none", measured["errors"].Int() == 0);
  const Json early = long_["early"];
  const Json middle = long_["middle"];
  const Json whole = long_["whole"];
  const Json late = long_["late"];
  const double growth = late["megabytes"].Double() - early["megabytes"].Double();
  Line(fmt::format("{} levels played by the bot, undrawn", long_["levels"].Int()),
       fmt::format("{:.0f} s", long_["seconds"].Double()), fmt::format("10 minutes for all {}", kLevels),
       longPlay.ok && long_["seconds"].Double() * kLevels / std::max(1, long_["levels"].Int()) <= 600);
  Line("Growth after the tenth level", fmt::format("{:+.1f} MB", growth), "under 30 MB", growth < 30);
  // Once the grand tour goes on, every kind of window has been made, so the tour is judged on its own; a shorter run
  // is judged on its second half.
  const bool toured = whole.IsObject();
  const Json& before = toured ? whole : middle;
  for (const char* what : {"nodes", "tweens", "tasks", "subscriptions"}) {
    const int64_t windows = InWindowsMadeSince(before, late, what);
    const bool levels = late[what].Int() - windows <= before[what].Int() * 1.05 + 10;
    const std::string first = windows > 0 ? fmt::format(" ({} in new windows)", windows) : "";
    Line(fmt::format("Live {} at 10, half, {}", what, toured ? fmt::format("{}, end", kLevels) : "end"),
         (toured ? fmt::format("{} / {} / {} / {}", early[what].Int(), middle[what].Int(), whole[what].Int(),
                               late[what].Int())
                 : fmt::format("{} / {} / {}", early[what].Int(), middle[what].Int(), late[what].Int())) +
             first,
         toured ? "level off: the tour adds <= 5 %" : "level off: last half adds <= 5 %", levels);
    if (!levels && late["owners"].Has(what)) PrintGrowth(before["owners"][what], late["owners"][what]);
  }
  return 0;
}

}  // namespace
}  // namespace morvane::budgets

int main(int count, char** arguments) {
  using namespace morvane::budgets;
  const std::vector<std::string> given(arguments + 1, arguments + count);
  if (!given.empty() && given[0] == "--bare") return Bare();
  if (given.size() == 3 && given[0] == "--launch") return Launch(given[1] == "level", given[2]);
  if (given.size() == 5 && given[0] == "--play") {
    return Play(given[1], given[2], std::stoi(given[3]), given[4] == "long");
  }
  // morvane-budgets --launches [RUNS]: the launches alone.
  if (!given.empty() && given[0] == "--launches") {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "morvane-budgets";
    int index = 0;
    const Launches launches = MeasureLaunches(given.size() < 2 ? 5 : std::max(1, std::stoi(given[1])), root, index);
    morvane::files::Delete(root);
    PrintLaunches(launches);
    return 0;
  }
  // morvane-budgets [RUNS [LEVELS]]
  const int runs = given.empty() ? 5 : std::max(1, std::stoi(given[0]));
  return Orchestrate(runs, given.size() < 2 ? kLevels + kTourLevels : std::max(1, std::stoi(given[1])));
}
