#pragma once
// A club's line-up for the day and the pitch model its strength is measured on: 25 pitch slots, each
// covering up to three of 12 zones.
//
// All arrays of this file are indexed as the game numbers them: starters 1..11, bench places 1..7,
// pitch slots 1..25 and zones 1..12. Entry 0 is never used (left 0), so rules can be written with the
// game's own numbers and the mirror of a zone stays 13 - z.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr std::int32_t num_titulares = 11;
inline constexpr std::int32_t entrada_goleiro = 11; // the starters' entry that holds the goalkeeper
inline constexpr std::int32_t num_reservas = 7;
inline constexpr std::int32_t num_slots = 25;
inline constexpr std::int32_t num_zonas = 12;
inline constexpr std::int32_t slot_goleiro = 1;

// Zone z of one side is zone 13 - z of the other (the same expression converts back).
constexpr std::int32_t zona_espelho(std::int32_t z) {
    return num_zonas + 1 - z;
}

// What calcula_forca read and wrote the last time it computed a line-up. A match step asks for the
// strengths of both sides every time, yet they change only when a player's energy drops (every 15
// steps) or the line-up changes; when every input and every output is still as recorded, computing
// again would write the same values, so the work is skipped.
struct forca_calculada_ {
    // Per starter: player, slot, whether the player exists, and the fields of his record it reads.
    static constexpr std::size_t campos = 8;
    std::array<std::int32_t, (num_titulares + 1) * campos + 1> entradas{}; // + the club's human flag
    std::array<std::int32_t, 2 * (num_zonas + 1) + 4> saidas{};
    bool valida = false;
};

// The line-up and strength record of a club for the day (in memory only; rebuilt every match day).
struct escalacao_ {
    // Player indices of the starters; entry 11 is the goalkeeper. 0 or less = empty.
    std::array<std::int32_t, num_titulares + 1> titulares{};
    std::array<std::int32_t, 5> reservado{};
    // Player indices of the bench; -1 once the player has come on, 0 = empty place.
    std::array<std::int32_t, num_reservas + 1> reservas{};
    // Pitch slot 1..25 of each starter, parallel to `titulares` (entry 11 normally slot 1).
    std::array<std::int32_t, num_titulares + 1> posicao_campo{};
    // Strength per zone in the side's own numbering.
    std::array<std::int32_t, num_zonas + 1> ataque{};
    std::array<std::int32_t, num_zonas + 1> defesa{};
    std::int32_t forca_goleiro = 0;
    std::int32_t total_ataque = 0; // sum of ataque[1..12]
    std::int32_t total_defesa = 0; // sum of defesa[1..12]
    // Set when a human club's line-up breaks a shape rule, or anybody's outfield player stands in goal;
    // never cleared during the day.
    std::uint8_t formacao_irregular = 0;
    forca_calculada_ forca_calculada; // not part of the game: a cache of calcula_forca
};

// What a pitch slot asks for: position 0..4, side (0 right, 1 left, -1 centre) and tactical role
// (-1 = any).
struct slot_campo_ {
    std::int32_t posicao;
    std::int32_t lado;
    std::int32_t funcao;
};

// Slot 0 asks for position -1, which no player has.
inline constexpr std::array<slot_campo_, num_slots + 1> slot_posicao{{
    {-1, -1, -1}, //
    {0, -1, -1},  // 1 goleiro
    {1, 1, -1},   // 2 lateral esquerdo
    {2, 1, -1},   // 3..8 zagueiros
    {2, -1, -1},  //
    {2, 0, -1},   //
    {2, 1, -1},   //
    {2, -1, -1},  //
    {2, 0, -1},   //
    {1, 0, -1},   // 9 lateral direito
    {1, 1, 1},    // 10 ala esquerdo
    {3, 1, 0},    // 11..13 meio-campo defensivo
    {3, -1, 0},   //
    {3, 0, 0},    //
    {3, 1, 1},    // 14..16 meio-campo ofensivo
    {3, -1, 1},   //
    {3, 0, 1},    //
    {1, 0, 0},    // 17 ala direito
    {4, 1, 2},    // 18..25 ataque
    {4, 1, -1},   //
    {4, -1, -1},  //
    {4, 0, -1},   //
    {4, 1, -1},   //
    {4, -1, -1},  //
    {4, 0, -1},   //
    {4, 0, 2},    //
}};

// Zones covered by each slot, 0 = none. No slot covers more than two.
inline constexpr std::array<std::array<std::int32_t, 3>, num_slots + 1> slot_zonas{{
    {0, 0, 0},   //
    {0, 0, 0},   // 1: the goalkeeper covers no zone
    {3, 6, 0},   // 2
    {2, 3, 0},   // 3
    {2, 0, 0},   // 4
    {2, 1, 0},   // 5
    {2, 3, 0},   // 6
    {2, 0, 0},   // 7
    {2, 1, 0},   // 8
    {1, 4, 0},   // 9
    {6, 9, 0},   // 10
    {5, 6, 0},   // 11
    {5, 0, 0},   // 12
    {5, 4, 0},   // 13
    {8, 9, 0},   // 14
    {8, 0, 0},   // 15
    {8, 7, 0},   // 16
    {4, 7, 0},   // 17
    {12, 0, 0},  // 18
    {11, 12, 0}, // 19
    {11, 0, 0},  // 20
    {11, 10, 0}, // 21
    {11, 12, 0}, // 22
    {11, 0, 0},  // 23
    {11, 10, 0}, // 24
    {10, 0, 0},  // 25
}};

constexpr bool slot_valido(std::int32_t s) {
    return s >= 1 && s <= num_slots;
}

// Slot groups: defenders 2..9, centre backs 3..8, the midfield block 10..17 (wing-backs included),
// central midfield 11..16, attackers 18..25.
constexpr bool slot_defensor(std::int32_t s) {
    return s >= 2 && s <= 9;
}
constexpr bool slot_zagueiro_central(std::int32_t s) {
    return s >= 3 && s <= 8;
}
constexpr bool slot_meio(std::int32_t s) {
    return s >= 10 && s <= 17;
}
constexpr bool slot_meio_central(std::int32_t s) {
    return s >= 11 && s <= 16;
}
constexpr bool slot_ataque(std::int32_t s) {
    return s >= 18 && s <= 25;
}

// The formation label of the screens: starters 1..10 counted on slots 1..9, 10..17 and 18..25, joined
// with "-" ("4-4-2"). The goalkeeper's entry 11 is not counted.
std::string rotulo_formacao(const escalacao_& e);
