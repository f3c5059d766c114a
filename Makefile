# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - install what building and running need, build the program alone, start it
# make test  - also install the test tools, build everything, run the whole test suite
# make check - also install CI's tools (clang, valgrind), then run what CI runs (.ci/run)
# make bench - speed and memory figures against a bare Qt window
# make windows      - cross-build the Windows zip and setup program into build-windows/
# make windows-test - run the Windows build's test suite under Wine
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
CONFIGURE = cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

.PHONY: all run test check bench windows windows-test clean

all:
	@scripts/setup.sh test
	@$(CONFIGURE) -DBUILD_TESTING=ON >/dev/null
	@cmake --build $(BUILD)

run:
	@scripts/setup.sh run
	@$(CONFIGURE) -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(BUILD) --target tavrin
	@scripts/run.sh $(BUILD)/app/tavrin

test: all
	@ctest --test-dir $(BUILD) --output-on-failure

check:
	@scripts/setup.sh ci
	@.ci/run

bench:
	@scripts/setup.sh test
	@bench/run.sh

windows:
	@CMAKE_FLAGS="$(CMAKE_FLAGS)" scripts/windows/build.sh build-windows

windows-test: windows
	@ctest --test-dir build-windows --output-on-failure

clean:
	rm -rf $(BUILD) build-windows
