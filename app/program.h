// The tapgrid program as a whole: the command line picks one way to run.
#pragma once

namespace tapgrid {

int runProgram(int argc, char** argv);

}  // namespace tapgrid
