// Who stands in an area of the pitch: the scorer of a goal, the player booked or hurt after a foul.
#include <array>

#include "match/em_campo.h"
#include "match/partida.h"

namespace {

// For each area 1..12 of a line-up's own numbering, the pitch slots tried left to right.
constexpr std::array<std::array<std::int32_t, 8>, num_zonas + 1> slots_area{{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {9, 17, 9, 17, 9, 17, 9, 17},
    {4, 7, 6, 8, 3, 5, 9, 2},
    {2, 10, 2, 10, 2, 10, 2, 10},
    {17, 16, 13, 25, 9, 17, 9, 17},
    {12, 15, 11, 13, 14, 16, 17, 10},
    {10, 14, 11, 2, 18, 10, 2, 18},
    {16, 25, 15, 21, 18, 14, 10, 18},
    {15, 14, 16, 19, 20, 21, 18, 25},
    {14, 15, 16, 19, 20, 21, 25, 18},
    {25, 21, 24, 20, 23, 18, 22, 19},
    {23, 20, 24, 22, 21, 19, 18, 25},
    {22, 19, 23, 20, 18, 24, 21, 25},
}};

bool area_valida(std::int32_t a) {
    return a >= 1 && a <= num_zonas;
}

// Slots `de`..`ate` (1..8, either direction) of the area's row: the first one with a player on it.
std::int32_t procura_na_linha(const Mundo& m, const escalacao_& e, std::int32_t area, std::int32_t de,
                              std::int32_t ate) {
    if (!area_valida(area)) return -1;
    const std::int32_t passo = de <= ate ? 1 : -1;
    for (std::int32_t i = de;; i += passo) {
        const std::int32_t p = jogador_no_slot(m, e, slots_area[area][i - 1]);
        if (p > 0) return p;
        if (i == ate) break;
    }
    return -1;
}

// Last resort: rows 12 down to 1, each from its first slot.
std::int32_t procura_em_todas(const Mundo& m, const escalacao_& e) {
    for (std::int32_t area = num_zonas; area >= 1; --area) {
        const std::int32_t p = procura_na_linha(m, e, area, 1, 8);
        if (p > 0) return p;
    }
    return -1;
}

std::int32_t area_do_gol(std::int32_t r) {
    if (r <= 18) return 11;
    if (r <= 37) return 12;
    if (r <= 54) return 10;
    if (r <= 65) return 8;
    if (r <= 72) return 9;
    if (r <= 79) return 7;
    if (r <= 84) return 5;
    if (r <= 88) return 4;
    if (r <= 90) return 6;
    if (r <= 94) return 2;
    if (r <= 98) return 3;
    return 1;
}

} // namespace

std::int32_t escolhe_autor_gol(Mundo& m, std::int32_t escalacao, bool contra) {
    const escalacao_* e = escalacao_em(m, escalacao);
    if (!e) return -1;
    std::int32_t area = area_do_gol(m.Random(100));
    if (contra) area = m.Random(100) < 91 ? 2 : 5;
    const std::int32_t q = m.Random(5) + 1;
    std::int32_t p = procura_na_linha(m, *e, area, q, 8);
    if (p > 0) return p;
    p = m.Random(2) == 1 ? procura_na_linha(m, *e, area, 1, 8) : procura_na_linha(m, *e, area, 8, 1);
    if (p > 0) return p;
    return procura_em_todas(m, *e);
}

std::int32_t escolhe_jogador_area(Mundo& m, std::int32_t escalacao, std::int32_t area) {
    const escalacao_* e = escalacao_em(m, escalacao);
    if (!e) return -1;
    if (area == -1) {
        const std::int32_t r = m.Random(100);
        if (r <= 35)
            area = 4 + m.Random(3);
        else if (r <= 56)
            area = 7 + m.Random(3);
        else if (r <= 70)
            area = 10 + m.Random(3);
        else
            area = 1 + m.Random(3);
    }
    const std::int32_t q = m.Random(5) + 1;
    std::int32_t p = procura_na_linha(m, *e, area, q, 8);
    if (p <= 0) p = procura_na_linha(m, *e, area, 1, 8);
    if (m.Random(100) == 1) {
        const std::int32_t goleiro = jogador_no_slot(m, *e, slot_goleiro);
        if (goleiro > 0) p = goleiro;
    }
    if (p <= 0) p = procura_em_todas(m, *e);
    return p;
}
