#pragma once

#include "game/prelude.h"

namespace game::economy {

// An asset whose fields travel as one JSON object, to the save or from the remote configuration.
class JsonAsset : public Asset {
 public:
  virtual std::string GetJson() const;
  // Overwrites the fields that the text names. A malformed text is logged and changes nothing.
  virtual void LoadFromJson(std::string_view json);

 protected:
  // Reads the text into `target`, which has this asset's type; logs a failure.
  bool MergeInto(JsonAsset& target, std::string_view json) const;
};

// An asset that the remote configuration may overwrite, under the key `remoteConfigId`.
class TunableAsset : public JsonAsset {
 public:
  static void Describe(Type<TunableAsset>& type);

  // The remote configuration is outside input: a text that leaves values the asset cannot have
  // is logged and changes nothing, as a malformed one does.
  void LoadFromJson(std::string_view json) override;

  std::string remoteConfigId;

 protected:
  // What is wrong with the values as they stand, such as "holds no reward"; empty if nothing.
  virtual std::string Refusal() const { return ""; }
};

}  // namespace game::economy
