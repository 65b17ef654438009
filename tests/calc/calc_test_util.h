// Helpers of the calculation and listing tests: bytes written to a stream,
// temporary folders and files.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "test_support/files.h"
#include "test_support/streams.h"

