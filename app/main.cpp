// Entry point of the tapgrid desktop program.
#include <csignal>

#include "app/program.h"

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) must fail like a full disk, with the
  // saved file kept and play going on, not end the program.
  std::signal(SIGXFSZ, SIG_IGN);
  return tapgrid::runProgram(argc, argv);
}
