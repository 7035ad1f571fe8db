# Korvane: `make run` plays, `make test` runs every test, `make install` installs the game.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# What building and playing the game needs.
PLAY_PACKAGES = cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev \
                nlohmann-json3-dev
# What the tests add: GoogleTest, Benchmark, the clang/libc++ check, the real window under Xvfb
# with a window manager (openbox), and the checks of the launcher entry and the AppStream metadata.
TEST_PACKAGES = libgtest-dev libbenchmark-dev xvfb xdotool python3 clang libclang-rt-14-dev \
                libc++-14-dev libc++abi-14-dev desktop-file-utils appstream x11-utils openbox

# What the browser version needs to build (make web): Emscripten, Debian's source tools for the
# SDL libraries it builds from Debian's source packages, and brotli for the compressed copies.
WEB ?= build-web
WEB_PACKAGES = emscripten dpkg-dev brotli
# make serve's port.
PORT ?= 8000
# The browser test plays it in Chromium with Node.js (npm, which comes with Node.js, installs
# playwright-core).
TEST_PACKAGES += $(WEB_PACKAGES) chromium nodejs

.PHONY: run test test-native build bench shots picture deps test-deps fuzz clean format sanitize portcheck hints install uninstall \
        web web-deps web-test-deps serve

# Installs the missing packages of a list (as root), or prints the line that would.
define install_missing
	@missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing >/dev/null; \
	  else \
	    echo "Missing packages. Please run:"; echo "  sudo apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi
endef

deps:
	$(call install_missing,$(PLAY_PACKAGES))

test-deps: deps
	$(call install_missing,$(TEST_PACKAGES))

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/korvane

# Every check at once, each in its own build folder: the native build and its tests, the browser
# libraries and the browser version, the sanitizer pass and the clang check (each part's output
# is printed whole when it ends); then the browser test, which needs both builds. The build folder
# is configured again so that it finds GoogleTest even when `make run` made it before the test
# packages were there.
test: test-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_REQUIRE_TESTS=ON >/dev/null
	@$(MAKE) --no-print-directory -j 5 --output-sync=target test-native web web-test-deps sanitize portcheck
	cd $(BUILD) && KORVANE_WEB_TEST_REQUIRED=1 ctest --output-on-failure -L web
	@cat $(BUILD)/web-shots/figures.txt 2>/dev/null || true

# The native build and every test but the browser's.
test-native: test-deps
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE web

# The unit tests again under the address and undefined-behaviour sanitizers.
sanitize: test-deps
	@[ -f $(BUILD)-asan/CMakeCache.txt ] || cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_REQUIRE_TESTS=ON >/dev/null
	cmake --build $(BUILD)-asan -j $(JOBS) --target korvane_unit_tests ini_store_fuzz_smoke
	cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) -L unit

