// The desktop's web client and pack downloads, on their own threads against a real server.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <zip.h>

#include "app/start.h"
#include "engine/content/delivery.h"
#include "engine/host/configuration.h"
#include "lab/pack.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/mounted_files.h"
#include "platform/services/data_folder.h"
#include "platform/services/network.h"
#include "platform/services/pack_format.h"
#include "support/web_server.h"

namespace tests {
namespace {

using namespace engine;
using namespace platform;
using testing::HasSubstr;
namespace fs = std::filesystem;

const List<std::string> kCellar{"Cellar"};

// The generator starts the same way at each call, so a test can make the same bytes again to
// compare with. Random bytes hardly shrink in a zip, which keeps the pack well above the 30'000
// bytes where some answers are cut.
std::string Noise(int size) {
  RandomSource random;
  std::string bytes(size, ' ');
  for (char& byte : bytes) byte = char(random.Below(256));
  return bytes;
}

// A zip in which each entry is a symbolic link to the path that it holds.
void WriteLinks(const fs::path& path, const std::map<std::string, std::string>& links) {
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  ASSERT_TRUE(zip);
  for (const auto& [name, target] : links) {
    // The zero leaves the bytes with the caller, and libzip reads them as late as zip_close, so
    // the map has to live until then.
    zip_source_t* source = zip_source_buffer(zip, target.data(), target.size(), 0);
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0);
    // For Unix entries the file mode sits in the upper 16 bits of the attributes.
    ASSERT_EQ(zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX,
                                               zip_uint32_t(S_IFLNK | 0777) << 16),
              0);
  }
  ASSERT_EQ(zip_close(zip), 0);
}

// Makes a game whose cellar is split off into a pack. The folder "full" holds the whole content,
// "slim" what is left without the pack, "packs" what the server offers, and "data" what a run of
// the game keeps.
class DownloadTest : public testing::Test {
 protected:
  DownloadTest() {
    scratch.Write("full/main.json", R"({"name": "Game"})");
    scratch.Write("full/cellar/map.txt", Noise(60'000));
    // Both rooms use this file, so it stays in the slim content when the cellar is packed.
    scratch.Write("full/cellar/shared.txt", "used by the hall too");
    scratch.Write("full/cellar/room.items.json", R"({"labels": "Cellar", "items": [
        {"name": "Barrel"}, {"file": "./map.txt"}, {"file": "./shared.txt"}]})");
    scratch.Write("full/hall/room.items.json",
                  R"({"labels": "Hall", "items": [{"file": "cellar/shared.txt"}]})");
    {
      lab::PackOrder order{kCellar, In("packs"), In("slim")};
      Host packer;
      packer.Provide<ContentFiles, MountedFiles>().Mount(In("full"));
      pack = lab::MakePacks(packer, order).front();
    }
    zip = *scratch.Read("packs/" + pack.FileName());
    server.PutFolder(In("packs"));
    scratch.Write("data/configuration.json",
                  fmt::format(R"({{"contentCatalogue": "{}"}})", server.Address(kCatalogueFile)));
  }

  std::string In(const char* folder) const { return scratch.Root() / folder; }

  // Starts a new run. The old world goes before the host it was built on, and the data folder
  // stays, so a second launch finds what the first one stored.
  void Launch(const char* content = "slim") {
    world.reset();
    host.emplace();
    host->Provide<ContentFiles, MountedFiles>().Mount(In(content));
    DesktopOptions options;
    options.dataFolder = In("data");
    ProvideDesktopServices(*host, options);
    world.emplace(app::GameRegistry(), *host);
  }

  // Downloads go on in their own threads and need real time, hence the sleep between frames. After
  // 30'000 frames the wait ends without a failure of its own, so the caller has to check what it
  // waited for.
  void StepUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 30'000 && !condition(); ++frame) {
      world->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  template <class T>
  Result<T> Await(const Request<T>& request) {
    StepUntil([&] { return request.IsAnswered(); });
    return request.Answer();
  }

