/*
 * Fills a folder with the icons of the promoted games and shows tiles that draw on it. The
 * controller's routine downloads one missing icon after another; a tile reads the stored file,
 * found through the same path from IconPath. A tile looks at the disk in SetUpFileName, so an icon
 * saved afterwards appears at the next such call.
 */
#include "game/services/promotion/cross_promo.h"

#include "engine/graphics/image.h"
#include "engine/host/content_files.h"
#include "engine/host/data_files.h"
#include "engine/host/device.h"
#include "engine/host/web.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/shell/constants.h"

namespace game::services {
namespace {

constexpr float kSecondsBetweenIcons = 1;

bool IsStoreLink(std::string_view link) { return link.starts_with("market://"); }

// None, and a warning, for anything but a plain file name.
std::optional<std::string> IconPath(const std::string& fileName) {
  // "chess" becomes "IconImages/chess.png", while "a/b" is refused, so a name from the list stays
  // directly inside the icon folder.
  if (StaysBelowRoot(fileName) && !Contains(fileName, "/")) {
    return shell::Constants::dirPathCrossPromo + fileName + ".png";
  }
  LogWarning("CrosPrommo: \"{}\" is no plain file name", fileName);
  return std::nullopt;
}

// Null for a file that is missing or is no picture.
std::shared_ptr<Image> ReadIcon(const std::string& path) {
  const auto icon = Image::FromBytes(Outside<DataFiles>().Read(path).value_or(""), path);
  return icon ? *icon : nullptr;
}

// The decoded picture is dropped: it just proves that the bytes are one, so that an error page
// does not land in the cache. The bytes are stored as they came.
Result<> SaveIcon(const std::string& path, const Result<std::string>& download) {
  if (!download) return Failure{download.Error()};
  const auto icon = Image::FromBytes(*download, path);
  if (!icon) return Failure{icon.Error()};
  return Outside<DataFiles>().Write(path, *download);
}

}  // namespace

void CrossPromoItem::CrossData::Describe(Type<CrossData>& type) {
  type.Fields(FIELD(gameName), FIELD(iconUrl), FIELD(linkUrl_gplay), FIELD(linkUrl_appstore),
              FIELD(appstoreSchemes), FIELD(linkUrl_steam), FIELD(fileName));
}

void CrossPromoItem::Describe(Type<CrossPromoItem>& type) { type.Fields(FIELD(crossDatas)); }

void CrossPromoController::Describe(Type<CrossPromoController>& type) {
  type.Fields(FIELD(crossPromoData)).Operations(OPERATION(SetUpCrossPromo));
}

Routine CrossPromoController::LoadCrossPromoData() {
  // A copy, because the routine sleeps during downloads, and loading new settings meanwhile could
  // replace the list under the loop.
  const List<CrossPromoItem::CrossData> games = crossPromoData->crossDatas;
  for (const CrossPromoItem::CrossData& game : games) {
    const std::optional<std::string> path = IconPath(game.fileName);
    // A damaged file reads as null too, and is fetched again. Skipped games cost no pause; three
    // missing icons cost three, failed downloads included.
    if (!path || ReadIcon(*path)) continue;
    const Result<WebResponse> answer = co_await Outside<Web>().Get(game.iconUrl);
    if (const Result<> saved = SaveIcon(*path, BodyOf(answer))) {
      Log("CrosPrommo, texture downloaded {}", game.fileName);
    } else {
      Log("CrosPrommo: {}", saved.Error());
    }
    co_await Seconds(kSecondsBetweenIcons);
  }
}

void CrossPromoSingleField::Describe(Type<CrossPromoSingleField>& type) {
  type.Fields(FIELD(gameName), FIELD(icon), FIELD(button), FIELD(urlButton), FIELD(fileName))
      .Operations(OPERATION(SetUpGameName), OPERATION(SetUpFileName), OPERATION(SetUpUrlForButton),
                  OPERATION(ClickButton));
}

void CrossPromoSingleField::OnEnable() {
  button->onClick.Add(this, &CrossPromoSingleField::ClickButton);
}

void CrossPromoSingleField::OnDisable() {
  if (button) button->onClick.RemoveAll(this);
}

void CrossPromoSingleField::SetUpGameName(const std::string& name) { gameName->SetText(name); }

void CrossPromoSingleField::SetUpFileName(const std::string& name) {
  fileName = name;
  const std::optional<std::string> path = IconPath(fileName);
  iconImage = path ? ReadIcon(*path) : nullptr;
  if (path && !iconImage) LogError("ne postoji slika na putanji: {}", *path);
  // The widget gets a bare pointer, so iconImage has to keep the picture alive while it is shown.
  icon->image = iconImage.get();
  // urlButton is judged here and not again when it changes, which is why the link has to come
  // before the file name.
  node->SetActive(iconImage && (IsWebAddress(urlButton) || IsStoreLink(urlButton)));
}

void CrossPromoSingleField::ClickButton() {
  if (!IsStoreLink(urlButton)) return Outside<Device>().OpenLink(urlButton);
  const Result<> opened = Outside<Device>().OpenInStore(urlButton);
  if (!opened) LogWarning("Cannot open {}: {}", urlButton, opened.Error());
}

}  // namespace game::services
