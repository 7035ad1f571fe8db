# Korvane: `make run` plays, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
PACKAGES = cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev nlohmann-json3-dev \
           libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-dseg xvfb xdotool python3 clang libclang-rt-14-dev \
           libc++-14-dev libc++abi-14-dev

.PHONY: run test build bench shots deps fuzz clean format sanitize portcheck hints

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing >/dev/null; \
	  else \
	    echo "Missing packages. Please run:"; echo "  sudo apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/korvane

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory sanitize
	$(MAKE) --no-print-directory portcheck

# The unit tests again under the address and undefined-behaviour sanitizers.
sanitize: deps
	@[ -f $(BUILD)-asan/CMakeCache.txt ] || cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON >/dev/null
	cmake --build $(BUILD)-asan -j $(JOBS) --target korvane_unit_tests ini_store_fuzz_smoke
	cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) -L unit

# The browser build uses clang with libc++: every source must compile there too.
portcheck: build
	@echo "Checking the sources with clang and libc++"
	@ls engine/*.cpp platform/*.cpp core/*.cpp flow/*.cpp levels/*/*.cpp app/*.cpp | xargs -P $(JOBS) -I{} \
	  clang++ -std=c++20 -stdlib=libc++ -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I. -I$(BUILD)/generated \
	  $$(pkg-config --cflags sdl2 SDL2_ttf SDL2_image) {}
	@echo "portcheck: all sources compile with libc++"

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

fuzz: deps
	clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I. tests/fuzz/ini_store_fuzz.cpp platform/ini_store.cpp -o $(BUILD)/ini_store_fuzz
	./$(BUILD)/ini_store_fuzz -max_total_time=60 -max_len=8192

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(BUILD)-asan
