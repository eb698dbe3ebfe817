/*
 * Converts text between code page 1252 bytes and UTF-8. cp1252_para_utf8 takes each byte as a code
 * point, looking up bytes 0x80..0x9F in faixa_80, and encodes it with poe_utf8. utf8_para_cp1252
 * runs the other way: le_utf8 decodes one character at a time, a combining accent is folded into
 * the byte already written through composicoes, and every other character is mapped by
 * byte_cp1252. The helpers keep no state, so the two conversions can be called in any order.
 */
#include "world/texto_curto.h"

#include <array>
#include <cstdint>

namespace {

// Code points of bytes 0x80..0x9F; 0 where the code page has no character.
constexpr std::array<char32_t, 32> faixa_80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Appends the 1- to 4-byte UTF-8 form of c; for example 0xE9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80
// | 0x29). It does not check for surrogates or values above 0x10FFFF.
void poe_utf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (c >> 18)));
        s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The code page byte of a code point, or -1 when the code page lacks it.
int byte_cp1252(char32_t c) {
    // Bytes below 0x80 and from 0xA0 to 0xFF equal their code points, so only the 0x80..0x9F range
    // needs the table search.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < faixa_80.size(); ++i)
        if (faixa_80[i] != 0 && faixa_80[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

// Letters the code page holds that a base letter and a combining accent compose to.
struct composicao {
    char base;
    char32_t acento;
    std::uint8_t resultado;
};
constexpr char32_t grave = 0x300, agudo = 0x301, circunflexo = 0x302, til = 0x303, trema = 0x308,
                   anel = 0x30A, caron = 0x30C, cedilha = 0x327;
constexpr composicao composicoes[] = {
    {'A', grave, 0xC0},       {'A', agudo, 0xC1},       {'A', circunflexo, 0xC2}, {'A', til, 0xC3},
    {'A', trema, 0xC4},       {'A', anel, 0xC5},        {'C', cedilha, 0xC7},     {'E', grave, 0xC8},
    {'E', agudo, 0xC9},       {'E', circunflexo, 0xCA}, {'E', trema, 0xCB},       {'I', grave, 0xCC},
    {'I', agudo, 0xCD},       {'I', circunflexo, 0xCE}, {'I', trema, 0xCF},       {'N', til, 0xD1},
    {'O', grave, 0xD2},       {'O', agudo, 0xD3},       {'O', circunflexo, 0xD4}, {'O', til, 0xD5},
    {'O', trema, 0xD6},       {'U', grave, 0xD9},       {'U', agudo, 0xDA},       {'U', circunflexo, 0xDB},
    {'U', trema, 0xDC},       {'Y', agudo, 0xDD},       {'a', grave, 0xE0},       {'a', agudo, 0xE1},
    {'a', circunflexo, 0xE2}, {'a', til, 0xE3},         {'a', trema, 0xE4},       {'a', anel, 0xE5},
    {'c', cedilha, 0xE7},     {'e', grave, 0xE8},       {'e', agudo, 0xE9},       {'e', circunflexo, 0xEA},
    {'e', trema, 0xEB},       {'i', grave, 0xEC},       {'i', agudo, 0xED},       {'i', circunflexo, 0xEE},
    {'i', trema, 0xEF},       {'n', til, 0xF1},         {'o', grave, 0xF2},       {'o', agudo, 0xF3},
    {'o', circunflexo, 0xF4}, {'o', til, 0xF5},         {'o', trema, 0xF6},       {'u', grave, 0xF9},
    {'u', agudo, 0xFA},       {'u', circunflexo, 0xFB}, {'u', trema, 0xFC},       {'y', agudo, 0xFD},
    {'y', trema, 0xFF},       {'S', caron, 0x8A},       {'s', caron, 0x9A},       {'Z', caron, 0x8E},
    {'z', caron, 0x9E},       {'Y', trema, 0x9F},
};

// Only accents that composicoes lists for the letter before them are kept; any other mark in this
// range is dropped.
bool acento_combinante(char32_t c) {
    return c >= 0x300 && c <= 0x36F;
}

// Decodes one UTF-8 character at s[i]; returns its length, or 0 for a malformed sequence.
std::size_t le_utf8(std::string_view s, std::size_t i, char32_t& c) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t n;
    char32_t minimo;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2, c = b0 & 0x1F, minimo = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3, c = b0 & 0x0F, minimo = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4, c = b0 & 0x07, minimo = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the string is malformed.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, such as E0 80 80 decoding to 0, which is below 0x800, and also
    // surrogates and values past 0x10FFFF.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

} // namespace

std::string cp1252_para_utf8(std::string_view cp1252) {
    std::string s;
    // Only an estimate: bytes at 0x80 and above grow to 2 or 3 UTF-8 bytes, so the string may
    // still reallocate.
    s.reserve(cp1252.size() + cp1252.size() / 2);
    for (char ch : cp1252) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80 || b >= 0xA0) {
            poe_utf8(s, b);
        } else {
            // For example 0x80 is faixa_80[0] = 0x20AC, which poe_utf8 writes as three bytes E2 82
            // AC.
            const char32_t c = faixa_80[b - 0x80];
            if (c == 0)
                s.push_back('?');
            else
                poe_utf8(s, c);
        }
    }
    return s;
}

std::string utf8_para_cp1252(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        const std::size_t n = le_utf8(utf8, i, c);
        if (n == 0) { // malformed: one '?' per byte, then go on from the next byte
            s.push_back('?');
            ++i;
            continue;
        }
        i += n;
        if (c == 0xFEFF) continue; // byte-order mark
        if (acento_combinante(c)) {
            // Decomposed text: fold the accent into the letter before it when the code page has the result.
            if (!s.empty()) {
                for (const auto& k : composicoes) {
                    // s.back() is an already converted byte, so a match needs the plain ASCII base
                    // letter right before the accent: "e" followed by U+0301 becomes 0xE9. After
                    // '?' or an accented letter the accent is dropped.
                    if (k.acento == c && k.base == s.back()) {
                        s.back() = static_cast<char>(k.resultado);
                        break;
                    }
                }
            }
            continue;
        }
        const int b = byte_cp1252(c);
        // Any character that byte_cp1252 cannot map becomes one '?', whatever its UTF-8 length.
        s.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return s;
}
