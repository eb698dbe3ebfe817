#pragma once
// Turning the squad block of a club file into player records of the world.
#include <cstdint>

#include "database/arquivo_clube.h"
#include "world/jogador.h"

struct Mundo;

// The columns of slot 1..40 as the player loader takes them (the name points into `elenco`). A slot
// outside 1..40 gives an empty slot.
slot_clube_ slot_do_elenco(const elenco_clube_& elenco, int slot);

// Appends one player per occupied slot 1..40, in slot order, loaded by the club-slot rule with club
// `clube`, drawing from the world's generator. Returns the number of players appended.
int carrega_elenco(Mundo& m, const elenco_clube_& elenco, std::int32_t clube);
