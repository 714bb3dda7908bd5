// What the ROM-set fuzzers share: a machine with no board of its own to load a
// board's ROM set into, and the one way a fuzzer reports a
// broken rule (a message, then abort, which libFuzzer records with the input).
//
//     zoop::fuzz::PlainMachine machine;
//     if (!sound) zoop::fuzz::fault("the set loaded against the folder");
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "machine/arcade_machine.h"

namespace zoop::fuzz {

class PlainMachine final : public ArcadeMachine {
public:
    PlainMachine() : ArcadeMachine(3.0, kArrowDigitLayout) {}
};

[[noreturn]] inline void fault(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

}  // namespace zoop::fuzz
