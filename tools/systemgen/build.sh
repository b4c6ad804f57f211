#!/usr/bin/env bash
# Builds the offline table generator into tools/out/systemgen (not part of the program build).
set -euo pipefail
cd "$(dirname "$0")/../.."
mkdir -p tools/out
g++ -std=c++20 -O3 -march=native -Wall -Wextra -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -I src/core -o tools/out/systemgen \
    tools/systemgen/systemgen.cpp src/core/systems/katalog.cpp src/core/systems/scheinsysteme.cpp \
    src/core/common/binomial.cpp src/core/common/text.cpp
