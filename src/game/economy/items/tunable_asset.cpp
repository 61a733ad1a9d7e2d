/*
 * Turns assets into JSON and merges JSON back into them, undoing a merge whose values a tunable
 * asset refuses.
 */
#include "game/economy/items/tunable_asset.h"

namespace game::economy {

std::string JsonAsset::GetJson() const {
  // Enums are written as numbers, so reordering an enum changes what saved text means.
  return GetType().Write(AsOwner(*this), EnumStyle::Numbers).Dump();
}

void JsonAsset::LoadFromJson(std::string_view json) { MergeInto(*this, json); }

bool JsonAsset::MergeInto(JsonAsset& target, std::string_view json) const {
  const Result<Json> parsed = Json::Parse(json);
  const Result<> merged =
      parsed ? GetType().Merge(AsOwner(target), *parsed) : Failure{parsed.Error()};
  if (!merged) LogError("{} keeps its values, as its JSON is invalid: {}", Where(), merged.Error());
  return bool(merged);
}

void TunableAsset::Describe(Type<TunableAsset>& type) { type.Fields(FIELD(remoteConfigId)); }

void TunableAsset::LoadFromJson(std::string_view json) {
  // Refusal judges the asset's own fields, so the text must be merged before it can be checked. If
  // an amount of 5 becomes -1, this copy brings back the 5.
  const std::string before = GetJson();
  if (!MergeInto(*this, json)) return;
  const std::string refusal = Refusal();
  if (refusal.empty()) return;
  LogError("{} keeps its values, as its JSON {}", Where(), refusal);
  MergeInto(*this, before);
}

}  // namespace game::economy
