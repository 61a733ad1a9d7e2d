/*
 * Shows the achievements, the leaderboards and the request for a rating as panels.
 * PanelGameServices loads the records afresh for each display, turns them into template arguments
 * and replaces the panel it opened before. ReviewCard hands its reply to a component on the card,
 * which writes each choice to the data folder and answers when the card is destroyed, whether or
 * not a star was picked.
 */
#include "platform/panels/service_panels.h"

#include "engine/host/data_files.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/panels/panels.h"

namespace platform {
namespace {

using namespace engine;

// Lights the stars that the player picks, and answers the game when the card closes.
class RatingStars : public Component {
 public:
  void Ask(Reply<> asker) {
    reply = std::move(asker);
    stars = node->Find("@Stars")->Children();
    for (int i = 0; i < stars.Count(); ++i) {
      // The children count from 0 and the ratings from 1, so the first star gives a rating of 1.
      stars[i]->Get<Button>()->onClick.Add(this, [this, i] { Rate(i + 1); });
    }
    // If no number can be read, 0 lights no star and leaves the note alone.
    Light(ParseInt(Outside<DataFiles>().Read(ReviewCard::kFile).value_or("")).value_or(0));
  }

 private:
  void OnDestroy() override { reply->Send(Done()); }

  void Rate(int count) {
    Light(count);
    const Result<> kept = Outside<DataFiles>().Write(ReviewCard::kFile, std::to_string(count));
    if (!kept) LogWarning("Cannot keep the rating: {}", kept.Error());
  }

  // A rating, given now or before, is thanked for, so the player knows that the tap counted.
  void Light(int count) {
    // A count of 3 lights the stars 0 to 2 and puts out the rest, so a lower second choice shows
    // correctly.
    for (int i = 0; i < stars.Count(); ++i) stars[i]->Find("Lit")->SetActive(i < count);
    if (count < 1) return;
    node->Find("@Note")->Get<Label>()->SetText(
        fmt::format("Thank you! You gave {} {}. Tap another to change it.", count,
                    count == 1 ? "star" : "stars"));
  }

  std::optional<Reply<>> reply;
  List<Ref<Node>> stars;
};

}  // namespace

void PanelGameServices::ShowAchievements() {
  const Records records = Load();
  List<Json> rows = (*CurrentAssets().Expanded("platform/achievements.json")).Items();
  int count = 0;
  for (Json& row : rows) {
    const bool unlocked = records.unlocked.Contains(row["id"].Text());
    row.Set("unlocked", unlocked);
    count += unlocked;
  }
  // Brings the unlocked rows to the front. The stable form keeps the asset's order within both
  // groups.
  std::stable_partition(rows.begin(), rows.end(),
                        [](const Json& row) { return row["unlocked"].Bool(); });
  Show("services.json:achievements",
       {{"rows", Json::Array(rows)}, {"unlocked", count}, {"total", rows.Count()}});
}

void PanelGameServices::ShowLeaderboard(const std::string& leaderboardId) {
  const List<Score> scores = Load().leaderboards[leaderboardId];
  Show("services.json:leaderboard",
       {{"rows", CodecOf<List<Score>>().Write(&scores, EnumStyle::Names)}});
}

void PanelGameServices::Show(const std::string& name, const List<Json::Member>& arguments) {
  if (panel) panel->Destroy();
  panel = BuildPanel(name, arguments);
}

Request<> ReviewCard::Show() {
  const Reply<> reply(host.inbox);
  const Request<> request = reply.GetRequest();
  BuildPanel("services.json:review", {})->Add<RatingStars>()->Ask(reply);
  return request;
}

}  // namespace platform
