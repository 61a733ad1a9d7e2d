/*
 * Keeps achievements and scores in one JSON file of the data folder. Unlock, Increment and
 * ReportScore each hand an edit to Change, which loads the records, applies the edit and writes
 * everything back. The work passes through the virtual ServeSignIn and ServeReport, so a subclass
 * can decide how it is run. Being signed in is a flag in memory and is not stored with the
 * records.
 */
#include "platform/services/local_game_services.h"

#include <fmt/core.h>

#include "engine/host/calendar.h"
#include "engine/host/data_files.h"

namespace platform {
namespace {

using namespace engine;
using Score = LocalGameServices::Score;

constexpr const char* kFile = "game_services.json";
constexpr int kPlaces = 8;

// Uses the local date, so a new day begins at the player's midnight. Padding gives a day one
// spelling, which lets Enter compare days as text.
std::string Today(const Calendar& calendar) {
  const std::chrono::year_month_day date(
      std::chrono::floor<std::chrono::days>(calendar.LocalNow()));
  return fmt::format("{}-{:02}-{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()));
}

// Leaves one score for each day, the best. If today holds 50, a 30 is raised to 50 before the old
// entry goes, while a 70 replaces it.
void Enter(List<Score>& board, Score score) {
  const auto isSameDay = [&](const Score& other) { return other.day == score.day; };
  for (const Score& other : board) {
    if (isSameDay(other)) score.points = std::max(score.points, other.points);
  }
  board.RemoveIf(isSameDay);
  board.Add(score);
  // The new score was added last and the sort is stable, so on a tie it ranks behind older ones.
  // The cut comes after sorting, so it drops the lowest scores.
  std::stable_sort(board.begin(), board.end(),
                   [](const Score& a, const Score& b) { return a.points > b.points; });
  board.resize(std::min(board.Count(), kPlaces));
}

}  // namespace

void Score::Describe(Type<Score>& type) { type.Fields(FIELD(points), FIELD(day)); }

void LocalGameServices::Records::Describe(Type<Records>& type) {
  type.Fields(FIELD(unlocked), FIELD(steps), FIELD(leaderboards));
}

Request<> LocalGameServices::SignIn() {
  return ServeSignIn([]() -> Result<> {
    signedIn = true;
    return Done();
  });
}

Request<> LocalGameServices::Unlock(const std::string& achievementId) {
  return Change([=](Records& records) {
    if (!records.unlocked.Contains(achievementId)) records.unlocked.Add(achievementId);
  });
}

Request<> LocalGameServices::Increment(const std::string& achievementId, int steps) {
  return Change([=](Records& records) { records.steps[achievementId] += steps; });
}

Request<> LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score) {
  // The day is taken when the score is reported, not when the work runs.
  const Score entry{score, Today(host.Get<Calendar>())};
  return Change([=](Records& records) { Enter(records.leaderboards[leaderboardId], entry); });
}

LocalGameServices::Records LocalGameServices::Load() const {
  Records records;
  const Result<Json> json = Json::Parse(host.Get<DataFiles>().Read(kFile).value_or("{}"));
  if (json) TypeOf<Records>().Merge(&records, *json);
  return records;
}

Request<> LocalGameServices::Change(std::function<void(Records&)> change) {
  // Signing in is checked when the work runs, and the edit is captured by value because the work
  // may outlive this call.
  return ServeReport([this, change]() -> Result<> {
    if (!signedIn) return Failure{"nobody is signed in"};
    Records records = Load();
    change(records);
    return host.Get<DataFiles>().Write(kFile, TypeOf<Records>().Write(&records).Dump(2));
  });
}

}  // namespace platform
