/*
 * Runs the selected tests and ends the process with their result.
 */
#include "base/Process.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  base::endProcess(RUN_ALL_TESTS());
}
