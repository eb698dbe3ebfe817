#pragma once
// Player ratings of a finished match (0 = no rating, else 2.0..10.0 in half points), the performance
// records, the rating averages per competition and the best eleven of the round of each division.
#include <cstdint>
#include <utility>
#include <vector>

#include "match/jogo.h"

struct Mundo;

// The events of the group that concern each player (his own, and the substitutions that bring him on),
// in log order: the ratings of a group read the events of some nine hundred players, and a pass over
// every event for each of them cost more than the rest of the close. Taken from a list of events that
// must not change while it is used; a list of another size is read in full instead.
struct eventos_por_jogador_ {
    std::vector<std::pair<std::int32_t, std::int32_t>> pares; // (player, event index), sorted
    std::size_t total = 0;                                    // size of the list indexed
    explicit eventos_por_jogador_(const std::vector<evento_>& eventos);
};

// Counts of one player over the group's events.
struct resumo_jogador_ {
    std::int32_t gols = 0;
    std::int32_t gols_contra = 0;
    std::int32_t penaltis_perdidos = 0;
    std::int32_t amarelos = 0;
    std::int32_t expulsoes = 0;
    std::int32_t passos = 182; // steps on the pitch
};
resumo_jogador_ resumo_jogador(const Mundo& m, std::int32_t jogador,
                               const eventos_por_jogador_* indice = nullptr);

struct cartoes_jogador_ {
    std::int32_t amarelos = 0;
    std::int32_t vermelhos = 0;
    std::int32_t segundos_amarelos = 0;
    std::int32_t lesoes = 0;
    // 3 second yellow, else 2 straight red, else 1 yellow, else 0.
    std::int32_t marca() const;
};
cartoes_jogador_ cartoes_do_jogador(const Mundo& m, std::int32_t jogador,
                                    const eventos_por_jogador_* indice = nullptr);

// Rating of player p in match `jogo` for the side of club `clube`, on pitch slot `slot` (-1: the
// default slot of his position). Read after the statistics adjustments of the group's close.
float nota_partida(Mundo& m, std::int32_t jogador, std::int32_t jogo, std::int32_t clube, std::int32_t slot,
                   const eventos_por_jogador_* indice = nullptr);

// Adds a rating to the player's average in the competition when the slot fits his position.
void acumula_nota(Mundo& m, std::int32_t jogador, std::int32_t competicao, std::int32_t slot, float nota);

// The rating pass of match `jogo` archived as `arquivada`: substitutions, then the home and away
// starters at the end (matches counted, performances, candidates, averages).
void avalia_partida(Mundo& m, std::int32_t jogo, std::int32_t arquivada, std::int32_t competicao,
                    const eventos_por_jogador_* indice = nullptr);

// One best eleven per division of the country in play `pais` (index into m.paises) from the
// candidates of the archive pass, for round `rodada`.
void monta_time_da_rodada(Mundo& m, std::int32_t pais, std::int32_t rodada);
