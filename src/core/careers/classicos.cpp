/*
 * Tests whether two clubs form a classic by looking up their stored ids, not their array
 * positions, in a fixed table of unordered pairs. It also sends a human winner of a classic a
 * congratulation message.
 */
#include "careers/classicos.h"

#include "careers/emails.h"
#include "match/em_campo.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::int32_t, std::int32_t>, 19> classicos = {{
    {46, 44}, {87, 66}, {69, 58}, {68, 58}, {69, 68}, {56, 55}, {47, 50}, {59, 61}, {64, 70}, {116, 74},
    {54, 49}, {54, 65}, {54, 51}, {49, 65}, {49, 51}, {65, 51}, {48, 45}, {48, 52}, {52, 45},
}};

} // namespace

bool e_classico(const Mundo& m, std::int32_t a, std::int32_t b) {
    // A club paired with itself is never a classic.
    if (!indice_valido(m.times, a) || !indice_valido(m.times, b) || a == b) return false;
    const std::int32_t x = m.times[static_cast<std::size_t>(a)].id;
    const std::int32_t y = m.times[static_cast<std::size_t>(b)].id;
    for (const auto& [p, q] : classicos)
        if ((x == p && y == q) || (x == q && y == p)) return true;
    return false;
}

void mensagem_classico(Mundo& m, std::int32_t casa, std::int32_t fora, std::int32_t gols_casa,
                       std::int32_t gols_fora) {
    if (gols_casa == gols_fora || !e_classico(m, casa, fora)) return;
    const std::int32_t vencedor = gols_casa > gols_fora ? casa : fora;
    const std::int32_t vencido = gols_casa > gols_fora ? fora : casa;
    if (!clube_humano(m, vencedor)) return;
    // The variant is drawn as 1 + m.Random(2), and the beaten club is passed with the message.
    envia_email(m, vencedor, email_classico, 1 + m.Random(2), 0, 0, vencido);
}
