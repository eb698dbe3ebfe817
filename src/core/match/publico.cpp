#include "match/publico.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "season/partidas.h"
#include "season/tipos_competicao.h"
#include "world/arredonda.h"
#include "world/indice.h"
#include "world/mundo.h"

namespace {

constexpr std::size_t G = 0, A = 1, Cd = 2, Cm = 3;

std::int32_t limita32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// v += rnd(v × centesimos / 100), kept in the int32 range.
void acrescenta(std::int32_t& v, std::int64_t centesimos) {
    v = limita32(std::int64_t{v} + rnd_fracao(std::int64_t{v} * centesimos, 100));
}

// A percentage of the crowd rules in tenths, so that 0.5 × ct and the like stay whole numbers and every
// product with the seats rounds exactly.
constexpr std::int64_t pct(std::int32_t inteiro) {
    return 10 * std::int64_t{inteiro};
}

// One crowd being computed. `cap` is the effective capacity (possibly lowered by the division caps),
// `lugares` the seats, never lowered; a negative seat count (a damaged record) counts as none.
struct calculo {
    Mundo& m;
    const time_& casa;
    const time_& fora;
    publico_ cap{};
    publico_ lugares{};
    publico_ p{};
    // Reference prices of the price effect; none: no price effect.
    std::optional<std::array<std::int32_t, 4>> referencia;

    calculo(Mundo& mundo, const time_& c, const time_& f) : m(mundo), casa(c), fora(f) {
        for (std::size_t s = 0; s < 4; ++s)
            lugares[s] = cap[s] = std::max(casa.lugares[s], 0);
    }

    std::int32_t R(std::int32_t n) { return m.Random(n); }

    // P(R(espalhamento) + base): each sector, in order, with its own draw; `base` in tenths of a
    // percentage point.
    void enche(std::int32_t espalhamento, std::int64_t base) {
        for (std::size_t s = 0; s < 4; ++s) {
            const std::int64_t x = pct(R(espalhamento)) + base;
            p[s] = limita32(rnd_produto(x, cap[s], 1000));
        }
    }

    // A fraction of the fans' confidence as a base of `enche`: ct × decimos / 10.
    std::int64_t ct_vezes(std::int32_t decimos) const { return std::int64_t{casa.ct} * decimos; }

    // Leagues and state championships: the lower divisions never fill big stadiums.
    void tetos_divisao() {
        auto teto = [&](std::size_t s, std::int32_t acima, std::int32_t base, std::int32_t espalhamento) {
            if (cap[s] > acima) cap[s] = base + R(espalhamento);
        };
        switch (casa.divisao) {
        case 4:
            teto(G, 3000, 2000, 1000);
            teto(A, 15000, 13000, 2000);
            teto(Cd, 1000, 900, 100);
            teto(Cm, 150, 100, 50);
            break;
        case 3:
            teto(G, 15000, 13000, 2000);
            teto(A, 35000, 30000, 5000);
            teto(Cd, 4000, 3000, 1000);
            teto(Cm, 500, 300, 200);
            break;
        case 2:
            teto(A, 70000, 60000, 10000);
            break;
        default:
            break;
        }
    }

    void negativos() {
        if (p[G] < 0) p[G] = 50 + R(100);
        if (p[A] < 0) p[A] = 50 + R(200);
        if (p[Cd] < 0) p[Cd] = 50 + R(50);
        if (p[Cm] < 0) p[Cm] = 0;
    }

    // Each unit of price below the reference adds 12 % in that sector, each unit above takes 12 %.
    void efeito_preco() {
        if (!casa.humano || !referencia) return;
        for (std::size_t s = 0; s < 4; ++s) {
            const std::int64_t delta = std::int64_t{(*referencia)[s]} - casa.precos[s];
            if (delta == 0) continue;
            // Both factors are within 32 bits, so their product is exact in 64; the 12 % in 128.
            const std::int64_t variacao = rnd_produto(std::int64_t{p[s]} * delta, 12, 100);
            p[s] = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                std::clamp<std::int64_t>(variacao, -lugares_maximos, lugares_maximos) + p[s], 0, lugares[s]));
        }
    }

    void limita_cap() {
        for (std::size_t s = 0; s < 4; ++s)
            p[s] = std::min(p[s], cap[s]);
    }

    // A near-empty sector still has its regulars. The state-championship model fills an empty Cm with a
    // few of them as well.
    void pisos(bool camarote_sorteado) {
        if (p[G] < 50) p[G] = 50 + R(100);
        if (p[A] < 100) p[A] = 50 + R(200);
        if (p[Cd] < 10) p[Cd] = 50 + R(50);
        if (p[Cm] < 0) p[Cm] = camarote_sorteado ? R(20) : 0;
    }

    // The common tail of every model but the state championships'. The floors come before the cap so
    // that a small sector never shows more spectators than it has seats.
    void conclui() {
        negativos();
        efeito_preco();
        pisos(false);
        limita_cap();
    }

    std::int32_t ct() const { return casa.ct; }

    // Beyond this a change of the crowd is clamped to the seats anyway; the bound keeps the sum in range.
    static constexpr std::int64_t lugares_maximos = std::numeric_limits<std::int32_t>::max();
};

