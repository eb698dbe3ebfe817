#pragma once
// Building player records from the squad slots of a club file.
#include <cstdint>
#include <string_view>

#include "world/aleatorio.h"
#include "world/tipos.h"

// Slots 1..25 of a club file are professionals, 26..40 academy players.
inline constexpr std::int32_t primeiro_slot_junior = 26;
inline constexpr std::int32_t ultimo_slot_clube = 40;

// The values of one occupied club-file slot, as read from the file.
struct slot_clube_ {
    std::string_view nome; // code page 1252, any length (the file allows 35)
    std::uint8_t estrela = 0;
    std::uint8_t pais = 0;
    std::uint8_t idade = 0;
    std::uint8_t posicao = 0;
    std::uint8_t titular = 0;
    std::uint8_t habilidade1 = 0;
    std::uint8_t habilidade2 = 0;
    std::uint8_t lado = 0;
    std::uint8_t talento = 0;
};

// The player loaded from slot `numero_slot` (1..40) of club `time`. Draws, in order: a characteristic
// for each outfield characteristic 0 (first, then second), then for a junior the CPE and the
// development draws.
jogador_ carrega_jogador_slot(const slot_clube_& slot, std::int32_t numero_slot, std::int32_t time,
                              aleatorio& rng);

// The academy rules used when a junior is loaded.
std::int32_t talento_junior(std::int32_t talento, bool estrela);
std::int32_t cpe_junior(std::int32_t talento, aleatorio& rng);
std::int32_t desenvolvimento_junior(std::int32_t idade, std::int32_t talento, aleatorio& rng);
