#pragma once

#include <string>

#include "engine/host/request.h"

namespace engine {

struct WebResponse {
  int status = 0;
  std::string body;

  bool IsSuccess() const { return status >= 200 && status < 300; }
};

// Fetches pages, documents and pictures.
class Web {
 public:
  virtual ~Web() = default;

  // Fails when no whole answer arrives in time, when it is too large, or when the address is not
  // http(s). A server's refusal is an answer: see its status.
  virtual Request<WebResponse> Get(const std::string& address) = 0;
};

// The body of a successful response; any other answer as a failure that says why.
Result<std::string> BodyOf(const Result<WebResponse>& answer);

bool IsWebAddress(std::string_view address);

}  // namespace engine
