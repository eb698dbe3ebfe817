#pragma once
// The computer coach before a match day: line-up, bench and tactics of every computer club that plays,
// and the day's preparation that runs once before the matches of a competition kind.
#include <array>
#include <cstdint>
#include <vector>

struct Mundo;

// The ten computer formations: pitch slot of the goalkeeper (stored in entry 11) then of entries 1..10.
inline constexpr std::array<std::array<std::int32_t, 11>, 11> formacoes_computador{{
    {},
    {1, 20, 11, 13, 14, 16, 2, 9, 6, 4, 8},   // 5-4-1
    {1, 22, 24, 12, 14, 16, 2, 9, 6, 4, 8},   // 5-3-2
    {1, 23, 11, 13, 15, 2, 9, 6, 8, 10, 17},  // 4-5-1
    {1, 22, 24, 11, 13, 14, 16, 2, 9, 6, 8},  // 4-4-2
    {1, 19, 21, 11, 12, 13, 15, 2, 9, 6, 8},  // 4-4-2
    {1, 22, 24, 12, 14, 15, 16, 2, 9, 6, 8},  // 4-4-2
    {1, 22, 23, 24, 12, 14, 16, 2, 9, 6, 8},  // 4-3-3
    {1, 19, 20, 21, 11, 13, 15, 2, 9, 6, 8},  // 4-3-3
    {1, 22, 24, 11, 13, 15, 4, 6, 8, 10, 17}, // 3-5-2
    {1, 18, 25, 23, 11, 13, 4, 6, 8, 10, 17}, // 3-4-3
}};

// Formation 1..10 for a draw r of Random(100).
std::int32_t formacao_sorteada(std::int32_t r);

// What a place in the line-up asks for: position, side and role (-1 = any).
struct requisito_ {
    std::int32_t posicao = 0;
    std::int32_t lado = -1;
    std::int32_t funcao = -1;
};

// The squad the computer coach picks from, best first.
struct candidatos_ {
    std::vector<std::int32_t> jogadores;
    std::vector<bool> usado;
};

// The players of `clube` available for competition kind `tipo` today (not banned, not injured, juniors
// only in friendlies and national-team tournaments), each with his role recomputed, off the pitch, and
// his energy raised to 30..39 when it is below 20; sorted by score (strength and energy), then energy.
candidatos_ candidatos_escalacao(Mundo& m, std::int32_t clube, std::int32_t tipo);

// The first unused candidate who fits `req` on `slot` (0 for a bench place: no alternative positions),
// trying the required position and then the slot's alternatives, each in three passes that drop the side
// and then the role. The player found is marked used. -1 when nobody fits.
std::int32_t escolhe_para_slot(const Mundo& m, candidatos_& c, const requisito_& req, std::int32_t slot);

// Builds a fresh line-up for computer club `clube` for today's competition kind, makes it the club's
// line-up and computes its strength. Returns its index in m.escalacoes (-1 for a club index outside the
// array).
std::int32_t monta_escalacao(Mundo& m, std::int32_t clube);

// Style of play, marking and attack focus of a computer club, drawn in that order.
void sorteia_taticas(Mundo& m, std::int32_t clube);

// Clubs taking part in today's matches of the day's competition kind: both sides of every fixture of
// that kind dated today, in club order.
std::vector<std::int32_t> clubes_do_dia(const Mundo& m);

// The day's preparation: line-up and tactics of every computer club in `clubes` (club order as given),
// the daily clamps of every player with a club, then the suspensions served for the day's kind.
void prepara_dia(Mundo& m, const std::vector<std::int32_t>& clubes);
// The same for the clubs of clubes_do_dia.
void prepara_dia(Mundo& m);
