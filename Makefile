# The two commands a newcomer needs: `make run` and `make test`.

LINUX_BUILD := build/linux
PROGRAM := $(LINUX_BUILD)/app/duedate-calculator
WINDOW_TOOL := $(LINUX_BUILD)/tests/x11_window
SCREENSHOT := $(LINUX_BUILD)/screenshot.png
XVFB_RUN := xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp"

.PHONY: run test deps-linux linux screenshot clean

run: linux
ifeq ($(DISPLAY)$(WAYLAND_DISPLAY),)
	@echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): showing the window on a virtual X display and saving a screenshot."
	@packaging/screenshot.sh $(PROGRAM) $(WINDOW_TOOL) $(SCREENSHOT) --pick
else
	$(PROGRAM)
endif

test: linux
	$(XVFB_RUN) ctest --preset linux

deps-linux:
	@packaging/install-deps.sh linux

linux: deps-linux
	cmake --preset linux
	cmake --build --preset linux

# The README's picture of the window.
screenshot: linux
	packaging/screenshot.sh $(PROGRAM) $(WINDOW_TOOL) docs/screenshot-linux.png --pick

clean:
	rm -rf build
