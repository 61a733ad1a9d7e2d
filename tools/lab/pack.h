#pragma once

#include <string>

#include "engine/host/content_packs.h"
#include "engine/prelude.h"

namespace lab {

using namespace engine;

struct PackOrder {
  List<std::string> levels;
  std::string packsFolder;      // gets the zip files and the catalogue, for any static web server
  std::string slimFolder = {};  // if given, gets the catalogue and the content that is in no pack
};

// A level's pack holds the item lists labelled with its name, and those files in their folders
// that they alone use. No World may be running. Throws when something cannot be done.
List<ContentPack> MakePacks(Host& host, const PackOrder& order);

}  // namespace lab
