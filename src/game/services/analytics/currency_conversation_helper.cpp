/*
 * Converts prices to US dollars through a table of exchange rates held in memory. The first
 * conversion fills the table from the document in the stored settings; if that one holds no rates,
 * the packaged document is copied into the settings and read back from there. Storing a new
 * document leaves a filled table as it is.
 */
#include "game/services/analytics/currency_conversation_helper.h"

#include "engine/host/content_files.h"
#include "engine/host/stored_settings.h"

namespace game::services {
namespace {

constexpr const char* isoCodeForUSD = "USD";
constexpr const char* json_rates_key = "rates";
constexpr const char* json_currency_prefs_key = "json_currency_prefs_key";
constexpr const char* jsonFileResourcePath = "CurrencyRates/currency_rates.json";

// Null unless the document holds an object of rates.
Json RatesIn(const std::string& document) {
  Result<Json> json = Json::Parse(document);
  return json && (*json)[json_rates_key].IsObject() ? json->Take(json_rates_key) : Json();
}

}  // namespace

float CurrencyConversationHelper::ReturnPriceInUSDollars(const std::string& isoCode,
                                                         float valueForConverting) {
  auto& rates = currencyConversationsDictionary;
  if (rates.empty()) InitializeConversationDictionary();
  if (!rates.contains(isoCode) || !rates.contains(isoCodeForUSD)) return 0;
  // Dividing by the price's own rate gives the common base, and multiplying by the dollar's rate
  // gives dollars: 10 at a rate of 2, with USD at 1.5, gives 7.5.
  const float dollars = valueForConverting / rates[isoCode] * rates[isoCodeForUSD];
  // A zero rate divides to infinity or NaN, which would spoil any sum it was added to.
  return std::isfinite(dollars) ? dollars : 0;
}

void CurrencyConversationHelper::InitializeConversationDictionary() {
  const Json rates = RatesIn(GetJsonFromMemory());
  for (const auto& [code, rate] : rates.Members()) {
    currencyConversationsDictionary[code] = static_cast<float>(rate.Number());
  }
}

std::string CurrencyConversationHelper::GetJsonFromMemory() {
  if (RatesIn(Stored().GetString(json_currency_prefs_key)).IsNull()) {
    StoreJsonInMemory(GetJsonFromResources());
  }
  return Stored().GetString(json_currency_prefs_key);
}

bool CurrencyConversationHelper::StoreJsonInMemory(const std::string& jsonString) {
  if (RatesIn(jsonString).IsNull()) return false;
  Stored().SetString(json_currency_prefs_key, jsonString);
  return true;
}

std::string CurrencyConversationHelper::GetJsonFromResources() {
  return Outside<ContentFiles>().Read(jsonFileResourcePath).value_or("");
}

}  // namespace game::services
