// Terminal services.
#include "app/console_services.h"

namespace tapgrid {

void ConsoleServices::openUrl(const std::string& url) {
  log_ << "not opening " << url << ": no window in this run" << std::endl;
}

void ConsoleServices::debugLog(const std::string& line) {
  log_ << line << std::endl;
}

void ConsoleServices::standardOutput(const std::string& line) {
  out_ << line << std::endl;
}

}  // namespace tapgrid
