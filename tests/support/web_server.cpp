#include "support/web_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "platform/services/data_folder.h"

namespace tests {
namespace {

void Send(int connection, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(sent);
  }
}

// Without its leading slash.
std::string ReadRequestedPath(int connection) {
  std::string request;
  char block[1024];
  while (!engine::Contains(request, "\r\n\r\n")) {
    const ssize_t count = recv(connection, block, sizeof block, 0);
    if (count <= 0) return "";
    request.append(block, count);
  }
  return engine::Split(request, ' ')[1].substr(1);
}

}  // namespace

WebServer::WebServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in place{};
  place.sin_family = AF_INET;
  place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* address = reinterpret_cast<sockaddr*>(&place);
  socklen_t size = sizeof place;
  if (bind(listener, address, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, address, &size) != 0) {
    throw engine::Fault("the test server cannot listen");
  }
  port = ntohs(place.sin_port);
  thread = std::thread([this] { Run(); });
}

WebServer::~WebServer() {
  Release();
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

std::string WebServer::Address(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}/{}", port, path);
}

void WebServer::Put(const std::string& path, Page page) {
  const std::scoped_lock lock(mutex);
  pages[path] = std::move(page);
}

void WebServer::PutFolder(const std::filesystem::path& folder) {
  for (const std::filesystem::path file : std::filesystem::directory_iterator(folder)) {
    Put(file.filename(), {platform::ReadWholeFile(file).value()});
  }
}

int WebServer::RequestCount(const std::string& path) {
  const std::scoped_lock lock(mutex);
  return requests[path];
}

void WebServer::Run() {
  for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection)) {
    if (!down) Serve(connection);
  }
}

void WebServer::Serve(int connection) {
  const Page page = PageAt(ReadRequestedPath(connection));
  const std::string redirect = page.location.empty() ? "" : "Location: " + page.location + "\r\n";
  Send(connection, fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n",
                               page.status, page.body.size(), redirect));
  const auto body = std::string_view(page.body).substr(0, page.cutAfter.value_or(page.body.size()));
  Send(connection, body.substr(0, body.size() / 2));
  if (page.held) ++heldCount;
  while (page.held && !released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  Send(connection, body.substr(body.size() / 2));
}

WebServer::Page WebServer::PageAt(const std::string& path) {
  const std::scoped_lock lock(mutex);
  ++requests[path];
  return pages.contains(path) ? pages[path] : Page{"not found", 404};
}

}  // namespace tests
