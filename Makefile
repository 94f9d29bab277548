# The two commands a newcomer needs: `make run` and `make test`.

LINUX_BUILD := build/linux
PROGRAM := $(LINUX_BUILD)/app/duedate-calculator
SCREENSHOT := $(LINUX_BUILD)/screenshot.png

WINDOWS_BUILD := build/windows

PREFIX ?= /usr/local
PACKAGES := build/packages

.PHONY: run program test test-other-release test-windows-from-bookworm test-windows-from-trixie test-linux test-windows test-linux-sanitize prompt-linux prompt-linux-sanitize reproducible windows \
	install deb zip package lint bench coverage linux linux-sanitize screenshot clean

run: program
ifeq ($(DISPLAY)$(WAYLAND_DISPLAY),)
	@echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): showing the window on a virtual X display and saving a screenshot."
	@packaging/screenshot.sh $(PROGRAM) $(SCREENSHOT) --pick
else
	$(PROGRAM)
endif

# Only the program, in the Linux build tree that `make test` goes on with.
program:
	@packaging/install-deps.sh run
	cmake --preset linux
	cmake --build --preset linux --target duedate-calculator

# Both builds, each with its tests (the Windows ones under Wine), and the
# Linux tests again under AddressSanitizer and UndefinedBehaviorSanitizer;
# then the packages, built again from a copy of the tree elsewhere, must be
# byte for byte the same. The Debian packages go in first, in one apt-get
# run, so that `make -j test` starts no two at once (lint, package, bench
# and screenshot do the same). The three builds' tests run side by side,
# each test that shows a window on a display of its own, at the lowest
# priority; beside them, Orca's sessions, one a build, at the usual
# priority: Qt gives the screen reader 100 ms to answer each key, and a
# screen reader kept waiting for the processor past that gets its keys
# handed to the window unanswered.
test:
	@packaging/install-deps.sh test
	$(MAKE) linux windows linux-sanitize
	@echo "Testing the three builds side by side, and Orca's sessions beside them; each one's report follows when its last test ends."
	$(MAKE) --no-print-directory --output-sync=target -j5 CTEST_TESTS="--label-exclude prompt" NICE="nice -n 19" \
		test-linux test-windows test-linux-sanitize prompt-linux prompt-linux-sanitize
	$(MAKE) reproducible

# The same suite and lint again in a root of the other Debian release (13
# on 12, 12 on 13: packaging/other-release.sh), and there the Windows tests
# once more, on the program built here.
test-other-release: windows
	@packaging/install-deps.sh other-release
	packaging/other-release.sh make test lint test-windows-from-$(shell . /etc/os-release && echo $$VERSION_CODENAME)

# In that root: the Windows build another release made, copied in by
# other-release.sh, at the path its tests were configured with, under this
# release's Wine.
test-windows-from-bookworm test-windows-from-trixie: test-windows-from-%:
	unshare --mount sh -c 'mount --bind build/windows-from-$* $(WINDOWS_BUILD) && ctest --preset windows --parallel 4'

# One build's tests, four at a time: with the other two builds', twelve at
# once. For a single test, see the README.
test-linux test-windows test-linux-sanitize: test-%:
	$(NICE) ctest --preset $* --parallel 4 $(CTEST_TESTS)

# One build's tests that need the processor the moment they ask for it.
prompt-linux prompt-linux-sanitize: prompt-%:
	ctest --preset $* --label-regex prompt

# Builds the packages, then again from a copy of the tree in another
# directory, and compares the two byte for byte.
reproducible: package
	tests/packaging/reproducible_test.sh . $(PACKAGES)

# clang-format and clang-tidy, clean or failing.
lint:
	@packaging/install-deps.sh lint
	$(MAKE) linux windows
	cmake/lint.sh $(LINUX_BUILD) $(WINDOWS_BUILD)

# Just the 32-bit Windows program: build/windows/app/win32/duedate-calculator.exe
windows:
	@packaging/install-deps.sh windows
	cmake --workflow --preset windows

# Installs the Linux program, its desktop entry, icons and metadata.
install: linux
	cmake --install $(LINUX_BUILD) --prefix "$(PREFIX)"

# A .deb for Debian, in $(PACKAGES)/; no Windows tools needed.
deb:
	@packaging/install-deps.sh deb
	$(MAKE) linux
	packaging/pack.sh $(LINUX_BUILD) $(PACKAGES)

# A .zip for Windows, in $(PACKAGES)/; no Qt needed.
zip: windows
	packaging/pack.sh $(WINDOWS_BUILD) $(PACKAGES)

# Both.
package:
	@packaging/install-deps.sh package
	$(MAKE) deb zip
	@ls -1 $(PACKAGES)/*.deb $(PACKAGES)/*.zip

# Figures, not tests: the calculation's speed, and start-up time and memory
# beside two calendar programs and the floors (an empty Qt window, a bare
# Qt calendar, xmessage); then the Windows program's under Wine beside bare
# controls.
bench:
	@packaging/install-deps.sh bench
	$(MAKE) linux windows
	$(LINUX_BUILD)/tests/benchmarks/calc_bench
	tests/benchmarks/startup_bench.sh $(LINUX_BUILD)/tests/benchmarks/startup_probe $(PROGRAM) \
		$(LINUX_BUILD)/tests/benchmarks $(LINUX_BUILD)/tests/locales
	tests/benchmarks/wine_startup_bench.sh $(LINUX_BUILD)/tests/benchmarks/startup_probe \
		$(WINDOWS_BUILD)/app/win32/duedate-calculator.exe $(WINDOWS_BUILD)/tests/benchmarks/bare_controls.exe \
		$(WINDOWS_BUILD)/wineprefix-bench

# A map for reading, not a test: which lines and branches of the product's
# code the Linux suite runs, from an unoptimised build with gcov's counters,
# in build/linux-coverage/coverage/ (HTML and text).
coverage:
	@packaging/install-deps.sh coverage
	cmake --workflow --preset linux-coverage
	cmake/coverage.sh build/linux-coverage linux-coverage

# The whole Linux build, its tests included.
linux:
	@packaging/install-deps.sh linux
	cmake --workflow --preset linux

linux-sanitize:
	@packaging/install-deps.sh linux
	cmake --workflow --preset linux-sanitize

# The README's pictures of the window, from the real programs.
screenshot:
	@packaging/install-deps.sh test
	$(MAKE) linux windows
	packaging/screenshot.sh $(PROGRAM) docs/screenshot-linux.png --pick
	ctest --preset windows -R wine_screenshot
	cp $(WINDOWS_BUILD)/screenshot-windows.png docs/screenshot-windows.png

clean:
	rm -rf build
