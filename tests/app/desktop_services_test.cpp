// The window's services: the debug log stays out of the player's terminal unless asked for.
#include "app/desktop_services.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tapgrid {
namespace {

TEST(DesktopServicesTest, TheDebugLogIsWrittenOnlyWhenVerbose) {
  for (const bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "verbose" : "quiet");
    std::ostringstream out;
    std::ostringstream log;
    DesktopServices services(out, log, verbose);
    services.debugLog("---Question====1,2,3");
    services.standardOutput("a line the game prints");
    EXPECT_EQ(log.str(), verbose ? "---Question====1,2,3\n" : "");
    // What a game prints on purpose is never held back.
    EXPECT_EQ(out.str(), "a line the game prints\n");
  }
}

}  // namespace
}  // namespace tapgrid
