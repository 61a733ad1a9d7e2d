#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/host/content_packs.h"

struct evp_md_ctx_st;

namespace platform {

// Its name on a server, in content whose packed rooms are left out, and in the data folder.
inline constexpr const char* kCatalogueFile = "catalogue.json";

// Refuses the whole catalogue if a name, a size or a digest in it is out of order.
engine::Result<engine::List<engine::ContentPack>> ParseCatalogue(const std::string& text);
std::string WriteCatalogue(const engine::List<engine::ContentPack>& packs);

// The same files, by path, always give the same bytes.
engine::Result<> WriteZip(const std::filesystem::path& zip,
                          const std::map<std::string, std::string>& files);
// Whether it is a sound archive of a sane size, holding only plain files and folders, with every
// path below its root.
engine::Result<> CheckZip(const std::filesystem::path& zip);

class Sha256 {
 public:
  Sha256();

  Sha256& Add(std::string_view bytes);
  // In lower-case hexadecimal.
  std::string Finish();

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context;
};

}  // namespace platform
