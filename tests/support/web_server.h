#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tests {

// A real HTTP server on a free port of the loopback address. It answers one request at a time.
class WebServer {
 public:
  struct Page {
    std::string body;
    int status = 200;
    std::string location = {};                 // for a redirect
    std::optional<std::size_t> cutAfter = {};  // the connection drops after so many of its bytes
    bool held = false;  // half of the body is sent, and the rest only after Release
  };

  WebServer();
  WebServer(const WebServer&) = delete;
  ~WebServer();

  std::string Address(const std::string& path) const;
  void Put(const std::string& path, Page page);
  // Puts each file of a folder, under its name.
  void PutFolder(const std::filesystem::path& folder);
  // While it is down, it hangs up on everybody.
  void SetDown(bool value) { down = value; }
  void Release() { released = true; }
  int RequestCount(const std::string& path);
  // How many answers it has begun and holds, or held, until Release.
  int HeldCount() const { return heldCount; }

 private:
  void Run();
  void Serve(int connection);
  Page PageAt(const std::string& path);

  int listener;
  int port = 0;
  std::atomic<bool> down = false, released = false;
  std::atomic<int> heldCount = 0;
  std::mutex mutex;
  std::map<std::string, Page> pages;
  std::map<std::string, int> requests;
  std::thread thread;
};

}  // namespace tests