bool em(std::int32_t v, std::initializer_list<std::int32_t> valores) {
    return std::find(valores.begin(), valores.end(), v) != valores.end();
}

std::optional<std::array<std::int32_t, 4>> referencia_divisao(const Mundo& m, std::int32_t divisao,
                                                              std::int32_t minima) {
    if (divisao < minima || divisao > max_divisoes) return std::nullopt;
    return m.precos_sugeridos[static_cast<std::size_t>(divisao)];
}

// Model E: state championships and the Recopa.
void modelo_estadual(calculo& c) {
    const std::int32_t F = c.m.estado.modo_divisoes, dH = c.casa.divisao, dA = c.fora.divisao;
    c.referencia = referencia_divisao(c.m, dH, 0);
    c.tetos_divisao();
    c.enche(20, c.ct_vezes(5));
    if (F == 4 && em(dH, {0, 4}) && em(dA, {1, 2})) c.enche(30, pct(70));
    if (F == 2 && em(dH, {2, 3}) && dA == 1) c.enche(30, pct(70));
    if (F == 4 && em(dH, {1, 2}) && em(dA, {0, 4})) c.enche(30, c.ct_vezes(2));
    if (F == 2 && dH == 1 && em(dA, {2, 3})) c.enche(30, c.ct_vezes(2));
    if (F == 4 && em(dH, {1, 2}) && em(dA, {1, 2})) c.enche(30, pct(70));
    if (F == 2 && dH == 1 && dA == 1) c.enche(30, pct(70));
    if (c.m.estado.fase_estadual > 5) c.enche(30, pct(70));
    c.pisos(true);
    c.efeito_preco();
    c.limita_cap();
    c.negativos();
}

// Model L: the league.
void modelo_liga(calculo& c) {
    c.referencia = referencia_divisao(c.m, c.casa.divisao, 0);
    c.tetos_divisao();
    if (c.m.estado.rodada_liga == 1 && c.m.estado.turno_liga == 1)
        c.enche(30, pct(50));
    else
        c.enche(20, c.ct_vezes(8));
    if (c.casa.nivel < c.fora.nivel) {
        acrescenta(c.p[G], 15);
        acrescenta(c.p[A], 15);
    }
    if (c.casa.pais == pais_brasil && c.fora.pais == pais_brasil && c.casa.estado == c.fora.estado) {
        acrescenta(c.p[G], 25);
        acrescenta(c.p[A], 35);
        acrescenta(c.p[Cd], 10);
    }
    c.conclui();
}

// Model C: the national cup, fuller as the phases go by.
void modelo_copa(calculo& c) {
    struct parametros {
        std::int32_t u, f, t, r;
    };
    constexpr parametros por_fase[6] = {{65, 40, 55, 25}, {65, 40, 55, 25},  {90, 70, 85, 10},
                                        {95, 80, 90, 5},  {100, 90, 100, 1}, {100, 95, 100, 1}};
    const std::int32_t fase = c.m.estado.fase_copa;
    const parametros q = fase >= 0 && fase <= 5 ? por_fase[fase] : parametros{0, 0, 0, 0};
    const std::int32_t F = c.m.estado.modo_divisoes, dH = c.casa.divisao, dA = c.fora.divisao;
    c.referencia = referencia_divisao(c.m, dH, 0);
    if (F == 4 && em(dH, {3, 4, 5}) && em(dA, {1, 2})) c.enche(q.r, pct(q.u));
    if (F == 2 && em(dH, {2, 3, 5}) && dA == 1) c.enche(q.r, pct(q.u));
    if (F == 4 && em(dH, {1, 2}) && em(dA, {4, 5})) c.enche(15, pct(q.f));
    if (F == 2 && dH == 1 && em(dA, {2, 3})) c.enche(15, pct(q.f));
    if (F == 4 && em(dH, {1, 2}) && em(dA, {1, 2})) c.enche(q.r, pct(q.t));
    if (F == 2 && dH == 1 && dA == 1) c.enche(q.r, pct(q.t));
    if (c.p[G] == 0 && c.p[A] == 0) c.enche(30, c.ct_vezes(5));
    c.conclui();
}

