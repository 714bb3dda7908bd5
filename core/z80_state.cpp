// Construction, reset, the base bus operations, the default interrupt acceptance and
// the register and stack operations.
#include "core/z80.h"

#include <utility>

namespace zoop {

namespace {

constexpr std::array<uint8_t, 256> makeParityTable() {
    std::array<uint8_t, 256> table{};
    for (int n = 0; n < 256; ++n) {
        int bits = 0;
        for (int v = n; v != 0; v >>= 1) bits += v & 1;
        table[n] = static_cast<uint8_t>((bits & 1) == 0);
    }
    return table;
}

}  // namespace

const std::array<uint8_t, 256> Z80::parityTable = makeParityTable();

Z80::Z80(double clockMHz)
    : sliceCycles(static_cast<int>(clockMHz * 1000000.0 * 0.02)),
      memory(std::make_unique<uint8_t[]>(0x10000)) {}

Z80::~Z80() = default;

void Z80::reset() {
    regA = 0;
    unpackF(0);
    regB = regC = 0;
    regDE = regHL = 0;
    altAF = altBC = altDE = altHL = 0;
    regIX = regIY = 0;
    regSP = regPC = 0;
    regI = 0;
    refreshCount = 0;
    refreshBit7 = 0;
    iff1 = iff2 = 0;
    interruptMode = 0;
}

void Z80::writePort(int, int, int) {}

int Z80::readPort(int) { return 0xFF; }

int Z80::interruptCheck() {
    if (iff1 == 0) return 0;
    if (interruptMode < 0 || interruptMode > 2) return 0;
    // Mode 0 behaves as if the device put RST 38h on the bus.
    if (interruptMode != 2) return acceptInterrupt(0x0038, 13);
    // Mode 2: the device's vector byte is taken to be 0xFF. The vector is read after
    // the push, so a stack that overlaps the table is seen as the push left it.
    pushWord(regPC);
    iff1 = iff2 = 0;
    regPC = readWord(((regI << 8) | 0xFF) & 0xFFFF);
    return 19;
}

int Z80::acceptInterrupt(int target, int tStates) {
    pushWord(regPC);
    iff1 = iff2 = 0;
    regPC = target & 0xFFFF;
    return tStates;
}

int Z80::acceptNonMaskableInterrupt() {
    return acceptInterrupt(kNonMaskableTarget, kNonMaskableCycles);
}

int Z80::packF() const {
    return (flagS << 7) | (flagZ << 6) | (flagY << 5) | (flagH << 4) | (flagX << 3) |
           (flagPV << 2) | (flagN << 1) | flagC;
}

void Z80::unpackF(int f) {
    flagS = static_cast<uint8_t>((f >> 7) & 1);
    flagZ = static_cast<uint8_t>((f >> 6) & 1);
    flagY = static_cast<uint8_t>((f >> 5) & 1);
    flagH = static_cast<uint8_t>((f >> 4) & 1);
    flagX = static_cast<uint8_t>((f >> 3) & 1);
    flagPV = static_cast<uint8_t>((f >> 2) & 1);
    flagN = static_cast<uint8_t>((f >> 1) & 1);
    flagC = static_cast<uint8_t>(f & 1);
}

void Z80::exAfAf() {
    int af = getAF();
    setAF(altAF);
    altAF = af;
}

void Z80::exx() {
    int bc = getBC();
    setBC(altBC);
    altBC = bc;
    std::swap(regDE, altDE);
    std::swap(regHL, altHL);
}

int Z80::fetchByte() { return fetch8<Z80>(); }

int Z80::fetchWord() { return fetch16<Z80>(); }

int Z80::readWord(int address) { return read16<Z80>(address); }

void Z80::writeWord(int address, int value) { write16<Z80>(address, value); }

void Z80::pushWord(int value) { push16<Z80>(value); }

int Z80::popWord() { return pop16<Z80>(); }

int Z80::exchangeStackTop(int value) { return exchangeTop<Z80>(value); }

}  // namespace zoop
