// A processor with 64 KB of plain RAM that records every bus call in order, so a test
// can check which bytes an instruction touched, in which order, and with which ports.
#pragma once

#include <functional>
#include <initializer_list>
#include <ostream>
#include <unordered_map>
#include <vector>

#include "core/z80.h"

namespace zoop::test {

struct BusCall {
    enum Kind { Read, Write, PortRead, PortWrite, Hook };
    Kind kind;
    int address;  // memory address or port
    int value;    // byte read or written
    int counter;  // slice counter handed to writePort, 0 otherwise

    bool operator==(const BusCall&) const = default;
};

inline BusCall read(int address, int value) { return {BusCall::Read, address, value, 0}; }
inline BusCall write(int address, int value) { return {BusCall::Write, address, value, 0}; }
inline BusCall portRead(int port, int value) { return {BusCall::PortRead, port, value, 0}; }
inline BusCall portWrite(int port, int value, int counter) {
    return {BusCall::PortWrite, port, value, counter};
}

inline BusCall hook() { return {BusCall::Hook, 0, 0, 0}; }

inline std::ostream& operator<<(std::ostream& os, const BusCall& c) {
    static const char* const names[] = {"read", "write", "portRead", "portWrite", "hook"};
    os << names[c.kind] << std::hex << "(0x" << c.address << ", 0x" << c.value;
    if (c.kind == BusCall::PortWrite) os << ", " << std::dec << c.counter;
    return os << ")" << std::dec;
}

class TestBus final : public Z80 {
public:
    TestBus() : Z80(3.0) {
        reset();
        for (int a = 0; a < 0x10000; ++a) memory[a] = 0;
    }

    int readByte(int address) override {
        auto answer = readAnswers.find(address);
        int v = answer != readAnswers.end() ? answer->second : memory[address];
        calls.push_back(read(address, v));
        return v;
    }
    void writeByte(int address, int value) override {
        calls.push_back(write(address, value));
        memory[address] = static_cast<uint8_t>(value);
    }
    int readPort(int port) override {
        calls.push_back(portRead(port, portValue));
        return portValue;
    }
    void writePort(int port, int value, int sliceCounter) override {
        calls.push_back(portWrite(port, value, sliceCounter));
    }
    // Logged as a Hook call; answered by onHook when set, else by the default acceptance.
    int interruptCheck() override {
        calls.push_back(hook());
        return onHook ? onHook(*this) : Z80::interruptCheck();
    }

    // Places bytes at an address (without recording) and points PC at them.
    void load(int address, std::initializer_list<int> bytes) {
        int a = address;
        for (int b : bytes) memory[a++ & 0xFFFF] = static_cast<uint8_t>(b);
        regPC = address;
    }

    std::vector<BusCall> calls;
    int portValue = 0xFF;                      // what readPort answers
    std::unordered_map<int, int> readAnswers;  // readByte answers these in place of memory
    std::function<int(TestBus&)> onHook;
    // The acceptance helpers boards call from their hooks.
    using Z80::acceptInterrupt;
    using Z80::acceptNonMaskableInterrupt;
};

}  // namespace zoop::test
