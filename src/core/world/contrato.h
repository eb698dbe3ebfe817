#pragma once
// Setting a player's contract end.
#include <cstdint>

struct jogador_;
struct Mundo;

// The contract ends 7 × `semanas` days after `data_atual`, the date of the current calendar slot, and the
// contract-expiry notice starts over.
void define_contrato(jogador_& jogador, double data_atual, int32_t semanas);

// The same for the player at index `jogador`, from the date of the world's current calendar slot
// (`dia_atual`). An index outside the array changes nothing.
void define_contrato(Mundo& mundo, int32_t jogador, int32_t semanas);
