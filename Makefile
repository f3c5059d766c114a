# make run   - install what is missing, build, start the program
# make test  - install what is missing, build, run the whole test suite
# make bench - speed and memory figures against a bare Qt window
# make windows      - cross-build the Windows zip and setup program into build-windows/
# make windows-test - run the Windows build's test suite under Wine
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=

.PHONY: all setup configure build run test bench windows windows-test clean

all: build

setup:
	@scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	@scripts/run.sh $(BUILD)/app/tavrin

test: build
	@ctest --test-dir $(BUILD) --output-on-failure

bench: setup
	@bench/run.sh

windows:
	@CMAKE_FLAGS="$(CMAKE_FLAGS)" scripts/windows/build.sh build-windows

windows-test: windows
	@ctest --test-dir build-windows --output-on-failure

clean:
	rm -rf $(BUILD) build-windows