  std::int64_t SizeLeft() { return *Await(Content().DownloadSize(kCellar, MergeMode::Union)); }
  Result<> Download() { return Await(Content().Download(kCellar, MergeMode::Union)); }
  // A folder that was not made counts as empty.
  bool NothingIsLeft() { return !fs::exists(In("data/packs")) || fs::is_empty(In("data/packs")); }

  DataFolder scratch{""};
  WebServer server;
  ContentPack pack;
  std::string zip;
  std::optional<Host> host;
  // Declared last so that it is destroyed first, before the host and the server.
  std::optional<World> world;
};

TEST_F(DownloadTest, APackedRoomIsDownloadedOnceAndKeptForLaterRuns) {
  EXPECT_FALSE(scratch.Exists("slim/cellar/map.txt"));
  EXPECT_TRUE(scratch.Exists("slim/cellar/shared.txt"));
  server.Put(pack.FileName(), {.body = zip, .held = true});
  Launch();
  EXPECT_EQ(SizeLeft(), std::ssize(zip));

  // Both requests are open at the same time and must share one download, as the count of 1 below
  // shows. The server holds the pack until Release, which gives the test time to fetch the hall
  // and to see that downloads cannot be cleared while one is running.
  const auto first = Content().Fetch(kCellar), second = Content().Fetch(kCellar);
  StepUntil([&] { return server.RequestCount(pack.FileName()) > 0; });
  EXPECT_EQ(Await(Content().Fetch({"Hall"}))->Count(), 1);
  EXPECT_FALSE(first.IsAnswered());
  EXPECT_FALSE(Content().ClearDownloads());
  server.Release();
  EXPECT_EQ(Await(first)->Count(), 3);
  EXPECT_EQ(Await(second)->Count(), 3);
  EXPECT_EQ(server.RequestCount(pack.FileName()), 1);

  // With the server down, the second run can get the map only from what the first one kept. Once
  // that is cleared, the fetch has to fail.
  server.SetDown(true);
  Launch();
  EXPECT_EQ(SizeLeft(), 0);
  EXPECT_TRUE(Content().Load<TextAsset>("map")->text == Noise(60'000));
  EXPECT_TRUE(Content().ClearDownloads());
  EXPECT_FALSE(Await(Content().Fetch(kCellar)));
}

TEST_F(DownloadTest, TheServersCatalogueCountsOnlyForRoomsThatAreNotThere) {
  // Without a catalogue in the content, the size comes from the server's. The full content has the
  // cellar itself, so nothing is left to download although the server lists the pack.
  fs::remove(In("slim/catalogue.json"));
  Launch();
  EXPECT_EQ(SizeLeft(), pack.size);
  Launch("full");
  EXPECT_EQ(SizeLeft(), 0);
}

TEST_F(DownloadTest, ABadAnswerFailsAndLeavesNothingBehind) {
  std::string altered = zip;
  // One changed bit leaves the size as it was, so the digest has to find it.
  altered[zip.size() / 2] ^= 1;
  // The first two cases both bring 30'000 bytes, but one answer breaks off while the other is
  // complete with a shorter body. The last has the right body under a failing status.
  const std::pair<WebServer::Page, const char*> cases[] = {
      {{.body = zip, .cutAfter = 30'000}, "partial"},
      {{zip.substr(0, 30'000)}, "cut short"},
      {{altered}, "digest"},
      {{zip + "more"}, "too large"},
      {{zip, 503}, "503"}};
  for (const auto& [page, reason] : cases) {
    server.Put(pack.FileName(), page);
    // Each case gets its own run, because a pack with a wrong digest stays refused for the rest of
    // a run while the catalogue is the same.
    Launch();
    EXPECT_THAT(Download().Error(), HasSubstr(reason));
    EXPECT_TRUE(NothingIsLeft()) << reason;
    EXPECT_EQ(SizeLeft(), pack.size);
  }
  server.Put(pack.FileName(), {zip});
  Launch();
  const Result<> whole = Download();
  EXPECT_TRUE(whole) << whole.Error();
}

TEST_F(DownloadTest, APackThatCannotBeHadIsAskedForLessAndLessOften) {
  // Lets game time pass without real waiting, in steps of a sixtieth of a second.
  const auto seconds = [&](double wanted) {
    for (int frame = 0; frame < wanted * 60; ++frame) world->Step(1.0f / 60);
  };
  // A loader that fetches the room again and again.
  server.Put(pack.FileName(), {"", 404});
  Launch();
  for (const double wait : {0.0, 4.0, 1.5, 9.0, 1.5}) {
    seconds(wait);
    EXPECT_FALSE(Await(Content().Fetch(kCellar)));
  }
  // Three of the five fetches reach the server. The waits of 1.5 seconds are too short for another
  // try, and those fetches fail without a request.
  EXPECT_EQ(server.RequestCount(pack.FileName()), 3);
  EXPECT_LE(server.RequestCount(kCatalogueFile), 4);
  // The player who asks for it gets a try at once.
  EXPECT_FALSE(Download());
  EXPECT_EQ(server.RequestCount(pack.FileName()), 4);

  std::string altered = zip;
  altered[zip.size() / 2] ^= 1;
  server.Put(pack.FileName(), {altered});
  Launch();
  for (const double wait : {0.0, 60.0, 600.0}) {
    seconds(wait);
    EXPECT_THAT(Download().Error(), HasSubstr("digest"));
  }
  // One request serves all three attempts. Neither asking directly nor waiting ten minutes brings
  // a new one, since the same catalogue would lead to the same refusal.
  EXPECT_EQ(server.RequestCount(pack.FileName()), 5);

  // The server mends the pack, and its catalogue is written anew. Until the new catalogue has
  // come, the pack stays refused: the server holds it, and the failures go on asking for the
  // catalogue, less and less often, until a request has reached the server and is held. A refresh
  // that the last failure started may still be on its way with the old catalogue, and no other
  // starts before it has come.
  const std::string mended = WriteCatalogue({pack}) + "\n";
  server.Put(pack.FileName(), {zip});
  server.Put(kCatalogueFile, {.body = mended, .held = true});
  StepUntil([&] {
    seconds(30);
    EXPECT_FALSE(Download());
    return server.HeldCount() > 0;
  });
  ASSERT_EQ(server.HeldCount(), 1);
  server.Release();
  // The new catalogue has to be stored before the pack is asked for, or the refusal would still
  // stand.
  StepUntil([&] { return scratch.Read(std::string("data/") + kCatalogueFile) == mended; });
  EXPECT_TRUE(Download());
}

TEST_F(DownloadTest, APackThatLeadsOutOfItsFolderIsRefused) {
  ASSERT_TRUE(WriteZip(In("escaping.zip"), {{"../evil.txt", "x"}}));
  WriteLinks(In("linked.zip"),
             {{"cellar/room.items.json", "../../save.db"}, {"cellar/map.txt", "x"}});
  // With no catalogue from the server, the one written into the slim content below decides.
  server.Put(kCatalogueFile, {"", 404});
  for (const auto& [zipFile, reason] : {std::pair("escaping.zip", "leaves the content's root"),
                                        std::pair("linked.zip", "no plain file or folder")}) {
    const std::string evil = *scratch.Read(zipFile);
    pack.size = std::ssize(evil);
    // Size and digest are made to match the zip, so that these checks pass and the paths inside it
    // are what gets it refused.
    pack.sha256 = Sha256().Add(evil).Finish();
    scratch.Write("slim/catalogue.json", WriteCatalogue({pack}));
    server.Put(pack.FileName(), {evil});
    Launch();
    EXPECT_THAT(Download().Error(), HasSubstr(reason));
    EXPECT_TRUE(NothingIsLeft()) << zipFile;
  }

  // The name becomes part of a file name, so one that holds a path is refused when the catalogue
  // is parsed.
  pack.name = "../save";
  EXPECT_FALSE(ParseCatalogue(WriteCatalogue({pack})));
}

TEST_F(DownloadTest, ContentThatCannotBeReadIsLoggedByName) {
  fs::create_symlink("map.txt", In("full/cellar/linked.txt"));
  List<std::string> errors;
  const LogListener listener([&](LogLevel level, std::string_view text) {
    if (level >= LogLevel::Error) errors.emplace_back(text);
  });
  MountedFiles files;
  ASSERT_TRUE(files.Mount(In("full")));
  EXPECT_FALSE(files.ListFiles("cellar").Contains("cellar/linked.txt"));
  EXPECT_FALSE(files.Read("cellar/linked.txt"));
  EXPECT_FALSE(files.Read("cellar/absent.txt"));
  // The single entry shows that an absent file is not logged as an error, and that listing and
  // reading the link together log it once.
  EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("cellar/linked.txt: symlinks are forbidden")));
}

TEST_F(DownloadTest, SurvivesTheFailureOfEachWrite) {
  // A catalogue that arrives is written to the data folder, and such a write would upset the count
  // below.
  server.Put(kCatalogueFile, {"", 404});
  Launch();
  // Atomic because the writes may come from a download's thread.
  std::atomic<int> left = 0;
  host->Get<DataFolder>().injectFault = [&] { return --left == 0; };
  int failures = 0;
  // Each round lets one more write succeed before the fault, until a download gets through. If a
  // download makes 6 writes, rounds 1 to 6 fail and round 7 starts with 7 and ends with 1 left.
  for (left = 1; !Download(); left = ++failures + 1) {
    ASSERT_TRUE(NothingIsLeft()) << "write " << failures + 1;
    ASSERT_LT(failures, 1000);
  }
  EXPECT_GE(failures, 5);
  // At 0 or less the fault has struck, and yet the download claimed success.
  EXPECT_GT(left, 0) << "a failed write went unnoticed";
  EXPECT_EQ(Await(Content().Fetch(kCellar))->Count(), 3);
}

TEST_F(DownloadTest, QuittingCancelsADownload) {
  server.Put(pack.FileName(), {.body = zip, .held = true});
  Launch();
  Content().Fetch(kCellar);
  // Waits for the request to arrive, so that the run ends in the middle of a download and not
  // before it.
  StepUntil([&] { return server.RequestCount(pack.FileName()) > 0; });
  world.reset();
  host.reset();
  EXPECT_TRUE(NothingIsLeft());
}

TEST_F(DownloadTest, WhatTheStartLogsIsInTheLogFile) {
  scratch.Write("data/save.db", std::string(500, 'x'));
  // The address has to be a text, so the number makes the configuration faulty, just as the 500
  // letters are no database.
  scratch.Write("data/configuration.json", R"({"contentCatalogue": 5})");
  {
    // The block ends the host, and with it the run, before the log is read.
    Host game;
    game.Provide<ContentFiles, MountedFiles>().Mount(In("slim"));
    ProvideDesktopServices(game, {.dataFolder = In("data"), .keepLog = true});
  }
  const std::string log = *scratch.Read("data/latchkey.log");
  EXPECT_THAT(log, HasSubstr("error: The save is damaged"));
  EXPECT_THAT(log, HasSubstr("error: configuration.json"));
}

TEST_F(DownloadTest, TheWebTellsRefusalsFromFailures) {
  server.Put("page", {"hello"});
  server.Put("moved", {"", 302, "/page"});
  server.Put("loop", {"", 302, "/loop"});
  server.Put("sneaky", {"", 302, "file:///etc/passwd"});
  server.Put("slow", {.body = "hello", .held = true});
  Launch();
  Web& web = Outside<Web>();
  EXPECT_EQ(*BodyOf(Await(web.Get(server.Address("moved")))), "hello");
  // A 404 is an answer with a status and counts as a success of the request. The addresses below
  // bring no answer: a redirect to itself, a redirect to a local file, a local file and an empty
  // text.
  EXPECT_EQ(Await(web.Get(server.Address("absent")))->status, 404);
  for (const std::string& address : List<std::string>{
           server.Address("loop"), server.Address("sneaky"), "file:///etc/passwd", ""}) {
    EXPECT_FALSE(Await(web.Get(address))) << address;
  }

  // The server holds this page for good, so the limit of 0.2 seconds is what ends the transfer.
  Transfer impatient{.address = server.Address("slow"), .mostSeconds = 0.2f};
  impatient.take = [](std::string_view) -> Result<> { return Done(); };
  EXPECT_THAT(Perform(impatient, false).Error(), HasSubstr("Timeout"));
}

}  // namespace
}  // namespace tests
