// Reading a fuzzer's input as a stream of small numbers: each read takes the next
// bytes, and an input that has run out reads as zeros, so every input is a valid one.
//
//     FuzzInput in(data, size);
//     const int board = in.byte() % boardCount;
//     const int address = in.word();
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zoop::fuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : bytes(data, size) {}

    int byte() { return at < bytes.size() ? bytes[at++] : 0; }
    int word() { return byte() | (byte() << 8); }
    bool empty() const { return at >= bytes.size(); }
    // What is left, taken whole.
    std::span<const uint8_t> rest() {
        const auto left = bytes.subspan(at);
        at = bytes.size();
        return left;
    }

private:
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

}  // namespace zoop::fuzz