// Model F: friendlies; a visit from abroad or from a much stronger club draws a crowd.
void modelo_amistoso(calculo& c) {
    const bool mesmo_pais = c.casa.pais == c.fora.pais;
    const std::int32_t nH = c.casa.nivel, nA = c.fora.nivel;
    auto enche = [&](std::int32_t e1, std::int64_t b1, std::int32_t e2, std::int64_t b2) {
        if (mesmo_pais)
            c.enche(e1, b1);
        else
            c.enche(e2, b2);
    };
    c.referencia = referencia_divisao(c.m, c.casa.divisao, 0);
    enche(20, c.ct_vezes(2), 20, pct(30));
    if (nH > nA + 3) enche(10, pct(10), 20, pct(10));
    if (c.casa.divisao == 1 && c.fora.divisao > 1) enche(10, pct(5), 15, pct(5));
    if (nH <= 12 && nA > 16) enche(20, pct(50), 35, pct(70));
    if ((nH == 13 || nH == 14) && nA > 16) enche(20, pct(40), 35, pct(65));
    if (nH > 14 && nA > 16) enche(10, pct(20), 40, pct(60));
    c.conclui();
}

// Column of the continental base tables by the phase counter; -1 outside the tables.
std::int32_t coluna_fase(std::int32_t fase) {
    if (fase < 0) return -1;
    if (fase <= 3) return 0;
    return std::min(fase, 7) - 3;
}

// Row of the continental base tables by the fans' confidence.
std::size_t linha_ct(std::int32_t ct) {
    return ct >= 81 ? 0 : ct >= 51 ? 1 : 2;
}

// Model T1: tier-1 continental cups.
void modelo_continental1(calculo& c, std::int32_t slot) {
    constexpr std::int32_t bases[3][5] = {{45, 60, 70, 80, 85}, {40, 60, 70, 80, 85}, {30, 50, 60, 70, 80}};
    const std::int32_t coluna = coluna_fase(c.m.estado.fase_continental1);
    std::int32_t b = coluna < 0 ? 0 : bases[linha_ct(c.ct())][coluna];
    if (slot == 1) b -= 5;
    c.referencia = precos_continentais;
    c.enche(15, pct(b));
    c.conclui();
}

// Model T2: tier-2 continental cups; same-country ties draw fewer people.
void modelo_continental2(calculo& c, std::int32_t slot) {
    constexpr std::int32_t mesmo[3][5] = {{25, 30, 40, 60, 65}, {20, 25, 35, 55, 65}, {15, 20, 30, 45, 60}};
    constexpr std::int32_t outro[3][5] = {{35, 40, 45, 60, 75}, {30, 30, 40, 55, 65}, {25, 30, 40, 50, 60}};
    const std::int32_t coluna = coluna_fase(c.m.estado.fase_continental2);
    const std::size_t linha = linha_ct(c.ct());
    std::int32_t bs = coluna < 0 ? 0 : mesmo[linha][coluna];
    std::int32_t bo = coluna < 0 ? 0 : outro[linha][coluna];
    if (slot == 2) {
        bs += 5;
        bo += 10;
    }
    c.referencia = referencia_divisao(c.m, c.casa.divisao, 1);
    c.enche(15, pct(c.casa.pais == c.fora.pais ? bs : bo));
    c.conclui();
}

} // namespace

publico_ calcula_publico(Mundo& m, std::int32_t tipo, std::int32_t mandante, std::int32_t visitante,
                         std::int32_t slot) {
    if (!indice_valido(m.times, mandante) || !indice_valido(m.times, visitante)) return {};
    calculo c(m, m.times[static_cast<std::size_t>(mandante)], m.times[static_cast<std::size_t>(visitante)]);
    switch (tipo) {
    case tipo_amistoso:
        modelo_amistoso(c);
        break;
    case tipo_liga:
        modelo_liga(c);
        break;
    case tipo_copa:
        modelo_copa(c);
        break;
    case tipo_estadual:
    case tipo_recopa:
        modelo_estadual(c);
        break;
    case tipo_continental1:
        modelo_continental1(c, slot);
        break;
    case tipo_continental2:
        modelo_continental2(c, slot);
        break;
    default:
        return {};
    }
    return c.p;
}

std::int32_t publico_total(const publico_& p) {
    std::int64_t total = 0;
    for (std::int32_t s : p)
        total += s;
    return limita32(total);
}

std::int32_t renda_publico(const Mundo& m, std::int32_t mandante, const publico_& p) {
    if (!indice_valido(m.times, mandante)) return 0;
    const time_& t = m.times[static_cast<std::size_t>(mandante)];
    std::int64_t renda = 0;
    for (std::size_t s = 0; s < 4; ++s)
        renda += std::int64_t{p[s]} * t.precos[s];
    return limita32(renda);
}

bilheteria_ bilheteria_partida(Mundo& m, const partida_& p) {
    bilheteria_ b;
    const bool continental = p.tipo == tipo_continental1 || p.tipo == tipo_continental2;
    b.setores = calcula_publico(m, p.tipo, p.mandante, p.visitante, continental ? p.competicao : 0);
    b.total = publico_total(b.setores);
    b.renda = renda_publico(m, p.mandante, b.setores);
    return b;
}
