#pragma once
// The pre-match result model: the open-play goals of a match are drawn at kick-off from the two
// line-ups' attacking totals, reputation, level, continent and venue, and scheduled at distinct steps.
// Home advantage lives here (a home lead counts half, an away lead a third; 46 % against 25 % at equal
// strength); a neutral venue uses a symmetric table.
#include <cstdint>

#include "match/escalacao.h"
#include "match/jogo.h"

struct Mundo;

inline constexpr std::int32_t resultado_vitoria_casa = 1;
inline constexpr std::int32_t resultado_empate = 0;
inline constexpr std::int32_t resultado_vitoria_fora = 2;

struct resultado_sorteado_ {
    std::int32_t desfecho = resultado_empate;
    std::int32_t gols_casa = 0;
    std::int32_t gols_fora = 0;
};

// Whole percentages of home win, draw and away win for difference index e; they add up to 100 except
// where the tables leave less (never more).
struct probabilidades_resultado_ {
    std::int32_t vitoria_casa = 0;
    std::int32_t empate = 0;
    std::int32_t vitoria_fora = 0;
};

inline constexpr std::int32_t indice_maximo = 30;

// Competition kinds played on neutral ground: club world cup (5), national-team tournaments (7, 8, 9)
// and Recopa (10).
bool local_neutro(std::int32_t tipo_competicao);

// Difference index -30..30 of a match (positive favours the home side). A club index outside the club
// array counts as reputation 0 with no continent bonus.
std::int32_t indice_confronto(const Mundo& m, const escalacao_& casa, const escalacao_& fora,
                              std::int32_t clube_casa, bool neutro, std::int32_t clube_fora);

probabilidades_resultado_ probabilidades_resultado(std::int32_t e, bool neutro);

// Class 1..5 of |e| for the goal tables.
std::int32_t classe_indice(std::int32_t e);

// Goals of the winner for a roll r2 in 1..100 (favourite's or upset's column of the class). The last
// column always accepts, so a win never comes out goalless.
std::int32_t gols_vencedor(std::int32_t classe, bool favorito, std::int32_t r2);
// Goals of the loser for a roll r3 in 1..100, before the comparison with the winner's goals.
std::int32_t gols_perdedor(std::int32_t a, std::int32_t r3);
// Goals of each side in a draw for a roll r4 in 1..800, before the reduction of one-sided matches.
std::int32_t gols_empate(std::int32_t r4);

// What the tables imply for difference index e, every roll counted once: outcome probabilities in
// percent and the expected open-play goals of each side (the benchmarks print them beside the figures
// of simulated matches).
struct previsao_resultado_ {
    double vitoria_casa = 0;
    double empate = 0;
    double vitoria_fora = 0;
    double gols_casa = 0;
    double gols_fora = 0;
};
previsao_resultado_ previsao_resultado(std::int32_t e, bool neutro);

// Outcome and goals for difference index e, drawn from the world's generator: one roll for the outcome,
// then two for a win (winner, loser) or one for a draw (plus one more in a one-sided drawn match).
resultado_sorteado_ sorteia_resultado(Mundo& m, std::int32_t e, bool neutro);

// At kick-off of match `jogo`: the difference index (with the level adjustment), the neutral flag, the
// drawn result, and its goals appended to m.gols_agendados at distinct random steps, home goals first.
// An index outside the group, or a match whose line-ups are missing, does nothing.
void prepara_placar(Mundo& m, std::int32_t jogo);

// Awards the goals of match `jogo` scheduled for `passo`: the scorer comes from the scheduled side's
// line-up, or (1 time in 20) an own goal from the other side's. A goal without a scorer is dropped.
// Nothing is awarded once either line-up carries `formacao_irregular` (the engine's goals count then).
// `exibe` (the displayed flow): each goal is told to the world's observer with its sound.
void aplica_gols_agendados(Mundo& m, std::int32_t passo, std::int32_t jogo, bool exibe);
