# Thin wrapper: install dependencies, configure, build, run.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps configure build game run review-sheets test bench test-sanitize clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

# Everything: the game, its tests and benchmarks.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only what the game needs: the executable and its generated content.
game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target dollivo

run: game
	./$(BUILD)/app/dollivo

# The art generator's contact sheets, for looking the art over (build/review/contact).
review-sheets: configure
	@cmake --build $(BUILD) -j $(JOBS) --target review_sheets

test: build
	cd $(BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	@cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDOLLIVO_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done
	-@scripts/idle-cpu $(BUILD)/app/dollivo 5 10

clean:
	rm -rf $(BUILD) $(BUILD)-asan
