// Writes zip archives for tests and benchmarks: entries stored or deflated (zlib), in
// the plain format or with every size and offset in zip64 fields, the way large
// archives are written.
//
//     ZipWriter zip("set.zip");
//     zip.add("quarble.6E", bytes);                    // deflated
//     zip.add("sub/quarble.6F", bytes, /*stored=*/true);
//     zip.finish();                                    // the central directory and end
#pragma once

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zoop::testing {

// Each add writes its entry to the file at once and gathers the matching central directory record
// in memory; finish then writes those records and the end records. Every add must therefore come
// before finish.
class ZipWriter {
public:
    explicit ZipWriter(const std::string& path, bool zip64 = false)
        : out(path, std::ios::binary | std::ios::trunc), wide(zip64) {
        if (!out) throw std::runtime_error("cannot write " + path);
    }
    // An archive left unfinished is completed here, while one finished by hand does not get a
    // second directory.
    ~ZipWriter() {
        if (!finished) finish();
    }

    void add(std::string_view name, std::string_view bytes, bool stored = false) {
        const std::string data = stored ? std::string(bytes) : deflated(bytes);
        // The checksum covers the original bytes, even when the entry is deflated, because a
        // reader checks it after unpacking.
        const uint32_t crc = static_cast<uint32_t>(crc32(
            0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
        const uint16_t method = stored ? 0 : 8;
        // Taken before the local header goes out, since the directory must point at that header: 0
        // for the first entry.
        const uint64_t offset = written;

        std::string local;
        put32(local, 0x04034b50);
        // The version a reader needs: 4.5 for zip64, 2.0 for deflate.
        put16(local, wide ? 45 : 20);
        put16(local, 0x0800);  // names in UTF-8
        put16(local, method);
        put32(local, 0);  // time and date
        put32(local, crc);
        // All ones in a 32-bit field tells the reader to take the real value from the zip64 extra
        // field.
        put32(local, wide ? 0xFFFFFFFF : static_cast<uint32_t>(data.size()));
        put32(local, wide ? 0xFFFFFFFF : static_cast<uint32_t>(bytes.size()));
        put16(local, static_cast<uint16_t>(name.size()));
        // The extra field is 20 bytes: a 2-byte tag, a 2-byte length and two 8-byte sizes.
        put16(local, wide ? 20 : 0);
        local += name;
        if (wide) {
            put16(local, 0x0001);
            put16(local, 16);
            // Original size first, then packed size, the reverse of their order in the header
            // above.
            put64(local, bytes.size());
            put64(local, data.size());
        }
        write(local);
        write(data);

        put32(directory, 0x02014b50);
        put16(directory, wide ? 45 : 20);
        put16(directory, wide ? 45 : 20);
        put16(directory, 0x0800);
        put16(directory, method);
        put32(directory, 0);
        put32(directory, crc);
        put32(directory, wide ? 0xFFFFFFFF : static_cast<uint32_t>(data.size()));
        put32(directory, wide ? 0xFFFFFFFF : static_cast<uint32_t>(bytes.size()));
        put16(directory, static_cast<uint16_t>(name.size()));
        // 28 bytes here, because the directory's extra field also carries the 8-byte offset: 4 + 3
        // * 8.
        put16(directory, wide ? 28 : 0);
        put16(directory, 0);  // comment
        put16(directory, 0);  // disk
        put16(directory, 0);  // internal attributes
        put32(directory, 0);  // external attributes
        put32(directory, wide ? 0xFFFFFFFF : static_cast<uint32_t>(offset));
        directory += name;
        if (wide) {
            put16(directory, 0x0001);
            put16(directory, 24);
            put64(directory, bytes.size());
            put64(directory, data.size());
            put64(directory, offset);
        }
        ++count;
    }

    void finish() {
        finished = true;
        // Both values the end record needs are fixed by now: the directory starts here, and its
        // length is that of the gathered string.
        const uint64_t directoryAt = written;
        write(directory);
        std::string end;
        if (wide) {
            const uint64_t recordAt = written;
            put32(end, 0x06064b50);
            // The record's length without its signature and this field: 56 - 12 = 44.
            put64(end, 44);
            put16(end, 45);
            put16(end, 45);
            put32(end, 0);
            put32(end, 0);
            put64(end, count);
            put64(end, count);
            put64(end, directory.size());
            put64(end, directoryAt);
            // The locator, which leads a reader from the end of the file back to the zip64 record
            // at recordAt.
            put32(end, 0x07064b50);
            put32(end, 0);
            put64(end, recordAt);
            put32(end, 1);
        }
        put32(end, 0x06054b50);
        put16(end, 0);
        put16(end, 0);
        // In the wide form the 16-bit counts are all ones as well, sending the reader to the zip64
        // record.
        put16(end, wide ? 0xFFFF : static_cast<uint16_t>(count));
        put16(end, wide ? 0xFFFF : static_cast<uint16_t>(count));
        put32(end, wide ? 0xFFFFFFFF : static_cast<uint32_t>(directory.size()));
        put32(end, wide ? 0xFFFFFFFF : static_cast<uint32_t>(directoryAt));
        put16(end, 0);
        write(end);
        out.close();
        directory.clear();
        directory.shrink_to_fit();
    }

private:
    // Low byte first, as zip requires, whatever the host's byte order: 0x0800 is written as 00 08.
    // The wider writers build on this one.
    static void put16(std::string& to, uint16_t v) {
        to += static_cast<char>(v & 0xFF);
        to += static_cast<char>(v >> 8);
    }
    static void put32(std::string& to, uint32_t v) {
        put16(to, static_cast<uint16_t>(v & 0xFFFF));
        put16(to, static_cast<uint16_t>(v >> 16));
    }
    static void put64(std::string& to, uint64_t v) {
        put32(to, static_cast<uint32_t>(v & 0xFFFFFFFF));
        put32(to, static_cast<uint32_t>(v >> 32));
    }
    static std::string deflated(std::string_view bytes) {
        z_stream stream{};
        // Negative window bits make zlib emit a raw deflate stream without its own header and
        // trailer, which is the form zip entries hold.
        deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        // The bound depends on the settings above, so it comes after the init; a buffer this large
        // lets a single deflate call finish the stream.
        std::string data(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        stream.next_out = reinterpret_cast<Bytef*>(data.data());
        stream.avail_out = static_cast<uInt>(data.size());
        deflate(&stream, Z_FINISH);
        // Cuts the buffer from the bound to the bytes really produced, since the caller records
        // data.size() as the packed size.
        data.resize(stream.total_out);
        deflateEnd(&stream);
        return data;
    }
    void write(const std::string& bytes) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Offsets come from this count, so all output has to pass through here.
        written += bytes.size();
    }

    std::ofstream out;
    bool wide;
    bool finished = false;
    uint64_t written = 0;
    uint64_t count = 0;
    std::string directory;
};

}  // namespace zoop::testing
