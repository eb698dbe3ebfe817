#pragma once
// Whose turn it is at the main screen: the human coaches whose clubs play today's competition kind,
// in the order of `clubes_humanos`, one after the other.
#include <cstdint>
#include <vector>

struct Mundo;

// Human club `clube` takes part in today's kind (`tipo_dia`): a friendly booked today (kind 0); the
// league always (kind 1); the national cup while the club is still in it, in the preliminary and first
// phases only when its country's cup plays that phase today (kind 2). The kinds whose competitions the
// game does not build yet answer false.
bool clube_joga_hoje(const Mundo& m, std::int32_t clube);

// 1-based positions in `clubes_humanos` (the first `num_humanos` slots) of the coaches who see the
// main screen today, in turn order. Empty slots (-1) and club indices outside the array are skipped.
std::vector<std::int32_t> vezes_do_dia(const Mundo& m);

// The next turn after position `vez` (0 = before the first): the 1-based position of the next coach
// whose club plays today, or 0 when none is left. A position found becomes the current one: its club
// is `clube_atual` and its coach `tecnico_atual`.
std::int32_t proxima_vez(Mundo& m, std::int32_t vez);
