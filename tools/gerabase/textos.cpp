/*
 * Works on UTF-8 text one code point at a time. proximo decodes one- to three-byte sequences,
 * acrescenta encodes them back, and sem_acento folds a code point to an ASCII letter for slugs and
 * initials. Every public helper steps through its input with proximo, so a stray byte counts as
 * one character instead of stopping the walk.
 */
#include "textos.h"

#include <cctype>
#include <cstdint>
#include <vector>

namespace {

// Decodes the code point at `i` and advances `i`; a malformed byte is returned as itself.
char32_t proximo(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // A lead byte at the very end of the text has no room for continuation bytes and is returned
    // alone.
    if (b < 0x80 || i + 1 >= s.size()) {
        ++i;
        return b;
    }
    if ((b & 0xE0) == 0xC0) {
        // For é, the bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
        const char32_t c = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
        i += 2;
        return c;
    }
    if ((b & 0xF0) == 0xE0 && i + 2 < s.size()) {
        const char32_t c = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                           (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
        i += 3;
        return c;
    }
    ++i;
    return b;
}

void acrescenta(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        // The reverse: 0xE9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The ASCII letter behind an accented Latin letter (lower case), or 0.
char sem_acento(char32_t c) {
    static constexpr std::string_view de = "àáâãäåèéêëìíîïòóôõöøùúûüýÿçñšžæœß";
    static constexpr std::string_view para = "aaaaaaeeeeiiiioooooouuuuyycnszaes";
    if (c < 0x80) return static_cast<char>(std::tolower(static_cast<int>(c)));
    char32_t minuscula = c;
    // Upper-case Latin-1 letters sit 0x20 below their lower-case forms, except 0xD7, which is a
    // sign; Š, Ž and Œ are mapped one by one.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x160 || c == 0x17D || c == 0x152) {
        minuscula = c == 0x160 ? 0x161 : c == 0x17D ? 0x17E : c == 0x152 ? 0x153 : c + 0x20;
    }
    // i walks the bytes of de while k counts its characters, so k indexes para: the 33 letters of
    // de line up with the 33 of para.
    std::size_t i = 0, k = 0;
    while (i < de.size()) {
        if (proximo(de, i) == minuscula) return para[k];
        ++k;
    }
    return 0;
}

} // namespace

int num_caracteres(std::string_view utf8) {
    int n = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        proximo(utf8, i);
        ++n;
    }
    return n;
}

std::string maiuscula_inicial(std::string_view utf8) {
    if (utf8.empty()) return {};
    std::size_t i = 0;
    char32_t c = proximo(utf8, i);
    if (c >= 'a' && c <= 'z')
        c -= 0x20;
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        c -= 0x20;
    std::string r;
    acrescenta(r, c);
    r += utf8.substr(i);
    return r;
}

std::string slug(std::string_view utf8, int maximo) {
    std::string r;
    for (std::size_t i = 0; i < utf8.size() && static_cast<int>(r.size()) < maximo;) {
        const char32_t c = proximo(utf8, i);
        char a = sem_acento(c);
        if (!((a >= 'a' && a <= 'z') || (a >= '0' && a <= '9'))) a = '_';
        // Leading separators are dropped and a run becomes a single '_': "São Paulo - FC" gives
        // "sao_paulo_fc".
        if (a == '_' && (r.empty() || r.back() == '_')) continue;
        r += a;
    }
    // The length cap can stop right after a '_', so trailing ones are removed, which may leave
    // fewer than maximo characters.
    while (!r.empty() && r.back() == '_')
        r.pop_back();
    return r;
}

std::string iniciais(std::string_view utf8, int maximo) {
    static const std::vector<std::string_view> vazias{"de", "do",  "da",  "dos", "das", "del", "la", "el",
                                                      "of", "the", "e",   "y",   "di",  "du",  "le", "les",
                                                      "am", "an",  "der", "al",  "von", "van", "den"};
    std::string r;
    std::size_t i = 0;
    while (i < utf8.size() && static_cast<int>(r.size()) < maximo) {
        while (i < utf8.size() && (utf8[i] == ' ' || utf8[i] == '-' || utf8[i] == '.'))
            ++i;
        const std::size_t inicio = i;
        while (i < utf8.size() && utf8[i] != ' ' && utf8[i] != '-' && utf8[i] != '.')
            ++i;
        const std::string_view palavra = utf8.substr(inicio, i - inicio);
        if (palavra.empty()) continue;
        bool vazia = false;
        // Matching is exact and case-sensitive, so "de" is skipped but "De" gives a D; "Clube de
        // Regatas do Flamengo" gives "CRF".
        for (auto v : vazias)
            vazia = vazia || palavra == v;
        if (vazia) continue;
        std::size_t k = 0;
        const char a = sem_acento(proximo(palavra, k));
        if (a >= 'a' && a <= 'z')
            r += static_cast<char>(a - 'a' + 'A');
        else if (a >= '0' && a <= '9')
            r += a;
    }
    return r;
}

std::string corta(std::string_view utf8, int maximo) {
    std::size_t i = 0;
    for (int n = 0; n < maximo && i < utf8.size(); ++n)
        proximo(utf8, i);
    return std::string(utf8.substr(0, i));
}

std::string substitui(std::string modelo, std::string_view chave, std::string_view valor) {
    const std::string marca = "{" + std::string(chave) + "}";
    // The next search starts after the inserted value, so a value containing the mark is not
    // expanded again: "{n} x {n}" with n set to 2 gives "2 x 2".
    for (std::size_t p = modelo.find(marca); p != std::string::npos; p = modelo.find(marca, p + valor.size()))
        modelo.replace(p, marca.size(), valor);
    return modelo;
}
