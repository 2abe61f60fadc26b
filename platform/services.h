// What the engine asks of its host: quitting, opening addresses, logging, and randomness.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tapgrid {

class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  virtual ~Services() = default;

  virtual void quit() = 0;
  // Receives only addresses the engine has checked to be https://.
  virtual void openUrl(const std::string& url) = 0;
  virtual void debugLog(const std::string& line) = 0;
  virtual void standardOutput(const std::string& line) = 0;
};

// Drops everything: for runs that only watch the engine (benchmarks, the monkey), where
// quitting is seen through the engine itself.
class QuietServices final : public Services {
 public:
  void quit() override {}
  void openUrl(const std::string&) override {}
  void debugLog(const std::string&) override {}
  void standardOutput(const std::string&) override {}
};

// Keeps every log line, output line and request in memory, for tests.
// Front ends implement Services themselves.
class RecordingServices : public Services {
 public:
  void quit() override { quitRequested = true; }
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }
  void debugLog(const std::string& line) override { logLines.push_back(line); }
  void standardOutput(const std::string& line) override { outputLines.push_back(line); }

  bool quitRequested = false;
  std::vector<std::string> openedUrls;
  std::vector<std::string> logLines;
  std::vector<std::string> outputLines;
};

// Uniform integers from a Mersenne twister; the same seed gives the same numbers everywhere.
class RandomSource {
 public:
  explicit RandomSource(std::optional<std::uint32_t> seed = std::nullopt);
  // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);

 private:
  std::mt19937 generator_;
};

}  // namespace tapgrid
