# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - install what building and running need, build the program alone, start it
# make test  - also install the test tools, build everything, run the whole test suite
# make check - also install CI's tools (clang, valgrind), then run what CI runs (.ci/run)
# make bench - speed and memory figures against a bare Qt window
# make windows      - cross-build the Windows zip and setup program into build-windows/
# make windows-test - run the Windows build's test suite under Wine
# make web       - build the browser version into build-web/: site/ and the zip
# make web-serve - serve build-web/site/ on 127.0.0.1 for a browser on this machine
# make web-test  - run the browser version's tests in Chromium, WebKit and Firefox
# make debian       - the Debian source package, its binary packages built in a clean bookworm
#                     chroot, lintian and the autopkgtests, into build-debian/
# make reproducible - the .deb (under reprotest), the web zip and the Windows zip each built
#                     twice and compared, in build-reproducible/
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
# ON (as .ci/run sets it): a test that would be skipped fails, as CI must have every tool.
TAVRIN_SKIP_IS_FAILURE ?= OFF
CONFIGURE = cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
  -DTAVRIN_SKIP_IS_FAILURE=$(TAVRIN_SKIP_IS_FAILURE) $(CMAKE_FLAGS)

.PHONY: all run test check bench windows windows-test web web-serve web-test debian reproducible clean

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

# Debian's emscripten finds its JavaScript tools through NODE_PATH.
WEB_ENV = NODE_PATH=/usr/share/nodejs
WEB_PORT ?= 8080

web:
	@scripts/setup.sh web
	@$(WEB_ENV) emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DBUILD_TESTING=ON -DTAVRIN_SKIP_IS_FAILURE=$(TAVRIN_SKIP_IS_FAILURE) $(CMAKE_FLAGS) >/dev/null
	@$(WEB_ENV) cmake --build build-web
	@echo "web: build-web/site/ and build-web/tavrin-$$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' \
	  build-web/CMakeCache.txt)-web.zip"

web-serve: web
	@echo "Serving build-web/site/ at http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops)"
	@/usr/bin/python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build-web/site

web-test:
	@scripts/setup.sh web-test
	@$(MAKE) --no-print-directory web
	@ctest --test-dir build-web --output-on-failure --repeat until-pass:2

debian:
	@scripts/setup.sh debian
	@scripts/debian-package.sh build-debian

reproducible:
	@scripts/setup.sh debian
	@scripts/reproducible.sh all build-reproducible

clean:
	rm -rf $(BUILD) build-windows build-web build-debian build-reproducible
