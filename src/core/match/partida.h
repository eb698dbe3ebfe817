#pragma once
// The step engine of a match: 190 steps of half a minute in which the ball moves between the 12 zones,
// producing possession, passes, fouls, corners, shots, cards, injuries, substitutions, set-piece goals
// and penalties. Open-play goals come from the pre-drawn result while both line-ups are regular; once
// either carries `formacao_irregular`, the engine's own open-play goals count.
//
// Every draw comes from the world's one generator, in the order the rules give, so a fixed seed replays
// the same match.
#include <cstdint>

#include "match/jogo.h"

struct Mundo;

// Plays one step of match `jogo` (index into m.jogos). Returns the index in m.eventos_do_dia of the
// event the step logged, or -1. An index outside the group does nothing and returns -1.
std::int32_t passo_partida(Mundo& m, std::int32_t jogo);

// Appends an event credited to side `equipe` (1 home, 2 away) of match `jogo` at the match's current
// step and applies its consequences to the player (cards, injuries). A goal (kind 4) by a player of the
// other club becomes an own goal (kind 8); an injury with a substitute is followed by a kind-20 record.
// Returns the index of the (first) record appended, or -1 when the match index is outside the group.
std::int32_t registra_evento(Mundo& m, std::int32_t equipe, std::int32_t jogador, std::int32_t jogo,
                             std::int32_t extra, std::int32_t tipo);

// The scorer of a goal among the players on the pitch of line-up `escalacao`, by the area the goal came
// from (for an own goal, the defence). -1 when nobody of the line-up is on the pitch.
std::int32_t escolhe_autor_gol(Mundo& m, std::int32_t escalacao, bool contra);

// The player of line-up `escalacao` standing in `area` (1..12, the line-up's own numbering); -1 draws
// the area. Falls back to any player on the pitch; -1 when there is none.
std::int32_t escolhe_jogador_area(Mundo& m, std::int32_t escalacao, std::int32_t area);

// Energy drain every 15 steps: each starter on the pitch loses energy by age; the goalkeeper only after
// step 90.
void desgaste_energia(Mundo& m, std::int32_t escalacao, std::int32_t passo);

// ---- parts of a step, open for tests ----

// What a step produces: the new ball state (zone in home numbering, team holding the ball, pending code)
// and the event code with the side it names, the player and an extra value.
struct lance_ {
    std::int32_t zona = 0;
    std::int32_t posse = 0;
    std::int32_t pendente = 0;
    std::int32_t codigo = 0;
    std::int32_t equipe = 0;
    std::int32_t jogador = -1;
    std::int32_t extra = 0;
};

// Chooses the event of a step (substitution, card, injury, set piece or open play). A zone outside 1..12,
// a team other than 1 or 2 or a match outside the group gives the ball state back with no event.
lance_ sorteia_lance(Mundo& m, std::int32_t zona, std::int32_t posse, std::int32_t pendente,
                     std::int32_t jogo);

// Open play: (new zone, team holding the ball, code) in `zona`, `posse` and `codigo` of the result.
lance_ lance_normal(Mundo& m, std::int32_t zona, std::int32_t posse, std::int32_t pendente,
                    std::int32_t jogo);

// chance(a, b): true with probability a/b (always one draw).
bool chance(Mundo& m, std::int32_t a, std::int32_t b);

// Kick-off, goal-kick and corner zones of team t, in the home side's numbering.
constexpr std::int32_t zona_saida(std::int32_t t) {
    return zona_propria(5, t);
}
constexpr std::int32_t zona_tiro_meta(std::int32_t t) {
    return zona_propria(2, t);
}
