// The page's services.
#include "web/web_services.h"

#include "platform/script_runner.h"
#include "web/page_bridge.h"

namespace tapgrid {

// Passes the games' requests on to the page or to the quit callback. While a script output is set,
// quitting, opened addresses and standard output are first appended to it, one line each; debug
// lines are not.
void WebServices::quit() {
  if (scriptOutput_ != nullptr) scriptOutput_->append(quitLine()).append("\n");
  if (onQuit_) onQuit_();
}

void WebServices::openUrl(const std::string& url) {
  if (scriptOutput_ != nullptr) scriptOutput_->append(openUrlLine(url)).append("\n");
  js_open_url(url.c_str());
}

void WebServices::debugLog(const std::string& line) {
  js_console_log(("tapgrid: " + line).c_str());
}

void WebServices::standardOutput(const std::string& line) {
  if (scriptOutput_ != nullptr) scriptOutput_->append(line).append("\n");
  js_console_log(line.c_str());
}

}  // namespace tapgrid
