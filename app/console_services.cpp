// Terminal services.
#include "app/console_services.h"

#include "platform/script_runner.h"

namespace tapgrid {

// Writes requests and messages as lines flushed at once by std::endl: notes and debug lines go to
// the log, while the script variant reports quit and address requests on the output stream.
void ConsoleServices::openUrl(const std::string& url) {
  log_ << "not opening " << url << ": no window in this run" << std::endl;
}

void ConsoleServices::debugLog(const std::string& line) {
  log_ << line << std::endl;
}

void ConsoleServices::standardOutput(const std::string& line) {
  out_ << line << std::endl;
}

void ScriptServices::quit() {
  out() << quitLine() << std::endl;
}

void ScriptServices::openUrl(const std::string& url) {
  out() << openUrlLine(url) << std::endl;
}

}  // namespace tapgrid
