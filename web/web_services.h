// What the games ask of the page: quitting returns to the collection (a page cannot close
// itself), addresses open in a new tab, log lines go to the console.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/services.h"

namespace tapgrid {

class WebServices final : public Services {
 public:
  explicit WebServices(std::function<void()> onQuit) : onQuit_(std::move(onQuit)) {}

  void quit() override;
  // The engine passes only https:// addresses.
  void openUrl(const std::string& url) override;
  void debugLog(const std::string& line) override;
  void standardOutput(const std::string& line) override;

  // While a script line runs, what the games ask for is also written there as JSON lines,
  // as the desktop's script runs show it.
  void setScriptOutput(std::string* out) { scriptOutput_ = out; }

 private:
  std::function<void()> onQuit_;
  std::string* scriptOutput_ = nullptr;
};

}  // namespace tapgrid
