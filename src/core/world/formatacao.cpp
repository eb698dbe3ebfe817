/*
 * Turns whole-unit money amounts into short Portuguese text, groups digits, folds accented letters
 * and maps country ids and screen sizes through fixed tables. The money texts cut digit ranges out
 * of the decimal string with trecho, choosing the ranges by the magnitude of n; dinheiro_extenso
 * then trims a zero thousands group from por_extenso's text. Accent folding scans UTF-8 two bytes
 * at a time against one or two tables, and the screen checks match width and height exactly
 * against lists.
 */
#include "world/formatacao.h"

#include "world/nomes.h"

#include <array>
#include <utility>

namespace {

// Characters i..j (1-based, inclusive) of a text.
std::string trecho(const std::string& d, std::size_t i, std::size_t j) {
    // Requires 1 ≤ i ≤ size + 1, since std::string::substr throws out_of_range beyond that; each
    // caller picks ranges that fit the digit count of n.
    return d.substr(i - 1, j - i + 1);
}

bool termina_com(const std::string& s, std::string_view fim) {
    return s.size() >= fim.size() && s.compare(s.size() - fim.size(), fim.size(), fim) == 0;
}

// Whole thousands only: each branch keeps the digits above the hundreds, so 12 345 678 becomes "12
// milhões 345 mil" and the 678 are dropped.
std::string por_extenso(int32_t n) {
    const std::string d = std::to_string(n);
    if (n == 0) return "0 mil";
    // Ten digits: the first is the billions, digits 2..4 the millions and 5..7 the thousands.
    if (n >= 2'000'000'000)
        return trecho(d, 1, 1) + " bilhões " + trecho(d, 2, 4) + " milhões " + trecho(d, 5, 7) + " mil";
    if (n >= 1'000'000'000)
        return trecho(d, 1, 1) + " bilhão " + trecho(d, 2, 4) + " milhões " + trecho(d, 5, 7) + " mil";
    if (n >= 100'000'000) return trecho(d, 1, 3) + " milhões " + trecho(d, 4, 6) + " mil";
    if (n >= 10'000'000) return trecho(d, 1, 2) + " milhões " + trecho(d, 3, 5) + " mil";
    if (n >= 2'000'000) return trecho(d, 1, 1) + " milhões " + trecho(d, 2, 4) + " mil";
    if (n >= 1'000'000) return trecho(d, 1, 1) + " milhão " + trecho(d, 2, 4) + " mil";
    if (n >= 100'000) return trecho(d, 1, 3) + " mil";
    if (n >= 10'000) return trecho(d, 1, 2) + " mil";
    if (n >= 1'000) return trecho(d, 1, 1) + " mil";
    // Between −999 and 999 there are no thousands to name, so the plain number is returned.
    if (n >= -999) return d; // 1..999 and -999..-1
    // Negative amounts: the minus sign takes the first position of d.
    if (n >= -9'999) return trecho(d, 1, 2) + " mil";
    // Worked: −12 345 is "-12345"; characters 1..3 give "-12 mil".
    if (n >= -99'999) return trecho(d, 1, 3) + " mil";
    if (n >= -999'999) return trecho(d, 1, 4) + " mil";
    if (n >= -1'999'999) return trecho(d, 1, 2) + " milhão " + trecho(d, 3, 5) + " mil";
    if (n >= -9'999'999) return trecho(d, 1, 2) + " milhões " + trecho(d, 3, 5) + " mil";
    if (n >= -99'999'999) return trecho(d, 1, 3) + " milhões " + trecho(d, 4, 6) + " mil";
    // Below −99 999 999 the plain digits are returned.
    return d;
}

// Accent folding of the lower-case letters; each entry is a two-byte UTF-8 sequence (0xC3 xx).
constexpr std::array<std::pair<std::string_view, char>, 24> acentos{{
    {"à", 'a'}, {"á", 'a'}, {"â", 'a'}, {"ã", 'a'}, {"é", 'e'}, {"è", 'e'}, {"ê", 'e'}, {"ó", 'o'},
    {"ò", 'o'}, {"ô", 'o'}, {"õ", 'o'}, {"ú", 'u'}, {"ù", 'u'}, {"û", 'u'}, {"ü", 'u'}, {"í", 'i'},
    {"ì", 'i'}, {"î", 'i'}, {"ç", 'c'}, {"ñ", 'n'}, {"ä", 'a'}, {"ë", 'e'}, {"ï", 'i'}, {"ö", 'o'},
}};

// The same letters in upper case, folded to plain upper-case letters.
constexpr std::array<std::pair<std::string_view, char>, 24> acentos_maiusculos{{
    {"À", 'A'}, {"Á", 'A'}, {"Â", 'A'}, {"Ã", 'A'}, {"É", 'E'}, {"È", 'E'}, {"Ê", 'E'}, {"Ó", 'O'},
    {"Ò", 'O'}, {"Ô", 'O'}, {"Õ", 'O'}, {"Ú", 'U'}, {"Ù", 'U'}, {"Û", 'U'}, {"Ü", 'U'}, {"Í", 'I'},
    {"Ì", 'I'}, {"Î", 'I'}, {"Ç", 'C'}, {"Ñ", 'N'}, {"Ä", 'A'}, {"Ë", 'E'}, {"Ï", 'I'}, {"Ö", 'O'},
}};

struct nome_por_id {
    int32_t pais;
    const char* texto;
};

// Read by adjetivo_liga; an id not listed falls back to the country name.
constexpr std::array<nome_por_id, 28> adjetivos{{
    {3, "Alemão"},     {11, "Argentino"},    {26, "Boliviano"},      {29, "Brasileiro"}, {42, "Chileno"},
    {43, "Chinês"},    {46, "Colombiano"},   {60, "Equatoriano"},    {62, "Escocês"},    {65, "Espanhol"},
    {72, "Francês"},   {78, "Grego"},        {85, "Holandês"},       {97, "Inglês"},     {104, "Italiano"},
    {107, "Japonês"},  {131, "Mexicano"},    {150, "Paraguaio"},     {151, "Peruano"},   {154, "Português"},
    {162, "Russo"},    {179, "Sueco"},       {180, "Suiço"},         {192, "Turco"},     {193, "Ucraniano"},
    {195, "Uruguaio"}, {198, "Venezuelano"}, {202, "Personalizado"},
}};

constexpr std::array<nome_por_id, 13> com_artigo{{
    {3, "da Alemanha"},
    {11, "da Argentina"},
    {29, "do Brasil"},
    {65, "da Espanha"},
    {72, "da França"},
    {85, "da Holanda"},
    {97, "da Inglaterra"},
    {104, "da Itália"},
    {107, "do Japão"},
    {131, "do México"},
    {154, "de Portugal"},
    {162, "da Rússia"},
    {202, "Personalizada"},
}};

// Linear search; the first entry with the id wins.
template <std::size_t N> std::string procura(const std::array<nome_por_id, N>& tabela, int32_t pais) {
    for (const auto& e : tabela)
        if (e.pais == pais) return e.texto;
    return std::string(nome_pais(pais)); // empty for an id outside the country table
}

struct tamanho {
    int32_t largura, altura;
};

template <std::size_t N> bool contem(const std::array<tamanho, N>& lista, int32_t largura, int32_t altura) {
    for (const auto& t : lista)
        if (t.largura == largura && t.altura == altura) return true;
    return false;
}

// Exact width × height pairs matched by contem; 800 × 600 is not among them.
constexpr std::array<tamanho, 10> telas_4x3{{{640, 480},
                                             {768, 576},
                                             {1024, 768},
                                             {1120, 840},
                                             {1152, 864},
                                             {1280, 960},
                                             {1280, 1024},
                                             {1400, 1050},
                                             {1600, 1200},
                                             {2048, 1536}}};

constexpr std::array<tamanho, 9> telas_largas{{{1366, 768},
                                               {1360, 768},
                                               {1280, 800},
                                               {1280, 768},
                                               {1440, 900},
                                               {1600, 900},
                                               {1680, 1050},
                                               {1920, 1200},
                                               {1920, 1080}}};

} // namespace

std::string dinheiro_extenso(int32_t n) {
    std::string r = por_extenso(n);
    // A thousands group of zeros is cut with its label: "5 milhões 000 mil" becomes "5 milhões ",
    // while "1 mil" and "100 mil" stay as they are.
    if (termina_com(r, "000 mil")) r.resize(r.size() - 7);
    return r;
}

std::string dinheiro_k(int32_t n) {
    const std::string d = std::to_string(n);
    // Ten-digit values and everything under 10 000, negatives included, are returned as plain
    // digits.
    if (n >= 1'000'000'000 || n < 10'000) return d;
    if (n >= 100'000'000) return trecho(d, 1, 3) + " " + trecho(d, 4, 6) + " k";
    if (n >= 10'000'000) return trecho(d, 1, 2) + " " + trecho(d, 3, 5) + " k";
    if (n >= 1'000'000) return trecho(d, 1, 1) + " " + trecho(d, 2, 4) + " k";
    if (n >= 100'000) return trecho(d, 1, 3) + " k";
    // Only 10 000..99 999 reach here: 45 678 gives "45 k", the last three digits dropped.
    return trecho(d, 1, 2) + " k";
}

std::string agrupa_digitos(int32_t n) {
    // Work on the magnitude as 64 bits so that the most negative value has a positive counterpart.
    const int64_t v = n;
    const std::string digitos = std::to_string(v < 0 ? -v : v);
    std::string r = v < 0 ? "-" : "";
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        // A blank goes before each digit whose count of digits to its right is a multiple of
        // three: for "1234567" before indices 1 and 4.
        if (i > 0 && (digitos.size() - i) % 3 == 0) r += ' ';
        r += digitos[i];
    }
    return r;
}

namespace {

using tabela_acentos = std::array<std::pair<std::string_view, char>, 24>;

// Appends the text to `r` with the letters of one or two tables folded.
void dobra(std::string_view utf8, std::string& r, const tabela_acentos& tabela1,
           const tabela_acentos* tabela2) {
    // Folding turns a pair into one byte and copies every other byte once, so the input size
    // bounds what this call appends.
    r.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        bool trocou = false;
        // The last byte has no partner and is copied as it is.
        if (i + 1 < utf8.size()) {
            const std::string_view par = utf8.substr(i, 2);
            // The lower-case table is tried first; a null second table is skipped.
            for (const auto* tabela : {&tabela1, tabela2}) {
                if (!tabela) continue;
                for (const auto& [acentuada, simples] : *tabela) {
                    if (par == acentuada) {
                        r += simples;
                        // Skips the second byte of the matched pair, so "ã" yields a single 'a'.
                        ++i;
                        trocou = true;
                        break;
                    }
                }
                if (trocou) break;
            }
        }
        if (!trocou) r += utf8[i];
    }
}

} // namespace

std::string sem_acentos(std::string_view utf8) {
    std::string r;
    dobra(utf8, r, acentos, nullptr);
    return r;
}

std::string sem_acentos_maiusculas(std::string_view utf8) {
    std::string r;
    dobra(utf8, r, acentos, &acentos_maiusculos);
    return r;
}

std::string adjetivo_liga(int32_t pais) {
    return procura(adjetivos, pais);
}

std::string pais_com_artigo(int32_t pais) {
    return procura(com_artigo, pais);
}

bool tela_4x3(int32_t largura, int32_t altura) {
    return contem(telas_4x3, largura, altura);
}

bool tela_larga(int32_t largura, int32_t altura) {
    return contem(telas_largas, largura, altura);
}

// Exact sizes only: 1280 × 1024 and 1920 × 1080 share class 6, and any size not listed, such as
// 1366 × 768, falls to 7.
int32_t classe_tela(int32_t largura, int32_t altura) {
    constexpr std::array<std::pair<tamanho, int32_t>, 8> classes{{
        {{640, 480}, 0},
        {{800, 600}, 1},
        {{1024, 768}, 2},
        {{1152, 864}, 3},
        {{1280, 720}, 4},
        {{1280, 960}, 5},
        {{1280, 1024}, 6},
        {{1920, 1080}, 6},
    }};
    for (const auto& [t, classe] : classes)
        if (t.largura == largura && t.altura == altura) return classe;
    return 7;
}

double fator_escala(int32_t largura, int32_t altura) {
    // A listed 4:3 size scales by its width over 800 (1024 × 768 gives 1.28, 640 × 480 gives 0.8);
    // listed wide sizes use 1.33, and any other size 1.0.
    if (largura != 800 && tela_4x3(largura, altura)) return largura / 800.0;
    if (tela_larga(largura, altura)) return 133.0 / 100.0;
    return 1.0;
}
