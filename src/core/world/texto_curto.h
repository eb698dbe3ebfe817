#pragma once
// Short strings stored inside records: a length byte followed by up to N characters in code page 1252.
// Everything outside records is UTF-8; these are the only conversions between the two.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Converts code page 1252 bytes to UTF-8. The five bytes without a character in the code page
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become '?'.
std::string cp1252_para_utf8(std::string_view cp1252);

// Converts UTF-8 to code page 1252. Characters the code page lacks become '?'; a base letter followed
// by a combining accent is composed when the code page has the result, otherwise the accent is dropped;
// each byte of a malformed UTF-8 sequence becomes '?'.
std::string utf8_para_cp1252(std::string_view utf8);

#pragma pack(push, 1)
template <std::size_t N> struct texto_curto {
    static_assert(N >= 1 && N <= 255, "o byte de tamanho guarda no máximo 255");

    std::uint8_t tamanho = 0;
    char bytes[N] = {};

    static constexpr std::size_t capacidade = N;

    // The stored characters in code page 1252; a length byte above N (corrupt file) is read as N.
    std::string_view cp1252() const { return {bytes, tamanho <= N ? tamanho : N}; }
    std::string utf8() const { return cp1252_para_utf8(cp1252()); }
    bool vazio() const { return tamanho == 0; }

    // Stores code page 1252 bytes cut to N. Bytes after the text keep what they held, as the files expect.
    void define_cp1252(std::string_view texto) {
        const std::size_t n = texto.size() < N ? texto.size() : N;
        for (std::size_t i = 0; i < n; ++i)
            bytes[i] = texto[i];
        tamanho = static_cast<std::uint8_t>(n);
    }
    // Stores UTF-8 text converted to code page 1252 and cut to N characters.
    void define(std::string_view utf8) { define_cp1252(utf8_para_cp1252(utf8)); }

    // Two short strings are equal when their texts are; the bytes after the text do not count.
    friend bool operator==(const texto_curto& a, const texto_curto& b) { return a.cp1252() == b.cp1252(); }
};
#pragma pack(pop)

static_assert(sizeof(texto_curto<20>) == 21);
static_assert(sizeof(texto_curto<25>) == 26);
static_assert(sizeof(texto_curto<30>) == 31);
static_assert(sizeof(texto_curto<35>) == 36);
static_assert(sizeof(texto_curto<50>) == 51);
