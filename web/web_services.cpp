// The page's services.
#include "web/web_services.h"

#include <emscripten.h>

#include "platform/script_runner.h"

namespace tapgrid {

namespace {

// noopener: the store page gets no handle on this page.
EM_JS(void, js_open_url, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener"); });

EM_JS(void, js_console_log, (const char* line), { console.log(UTF8ToString(line)); });

}  // namespace

void WebServices::quit() {
  if (scriptOutput_ != nullptr) *scriptOutput_ << quitLine() << '\n';
  if (onQuit_) onQuit_();
}

void WebServices::openUrl(const std::string& url) {
  if (scriptOutput_ != nullptr) *scriptOutput_ << openUrlLine(url) << '\n';
  js_open_url(url.c_str());
}

void WebServices::debugLog(const std::string& line) {
  js_console_log(("tapgrid: " + line).c_str());
}

void WebServices::standardOutput(const std::string& line) {
  if (scriptOutput_ != nullptr) *scriptOutput_ << line << '\n';
  js_console_log(line.c_str());
}

}  // namespace tapgrid
