#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/platform_side.h"

namespace torvane {

class HostDialog;

/// The platform side on a desktop, where there is no store, video network or leaderboard. Its dialogs say
/// so, and stand in for the first two. Nothing it is told leaves the machine.
class DesktopPlatform final : public PlatformSide {
 public:
  /// Puts a text on the clipboard; false if it could not.
  using Clipboard = std::function<bool(const std::string&)>;

  explicit DesktopPlatform(Clipboard copy) : copy(std::move(copy)) {}

  void OnLaunch() override;
  void Call(const PlatformCall& call) override;
  void OpenUrl(const std::string& url) override;

 private:
  void Serve(int code);
  void Sell(int product);
  void Share();
  void SayUnavailable(std::string_view what);
  /// Cancels the dialog that is showing, if any.
  HostDialog& Show(std::string_view layout, std::function<void()> onConfirm = {});

  Clipboard copy;
  Ref<HostDialog> dialog;
};

}  // namespace torvane
