#pragma once
// The player search: the professionals of every club and national-team entry that pass the coach's
// criteria, in player order. It reads the world and changes nothing.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

struct Mundo;

// A criterion left at "Qualquer".
inline constexpr std::int32_t busca_qualquer = -1;

// An inclusive range of values.
struct faixa_busca_ {
    std::int64_t minimo = 0;
    std::int64_t maximo = 0;
};

// The bands of the choices, in the order the screen lists them. Neighbouring bands touch (each starts
// one above the previous one's end), so every value falls in exactly one band of its list.
inline constexpr std::array<faixa_busca_, 5> faixas_forca{{{1, 10}, {11, 30}, {31, 50}, {51, 70}, {71, 101}}};
inline constexpr std::array<faixa_busca_, 3> faixas_idade{
    {{15, 25}, {26, 36}, {37, std::numeric_limits<std::int32_t>::max()}}};
// Market value in whole units.
inline constexpr std::array<faixa_busca_, 7> faixas_valor{{
    {0, 100'000},
    {100'001, 500'000},
    {500'001, 1'000'000},
    {1'000'001, 3'000'000},
    {3'000'001, 5'000'000},
    {5'000'001, 10'000'000},
    {10'000'001, std::numeric_limits<std::int64_t>::max()},
}};

// What the coach asks for. Bands are indices into the tables above; every field at `busca_qualquer`
// (and the flags off, the name empty) accepts every professional.
struct criterios_ {
    std::int32_t posicao = busca_qualquer;
    std::int32_t forca = busca_qualquer; // index into `faixas_forca`
    std::int32_t idade = busca_qualquer; // index into `faixas_idade`
    std::int32_t valor = busca_qualquer; // index into `faixas_valor`
    std::int32_t habilidade1 = busca_qualquer;
    std::int32_t habilidade2 = busca_qualquer;
    std::int32_t nacionalidade = busca_qualquer; // the player's `pais`
    std::string nome;                            // UTF-8; the name must begin with it, case and accents aside
    std::int32_t lado = busca_qualquer;
    bool so_a_venda = false;
    bool so_emprestimo = false; // offered for loan by his club
    bool so_estrela = false;
    std::int32_t pais_clube = busca_qualquer; // country id of the player's club
};

// A name as the search compares it, in UTF-8: accents of both cases folded, letters in lower case.
std::string chave_busca_nome(std::string_view utf8);

// Whether player `jogador` is a named professional of a club or national-team entry who passes every
// criterion; false for an index outside the players.
bool jogador_atende(const Mundo& m, std::int32_t jogador, const criterios_& c);

// Every player from index 1 on that passes, in player order.
std::vector<std::int32_t> procura_jogadores(const Mundo& m, const criterios_& c);
