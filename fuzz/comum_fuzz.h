#pragma once
// What the fuzz targets share: the input as bytes, and a stop the fuzzer reports as a crash when a
// property of a reader does not hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

inline std::span<const std::byte> bytes_de(const std::uint8_t* dados, std::size_t n) {
    return {reinterpret_cast<const std::byte*>(dados), n};
}

inline void exige(bool condicao, const char* o_que) {
    if (condicao) return;
    std::fprintf(stderr, "propriedade quebrada: %s\n", o_que);
    std::abort();
}