# The browser build uses clang with libc++: every source must compile there too (the browser's own
# platform/web_* files need Emscripten's headers; make web compiles them). It needs only the
# configured build folder (for settings.h), not the build.
portcheck: test-deps $(BUILD)/CMakeCache.txt
	@echo "Checking the sources with clang and libc++"
	@ls engine/*.cpp platform/*.cpp core/*.cpp flow/*.cpp levels/*/*.cpp app/*.cpp | grep -v '^platform/web_' | xargs -P $(JOBS) -I{} \
	  clang++ -std=c++20 -stdlib=libc++ -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I. -I$(BUILD)/generated \
	  $$(pkg-config --cflags sdl2 SDL2_ttf SDL2_image SDL2_mixer) {}
	@echo "portcheck: all sources compile with libc++"

# Installs under PREFIX (/usr/local by default; DESTDIR stages it elsewhere, as packagers do).
# What was installed is listed in share/korvane/install_manifest.txt for `make uninstall`.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Removes each file the list names, then each folder make install made, once it is empty. The
# desktop's icon and launcher caches are refreshed where other programs' files remain, and go
# with their folders where nothing else does.
uninstall:
	@list="$(DESTDIR)$(PREFIX)/share/korvane/install_manifest.txt"; \
	if [ ! -f "$$list" ]; then echo "Korvane is not installed under $(DESTDIR)$(PREFIX) (no $$list)"; exit 1; fi; \
	folders=$$(grep '/$$' "$$list" | sort -r); \
	grep -v '/$$' "$$list" | sed 's|^|$(DESTDIR)|' | while read -r f; do rm -f "$$f"; done; \
	for cache in share/icons/hicolor/icon-theme.cache share/applications/mimeinfo.cache; do \
	  dir="$(DESTDIR)$(PREFIX)/$$(dirname $$cache)"; [ -d "$$dir" ] || continue; \
	  if [ -z "$$(find "$$dir" -type f ! -name "$$(basename $$cache)" -print -quit)" ]; then rm -f "$(DESTDIR)$(PREFIX)/$$cache"; \
	  elif [ -z "$(DESTDIR)" ]; then \
	    case $$cache in \
	      *icon-theme.cache) command -v gtk-update-icon-cache >/dev/null && gtk-update-icon-cache -q -t -f "$$dir" || true ;; \
	      *) command -v update-desktop-database >/dev/null && update-desktop-database -q "$$dir" || true ;; \
	    esac; \
	  fi; \
	done; \
	echo "$$folders" | while read -r d; do [ -z "$$d" ] || rmdir "$(DESTDIR)$$d" 2>/dev/null || true; done; \
	echo "Korvane removed from $(DESTDIR)$(PREFIX)"

# The micro-benchmarks, then the report that sets each figure beside a bare SDL program and its
# target (a still window's CPU use needs Xvfb).
bench: build
	cmake --build $(BUILD) -j $(JOBS) --target korvane_bench korvane_perf bare_sdl
	./$(BUILD)/bench/korvane_bench
	./$(BUILD)/bench/korvane_perf

# The hints page, made anew from the level entries of content/answers.txt.
hints: build
	./$(BUILD)/korvane --write-hints content/hints.html

shots: build
	./$(BUILD)/korvane --headless --shots $(BUILD)/shots

# One picture of content/pictures as the game draws it, over a checkerboard: make picture P=sprSafe
# writes $(BUILD)/pictures/sprSafe.png.
picture: build
	@case "$(P)" in ""|*[!A-Za-z0-9_]*) echo "make picture P=NAME: NAME is a picture of content/pictures, such as sprSafe"; exit 2;; esac
	@[ -f content/pictures/$(P).svg ] || { echo "no picture content/pictures/$(P).svg"; exit 2; }
	@mkdir -p $(BUILD)/pictures
	SDL_VIDEODRIVER=dummy ./$(BUILD)/korvane_svgshot $(BUILD)/pictures/$(P).png content/pictures/$(P).svg
	@echo "$(BUILD)/pictures/$(P).png"

fuzz: test-deps
	clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I. tests/fuzz/ini_store_fuzz.cpp platform/ini_store.cpp -o $(BUILD)/ini_store_fuzz
	./$(BUILD)/ini_store_fuzz -max_total_time=60 -max_len=8192

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# The browser version in $(WEB)/: the same sources built with Emscripten, SDL and its libraries
# built from Debian's source packages the first time (kept in $(WEB)/deps).
web-deps:
	$(call install_missing,$(WEB_PACKAGES))

web: web-deps
	web/build_deps.sh $(WEB)/deps $(JOBS)
	@[ -f $(WEB)/CMakeCache.txt ] || NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB) -DCMAKE_BUILD_TYPE=Release >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB) -j $(JOBS)
	@cd $(WEB) && total=0; for f in index.html index.js index.wasm index.data content.js content.data hints.html sw.js manifest.webmanifest icons/*.png; do \
	  raw=$$(stat -c %s $$f); br=$$(stat -c %s $$f.br); total=$$((total + br)); \
	  printf '  %-22s %9d bytes, %9d as sent (brotli)\n' $$f $$raw $$br; done; \
	  printf 'web: a first visit loads %d bytes (%d.%d MB), the offline copy included\n' $$total $$((total / 1000000)) $$((total / 100000 % 10))

# Serves the browser version on http://127.0.0.1:$(PORT)/ with its compressed copies (localhost
# counts as secure: the service worker and the home-screen install work there).
serve: web
	python3 web/serve.py $(WEB) $(PORT)

# playwright-core for the browser test (it drives Debian's Chromium; no browser is downloaded).
web-test-deps:
	@command -v npm >/dev/null || { echo "The browser test needs Node.js with npm (Node.js 20 or later)"; exit 1; }
	@[ -d tests/web/node_modules/playwright-core ] || (cd tests/web && npm ci --no-audit --no-fund)

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(WEB)
