# The front door: `make run` to use the program, `make test` to check it.
# Each first installs what it needs from Debian's packages (tools/setup, silent when all is
# there), then configures and builds through the CMake presets, so each works on a fresh
# clone of a bare Debian. `make run` builds the program alone, as it ships (release preset).
# `make check` is the heavier proof that CI runs as well: sanitizers, fuzzing, a compiler
# matrix, static analysis, the suite on other machines, the Debian package and the two
# commands on a bare Debian. `make dist` writes the downloads, `make bench` measures the
# performance targets.

FUZZ_SECONDS ?= 60
# The tests are independent of each other (those that build in the build folder take turns):
# ctest runs as many at once as there are cores.
JOBS := $(shell nproc)
SOURCES = $(shell git ls-files '*.cpp' '*.hpp')

.PHONY: all build run test check check-format check-strict check-shell check-lint-js check-tidy \
	check-cppcheck check-asan check-docs \
	check-matrix check-platforms check-web check-fuzz check-package check-cost check-reproducible \
	check-fresh-web check-bare-debian bench dist web clean setup-check list-checks

all: build

build:
	@tools/setup test
	cmake --preset default
	cmake --build --preset default

run:
	@tools/setup run
	@cmake --preset release --log-level=WARNING
	@cmake --build --preset release
	@./build/release/kurvendiskussion

test: build
	ctest --preset default -j$(JOBS)
	@tools/list-skips build/default

CHECKS = check-format check-strict check-shell check-lint-js check-docs check-cppcheck check-tidy \
	check-asan check-matrix check-platforms check-web check-package check-fuzz check-cost \
	check-reproducible check-fresh-web check-bare-debian

check: setup-check $(CHECKS)

# The steps of make check, one a line: .ci/run runs and times each on its own.
list-checks:
	@printf '%s\n' $(CHECKS)

setup-check:
	@tools/setup check

check-format:
	clang-format --dry-run --Werror $(SOURCES)

# {fmt}'s extra warnings (conversions, signs, shadows, old casts, undefined macros, switches
# that leave an enumerator out) as errors, on every source: the program, tests and tools.
check-strict:
	cmake --preset strict
	cmake --build --preset strict

# Every shell script, and every file that scripts source (it names its shell for
# shellcheck), each also checked on its own; sourced files are followed (-x).
SHELL_SCRIPTS = $(shell git grep -l -I -E '^\#!/(usr/)?bin/(env )?(ba)?sh|^\# shellcheck shell=' -- ':!*.md')

check-shell:
	shellcheck -x $(SHELL_SCRIPTS)

# The page's JavaScript, its tests, the bench and docs tools, and the scripts that wrote a
# test's table, under eslint's recommended rules.
check-lint-js:
	cd web && npm ci --no-audit --no-fund --loglevel=error
	web/node_modules/.bin/eslint --config web/eslint.config.mjs web bench cmake/toolchains tools tests

# README.md and docs/: every path, link and make target they name exists, and every figure
# they quote as measured names the command that measures it.
check-docs:
	@tools/setup web
	node tools/check-docs.mjs

# The records of the cubic are passed by value on purpose (small plain values);
# loops that build argument vectors read plainer than std::transform.
check-cppcheck:
	cppcheck --std=c++20 --language=c++ -I src -I tests --quiet --error-exitcode=1 \
	  --enable=warning,style,performance,portability --inline-suppr \
	  --library=googletest --suppress=missingIncludeSystem --suppress=passedByValue \
	  --suppress=useStlAlgorithm \
	  src tests tools

# tests/rules/ holds files that must not compile, so it is left out.
check-tidy: build
	git ls-files 'src/*.cpp' 'tests/*.cpp' 'tools/*.cpp' ':!tests/rules/*' | xargs -P 2 -n 4 clang-tidy -p build/default --quiet

check-asan:
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan -j$(JOBS)

# A packager's flags (-O3 -march=native -ffp-contract=fast) under both compilers: every test
# must pass, and both builds must give the same report for each of 20,000 inputs whose
# reports hang on the last bits of the arithmetic (tools/contraction/differential).
check-matrix:
	cmake --preset gcc-native
	cmake --build --preset gcc-native
	ctest --preset gcc-native -j$(JOBS)
	cmake --preset clang-native
	cmake --build --preset clang-native
	ctest --preset clang-native -j$(JOBS)
	tools/contraction/differential build/gcc-native build/clang-native

# The whole suite built for each other machine a student has and run under its emulator
# (qemu-user, wine, Node's WASI; i386 programs on the processor itself where the kernel runs
# them), then the same 20,000 reports as the native build gives
# (tools/contraction/differential; on Windows CR LF read as LF). Two emulated tests at a
# time: with fifteen at once under wine a program now and then started without a temporary
# file and aborted at once. A freshly started wine server does that to its first programs
# now and then even so, before their first line (1 of 3 suites, one test at a time): the
# server is started by a program of its own before the suite, and under wine a test that
# fails is run once more; one that fails twice fails the check.
check-platforms: build
	@set -e; platforms=$$(tools/machines tested); for platform in $$platforms; do \
	  cmake --preset $$platform >/dev/null; \
	  cmake --build --preset $$platform; \
	  again=""; \
	  if [ "$$platform" = windows-x86_64 ]; then \
	    cmake/toolchains/run-wine cmd /c exit >/dev/null 2>&1 || true; again="--repeat until-pass:2"; \
	  fi; \
	  ctest --preset $$platform -j2 $$again; \
	  tools/list-skips build/$$platform; \
	done
	@set -e; platforms=$$(tools/machines tested); \
	  tools/contraction/differential build/default $$(printf 'build/%s ' $$platforms)

# The browser page in Chromium, Firefox and WebKit, typed into as a student would.
check-web:
	web/check

check-fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz --target fuzz_number_reader fuzz_fixed_format fuzz_dialogue \
	  fuzz_page fuzz_answers page_seed
	tests/fuzz/run $(FUZZ_SECONDS)

# The Debian package built from debian/ as Debian builds it (pbuilder in a clean Debian 12
# chroot), judged by lintian --pedantic, tested by autopkgtest, rebuilt by reprotest with
# its variations to the same bytes; as root (tools/package/check).
check-package:
	@tools/setup package
	tools/package/check

# The program's work grows with its input, counted in instructions under callgrind.
check-cost:
	tests/cost/linear
	tests/cost/page_budget

# Two fresh clones at different paths, with other umasks and time zones, must make the same
# downloads byte for byte (diffoscope shows any difference).
check-reproducible:
	tools/check-reproducible

# `make web` as the first command of a fresh clone.
check-fresh-web:
	@set -e; work=$$(mktemp -d); trap 'rm -rf "$$work"' EXIT; \
	  git clone --quiet . "$$work/clone"; $(MAKE) -C "$$work/clone" web; \
	  echo "make web in a fresh clone: $$(stat -c %s "$$work/clone/dist/kurvendiskussion.html") bytes"

# The two commands on a bare Debian 12 (debootstrap minbase with git and make), as root.
check-bare-debian:
	tools/bare-debian/check

# The downloads: static programs for every download machine of cmake/machines.txt, the
# browser page, the Debian package (built in a clean chroot: as root), SHA256SUMS; the same
# bytes for everyone (tools/dist).
dist:
	tools/dist

# The browser page alone: dist/kurvendiskussion.html.
web:
	web/build

bench:
	@tools/setup check
	bench/startup
	bench/blanks
	bench/zeros
	bench/rational_zeros
	bench/page

clean:
	rm -rf build dist
