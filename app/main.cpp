// Entry point of the tapgrid desktop program.
#include "app/program.h"

int main(int argc, char** argv) {
  return tapgrid::runProgram(argc, argv);
}
