#pragma once

#include <string>
#include <variant>
#include <vector>

namespace torvane {

struct PlatformCall {
  std::string method;
  std::vector<std::variant<int, std::string>> arguments;
};

/// The part of the app that lives outside the engine: store, videos, sharing, statistics. It answers
/// through App::PostAnswer.
class PlatformSide {
 public:
  virtual ~PlatformSide() = default;

  /// The scene is up.
  virtual void OnLaunch() {}
  virtual void Call(const PlatformCall& call) = 0;
  /// Hands a link to the system.
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace torvane
