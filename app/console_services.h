// The engine's services for a run in a terminal: the debug log goes to one stream,
// the games' standard output to another.
#pragma once

#include <ostream>
#include <string>

#include "platform/services.h"

namespace tapgrid {

class ConsoleServices : public Services {
 public:
  ConsoleServices(std::ostream& out, std::ostream& log) : out_(out), log_(log) {}

  // The engine keeps the quit request; the front end polls it.
  void quit() override {}
  void openUrl(const std::string& url) override;
  void debugLog(const std::string& line) override;
  void standardOutput(const std::string& line) override;

 protected:
  std::ostream& out() { return out_; }
  std::ostream& log() { return log_; }

 private:
  std::ostream& out_;
  std::ostream& log_;
};

// For scripts: what the games ask of the host shows up in the output as JSON lines.
class ScriptServices final : public ConsoleServices {
 public:
  using ConsoleServices::ConsoleServices;
  void quit() override;
  void openUrl(const std::string& url) override;
};

}  // namespace tapgrid
