# The front door: `make run` to use the program, `make test` to check it.
# Both configure and build through the CMake presets first, so each works on a fresh clone.

.PHONY: all build run test clean

all: build

build:
	cmake --preset default
	cmake --build --preset default

run: build
	@./build/default/kurvendiskussion

test: build
	ctest --preset default

clean:
	rm -rf build
