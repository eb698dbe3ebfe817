#pragma once
// The computer clubs' own market: the surplus players they list at every season start, the season
// transfer window that runs inside the turn of the season, and the single trades between them after
// every league day. Every move is a transfer at the player's value.
#include <cstdint>
#include <vector>

#include "world/tipos.h"

struct Mundo;

// A squad below this many players in a position looks for one there (Goleiro, Lateral, Zagueiro, Meio
// Campo, Atacante); the daily trades never sell a player whose position would fall below it.
inline constexpr std::int32_t minimo_posicao[num_posicoes] = {2, 3, 3, 5, 3};
// The window never takes a player from a club that has fewer than this many in his position.
inline constexpr std::int32_t minimo_manter[num_posicoes] = {2, 2, 2, 3, 2};

// The end of the clubs that trade: the clubs of the countries in play, then the foreign clubs (the
// national teams' entries come after them).
std::int32_t fim_clubes(const Mundo& m);

// A country record drawn at random (one draw) and its first club in the club array; -1 when there is no
// country or the country has no club. The computer clubs' trades and auctions start their search there.
std::int32_t primeiro_clube_sorteado(Mundo& m);

// Players a club of reputation `reputacao` keeps in a position before the rest is surplus; a foreign club
// or a club without a national division passes -1 (the lowest row).
std::int32_t limite_excedente(std::int32_t reputacao, std::int32_t posicao);

// The integer average strength of every player of the club, juniors included; 0 for an empty club.
std::vector<std::int32_t> medias_dos_clubes(const Mundo& m);

// The first position in which the club has fewer players than minimo_posicao, or -1.
std::int32_t posicao_abaixo_minimo(const time_& t);

// The season's listing of every club without a human coach: each club's crowded positions put a spare
// player up for sale (and some offer him for loan), as at a new game.
void lista_excedentes_temporada(Mundo& m);

struct resumo_janela_ {
    std::int32_t mercado = 0;         // entries of the first market
    std::int32_t compradores = 0;     // clubs allowed to buy
    std::int32_t compras_rodada1 = 0; // purchases of the first round
    std::int32_t excedentes = 0;      // entries of the surplus market
    std::int32_t compras_rodada2 = 0; // purchases of the second round
};

// The season transfer window (once, in the turn of the season): the market of players who stand out
// from their club's level or crowd a position, bought by the clubs in order of reputation over four
// passes; then a market of every surplus, from which clubs still short in a position fill it.
resumo_janela_ janela_transferencias(Mundo& m);

// How many single trades the computer clubs make after a playing day in day slot `dia` of season
// `temporada` (draws Random for the later slots).
std::int32_t trocas_do_dia(Mundo& m, std::int32_t dia, std::int32_t temporada);

// One trade between two computer clubs: a seller with players to spare, one of them, a buyer of a
// near reputation that can use him. Returns the player moved, or -1 when none was found.
std::int32_t troca_computador(Mundo& m);

// After a league day: trocas_do_dia trades. Returns how many were made.
std::int32_t transferencias_do_dia(Mundo& m);
