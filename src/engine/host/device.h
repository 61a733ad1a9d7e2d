#pragma once

#include <string>

#include "engine/core/enums.h"
#include "engine/core/list.h"
#include "engine/core/maths.h"
#include "engine/core/result.h"

namespace engine {

ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech,
     Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian,
     Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish,
     Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai,
     Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown);
ENUM(Reachability, None, MobileData, WifiOrWired);
ENUM(Orientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight);

// The machine that the game runs on, and the app as it is installed there.
class Device {
 public:
  // A call by name from the platform's side of the app.
  struct Message {
    std::string operation;
    std::string text;
  };

  virtual ~Device() = default;

  // As in "pt_BR" or "zh-Hant-TW"; empty when it is not known.
  virtual std::string Locale() const = 0;
  // The locale's first part, as in "pt".
  std::string LanguageCode() const;
  SystemLanguage Language() const;

  virtual int VersionCode() const = 0;
  virtual std::string VersionName() const = 0;
  // Systems up to level 27 may have a notch without reporting it in the safe area.
  virtual int SystemLevel() const { return 33; }
  virtual bool IsMobile() const { return false; }
  virtual Orientation ScreenOrientation() const { return Orientation::LandscapeLeft; }
  // The part of the screen that no notch covers, in pixels from the lower left corner.
  virtual Rect SafeArea() const;

  virtual Reachability NetworkReachability() const = 0;
  virtual int FreeMegabytes() const = 0;

  // Opens an http(s) address in the browser. Anything else is refused with a warning.
  void OpenLink(const std::string& address);
  // Fails where there is no store app.
  virtual Result<> OpenInStore(const std::string&) { return Failure{"there is no store app"}; }
  // The player's wish to leave: a phone sends the game to the background, a desktop ends it.
  virtual void Leave();

  // Tells the platform that the game is up. Its messages then arrive at the start of the next
  // frame, at every active component that has an operation of that name.
  void AnnounceStart() const;

 protected:
  virtual void Browse(const std::string& address) = 0;
  virtual List<Message> StartMessages() const = 0;
};

}  // namespace engine
