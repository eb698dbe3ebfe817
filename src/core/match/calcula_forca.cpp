/*
 * Turns a lineup's starting eleven into per-zone attack and defense strengths, their totals and a
 * goalkeeper strength, written into the escalacao_. Each valid starter adds his position-adjusted,
 * energy-scaled strength to the zones of his slot; a goalkeeper out of position and crowded or
 * thin slot ranges then scale the zones down, each step rounding in 64 bits and clamping only on
 * store. The inputs read and the outputs written are kept in forca_calculada, and nada_mudou
 * checks them against the live lineup so an unchanged one is not recomputed.
 */
#include "match/calcula_forca.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "match/escalacao.h"
#include "world/arredonda.h"
#include "world/indice.h"
#include "world/mundo.h"

namespace {

// rnd(v × num / den), ties to even.
std::int64_t fracao(std::int64_t v, std::int64_t num, std::int64_t den) {
    // The product is formed in 64 bits before rounding, so forca times energia cannot overflow.
    return rnd_fracao(v * num, den);
}

std::int32_t para_int32(std::int64_t v) {
    // Clamps instead of wrapping, so an out-of-range sum stores as the nearest int32 limit.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

using zonas_ = std::array<std::int64_t, num_zonas + 1>;

void multiplica(zonas_& v, std::int32_t de, std::int32_t ate, std::int64_t num, std::int64_t den) {
    for (std::int32_t z = de; z <= ate; ++z)
        v[z] = fracao(v[z], num, den);
}

using entradas_ = decltype(forca_calculada_::entradas);
using saidas_ = decltype(forca_calculada_::saidas);

// Everything the computation below reads, besides the constant slot tables.
entradas_ le_entradas(const Mundo& m, const escalacao_& e, bool humano) {
    entradas_ v{};
    std::size_t i = 0;
    // titulares and posicao_campo are indexed from 1; each starter takes forca_calculada_::campos
    // entries: player, slot, a 1 for a valid player, then team, escalado, posicao, forca, energia.
    for (std::int32_t j = 1; j <= num_titulares; ++j) {
        const std::int32_t p = e.titulares[j];
        v[i++] = p;
        v[i++] = e.posicao_campo[j];
        if (p > 0 && indice_valido(m.jogadores, p)) {
            const jogador_& jog = m.jogadores[p];
            v[i++] = 1;
            v[i++] = jog.time;
            v[i++] = jog.escalado;
            v[i++] = jog.posicao;
            v[i++] = jog.forca;
            v[i++] = jog.energia;
        } else {
            // An absent or invalid player leaves those entries at zero, and that zero flag is what
            // nada_mudou checks for him.
            i += forca_calculada_::campos - 2;
        }
    }
    v[v.size() - 1] = humano ? 1 : 0;
    return v;
}

// Everything it writes.
saidas_ le_saidas(const escalacao_& e) {
    saidas_ v{};
    std::size_t i = 0;
    for (const std::int32_t x : e.ataque)
        v[i++] = x;
    for (const std::int32_t x : e.defesa)
        v[i++] = x;
    v[i++] = e.forca_goleiro;
    v[i++] = e.total_ataque;
    v[i++] = e.total_defesa;
    v[i++] = e.formacao_irregular;
    return v;
}

// le_entradas(m, e, humano) == v and le_saidas(e) == s, without building either: every step of every
// match asks, so the differences are gathered without branches and without a library compare.
bool nada_mudou(const Mundo& m, const escalacao_& e, bool humano, const entradas_& v, const saidas_& s) {
    // XOR is zero only for equal values, so the OR of all of them is zero only when every compared
    // value matches.
    const auto bits = [](std::int32_t a, std::int32_t b) { return static_cast<std::uint32_t>(a ^ b); };
    std::uint32_t diferenca = bits(v.back(), humano ? 1 : 0);
    const std::int32_t* c = v.data();
    for (std::int32_t j = 1; j <= num_titulares; ++j, c += forca_calculada_::campos) {
        const std::int32_t p = e.titulares[j];
        diferenca |= bits(c[0], p) | bits(c[1], e.posicao_campo[j]);
        if (p > 0 && indice_valido(m.jogadores, p)) {
            const jogador_& jog = m.jogadores[p];
            diferenca |= bits(c[2], 1) | bits(c[3], jog.time) | bits(c[4], jog.escalado) |
                         bits(c[5], jog.posicao) | bits(c[6], jog.forca) | bits(c[7], jog.energia);
        } else {
            diferenca |= static_cast<std::uint32_t>(c[2]); // recorded as a player
        }
    }
    for (std::size_t z = 0; z < e.ataque.size(); ++z)
        diferenca |= bits(s[z], e.ataque[z]) | bits(s[e.ataque.size() + z], e.defesa[z]);
    const std::size_t k = 2 * e.ataque.size();
    diferenca |= bits(s[k], e.forca_goleiro) | bits(s[k + 1], e.total_ataque) |
                 bits(s[k + 2], e.total_defesa) | bits(s[k + 3], e.formacao_irregular);
    return diferenca == 0;
}

} // namespace

void calcula_forca(Mundo& m, std::int32_t indice) {
    if (!indice_valido(m.escalacoes, indice)) return;
    escalacao_& e = m.escalacoes[indice];

    auto jogador_valido = [&](std::int32_t p) { return p > 0 && indice_valido(m.jogadores, p); };

    std::int32_t clube = -1;
    // The club comes from the highest-numbered valid starter that has a team; with none the lineup
    // and its cache are left as they were.
    for (std::int32_t j = num_titulares; j >= 1 && clube < 0; --j) {
        const std::int32_t p = e.titulares[j];
        if (jogador_valido(p) && m.jogadores[p].time >= 0) clube = m.jogadores[p].time;
    }
    if (clube < 0) return;
    const bool humano = indice_valido(m.times, clube) && m.times[clube].humano != 0;

    // The same inputs give the same strengths; formacao_irregular, once set, stays set.
    forca_calculada_& cache = e.forca_calculada;
    if (cache.valida && nada_mudou(m, e, humano, cache.entradas, cache.saidas)) return;

    zonas_ A{};
    zonas_ D{};
    std::int64_t G = 0;
    std::uint32_t ocupado = 0; // bit s: slot s counted a zone for a player on the pitch

    for (std::int32_t j = 1; j <= num_titulares; ++j) {
        const std::int32_t p = e.titulares[j];
        const std::int32_t s = e.posicao_campo[j];
        // A starter with an invalid player or slot adds to neither the zones nor the goalkeeper.
        if (!jogador_valido(p) || !slot_valido(s)) continue;
        const jogador_& jog = m.jogadores[p];
        if (jog.escalado != 0) {
            // Side and role are not compared: only the position decides the 70 %.
            const std::int64_t efetiva =
                jog.posicao == slot_posicao[s].posicao ? jog.forca : fracao(jog.forca, 7, 10);
            // Forca 80 out of position with energia 90: efetiva = 56, then c = rnd(50.4) = 50.
            const std::int64_t c = fracao(efetiva, jog.energia, 100);
            for (const std::int32_t z : slot_zonas[s]) {
                if (z <= 0) continue;
                A[z] += c;
                D[z] += c;
                // A slot counts as occupied only if it has a positive zone and its player has
                // escalado set.
                ocupado |= 1u << s;
            }
        }
        if (s == slot_goleiro) {
            // A goalkeeper sent off keeps counting until somebody else takes his entry.
            G += fracao(jog.forca, jog.energia, 100);
            // This sets formacao_irregular for any team, while the later penalties set it only for
            // a human one; forca 70 at full energy leaves G = 7.
            if (jog.posicao != goleiro) {
                G = fracao(G, 1, 10);
                D[2] = fracao(D[2], 5, 100);
                multiplica(D, 3, num_zonas, 2, 10);
                e.formacao_irregular = 1;
            }
        }
    }

    const auto ocupados = [&](std::int32_t de, std::int32_t ate) {
        // Bits de..ate inclusive: for (3, 8), (2 << 8) - 1 = 0x1FF and clearing 0x7 leaves 0x1F8,
        // six slots.
        const std::uint32_t faixa = ((2u << ate) - 1) & ~((1u << de) - 1);
        return std::popcount(ocupado & faixa);
    };
    const std::int32_t zagueiros = ocupados(3, 8);
    const std::int32_t defensores = ocupados(2, 9);
    const auto irregular = [&] {
        if (humano) e.formacao_irregular = 1;
    };

    // Human teams only; since slots 3..8 lie inside 2..9, zero zagueiros means at most 2
    // defensores, so such a team also takes the cut below.
    if (humano && (zagueiros == 1 || defensores <= 2)) {
        multiplica(A, 1, num_zonas, 7, 10);
        multiplica(D, 1, num_zonas, 3, 10);
        D[2] = fracao(D[2], 2, 10);
        G = fracao(G, 2, 10);
        irregular();
    }
    // Applies to every team; penalties compound, each rounding the value the previous one left.
    if (zagueiros == 0) {
        G = fracao(G, 1, 10);
        multiplica(D, 1, num_zonas, 1, 10);
        multiplica(A, 1, num_zonas, 1, 10);
        irregular();
    }
    if (zagueiros > 3) {
        G = fracao(G, 9, 10);
        multiplica(D, 1, 3, 7, 10);
        multiplica(A, 1, num_zonas, 7, 10);
        irregular();
    }
    if (ocupados(11, 16) > 4) {
        D[5] = fracao(D[5], 5, 10);
        D[8] = fracao(D[8], 5, 10);
        irregular();
    }
    if (ocupados(18, 25) > 3) {
        multiplica(A, 10, 12, 3, 10);
        multiplica(A, 1, 9, 7, 10);
        multiplica(D, 1, num_zonas, 4, 10);
        irregular();
    }
    // Slots 10..17 contain 11..16, so one crowded line can meet both cuts.
    if (ocupados(10, 17) > 5) {
        multiplica(D, 4, 9, 5, 10);
        irregular();
    }

    std::int64_t total_a = 0;
    std::int64_t total_d = 0;
    // Totals are summed from the unclamped 64-bit zones and clamped once.
    for (std::int32_t z = 1; z <= num_zonas; ++z) {
        e.ataque[z] = para_int32(A[z]);
        e.defesa[z] = para_int32(D[z]);
        total_a += A[z];
        total_d += D[z];
    }
    e.total_ataque = para_int32(total_a);
    e.total_defesa = para_int32(total_d);
    e.forca_goleiro = para_int32(G);

    // Written after the outputs, so saidas holds the formacao_irregular just set and an unchanged
    // next call returns early.
    cache.entradas = le_entradas(m, e, humano);
    cache.saidas = le_saidas(e);
    cache.valida = true;
}
