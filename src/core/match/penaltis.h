#pragma once
// Set pieces after a booked foul: free kicks and penalties, for computer sides and for human sides
// (through the decisions interface, which shows the kick and collects the taker).
#include <array>
#include <cstdint>
#include <vector>

#include "match/escalacao.h"

struct Mundo;

// The order in which a side's players are listed on the penalty screens: goalkeeper, back line from
// right to left, midfield, attack.
inline constexpr std::array<std::int32_t, num_slots> ordem_listagem{
    1, 9, 3, 4, 5, 6, 7, 8, 2, 17, 13, 12, 11, 16, 15, 14, 10, 25, 21, 20, 19, 24, 23, 22, 18};

// Starters of the line-up on the pitch, in listing order (by pitch slot; entry order within a slot).
std::vector<std::int32_t> jogadores_listados(const Mundo& m, const escalacao_& e);

// Free kick for line-up `escalacao` against a goalkeeper of strength `goleiro`: the scorer, or -1
// (missed, or nobody to take it). A taker chosen here becomes the club's `batedor`.
std::int32_t cobranca_falta(Mundo& m, std::int32_t escalacao, std::int32_t forca_goleiro);

struct penalti_ {
    std::int32_t batedor = -1;  // -1: nobody to take it
    std::int32_t resultado = 0; // 1 goal, 2 missed
};

// Computer penalty: the `batedor` when he is on the pitch, else the highest outfield entry on the pitch;
// `forcado` > 0 takes it instead.
penalti_ penalti_computador(Mundo& m, std::int32_t escalacao, std::int32_t forca_goleiro,
                            std::int32_t forcado);

// The kick of a penalty screen: scored with a chance set by the taker's and the keeper's
// characteristics and stars (keeper -1: no keeper modifiers).
std::int32_t chance_penalti_valor(const Mundo& m, std::int32_t batedor, std::int32_t goleiro);
bool chance_penalti(Mundo& m, std::int32_t batedor, std::int32_t goleiro);

// The keeper a penalty against line-up `escalacao` is measured against: its goalkeeper entry when he is
// on the pitch, else its first goalkeeper on the pitch, else its first player on the pitch; -1 when
// nobody is on the pitch.
std::int32_t goleiro_defensor(const Mundo& m, const escalacao_& e);

// The designated taker when he is on the pitch of this line-up and still of its club, else the highest
// entry among starters 10..1 on the pitch; -1 when nobody.
std::int32_t batedor_computador(const Mundo& m, const escalacao_& e);

// In-match penalty of side `equipe` of match `jogo` with a human side in it (not in the quick flow): a
// human side picks its taker; a computer side's kick against a human side is only watched. The kick and
// its lines are decided here and handed to the screen.
penalti_ penalti_humano(Mundo& m, std::int32_t jogo, std::int32_t equipe);
penalti_ penalti_contra_humano(Mundo& m, std::int32_t jogo, std::int32_t equipe);
