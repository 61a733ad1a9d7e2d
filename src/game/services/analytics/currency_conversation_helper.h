#pragma once

#include "game/prelude.h"

namespace game::services {

// Turns prices into US dollars, by the last downloaded exchange rates or else the built-in ones.
class CurrencyConversationHelper {
 public:
  // 0 for what cannot be converted.
  static float ReturnPriceInUSDollars(const std::string& isoCode, float valueForConverting);
  // Takes effect at the next start. Refuses a document that holds no rates.
  static bool StoreJsonInMemory(const std::string& jsonString);

 private:
  static void InitializeConversationDictionary();
  static std::string GetJsonFromMemory();
  static std::string GetJsonFromResources();

  static inline PerWorld<Table<float>> currencyConversationsDictionary;
};

}  // namespace game::services
