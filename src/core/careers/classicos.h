#pragma once
// The classic rivalries: pairs of club ids (the id each club file carries) whose meetings count more
// for the board and the fans than any other match.
#include <cstdint>

struct Mundo;

// Clubs `a` and `b` make a classic: their ids form one of the pairs, in either order. False for an
// index outside the club array.
bool e_classico(const Mundo& m, std::int32_t a, std::int32_t b);

// After a match of kind `tipo` (above 0) between `casa` and `fora` that was not drawn: a human winner of
// a classic gets the congratulations of the board or of the fans (equal chance) naming the beaten rival.
void mensagem_classico(Mundo& m, std::int32_t casa, std::int32_t fora, std::int32_t gols_casa,
                       std::int32_t gols_fora);
