/*
 * Builds academy players and advances their development. cria_junior draws talent, position,
 * characteristic pair, nationality and strength for a new player. It then writes him into a fresh
 * or reused slot and prices him from that slot. Creation runs in a fixed order of draws on the
 * world's generator, so inserting or reordering a draw changes every later result.
 * desenvolve_junior works apart from creation: each call adds a fraction to `ind` and turns whole
 * points into `desenvolvimento`.
 */
#include "club/juniores.h"

#include "club/contratos.h"
#include "club/renovacao.h"
#include "world/indice.h"
#include "world/jogador.h"
#include "world/mundo.h"
#include "world/nomes.h"
#include "world/paises.h"

#include <algorithm>
#include <array>

namespace {

struct par_ {
    std::int32_t h1, h2;
};

// The characteristic pairs of each position.
const std::array<std::vector<par_>, num_posicoes>& pares_posicao() {
    // One row per position code, in position order, each listing the characteristic pairs drawn
    // uniformly by sorteia_habilidades.
    static const std::array<std::vector<par_>, num_posicoes> pares = {{
        {{0, 2}, {2, 3}, {3, 0}},
        {{6, 10}, {6, 13}, {10, 11}},
        {{7, 10}, {7, 12}, {7, 5}},
        {{7, 10}, {7, 11}, {4, 11}, {4, 9}},
        {{9, 5}, {13, 9}, {8, 9}},
    }};
    return pares;
}

// Talent grade for a draw r in 1..100 by the club's level.
std::int32_t talento_sorteado(std::int32_t nivel, std::int32_t r) {
    struct faixa_ {
        std::int32_t ate, talento;
    };
    // Each table is scanned in order and the first row whose `ate` is at least r gives the talent,
    // so a row covers the draws above the previous row's bound. For example, nivel 16 and r 50 use
    // `medio` and give 5; nivel 10 and r 83 fall past 82 in `baixo` and give 9.
    static constexpr faixa_ alto[] = {{30, 6},  {45, 5}, {68, 7}, {75, 8}, {79, 9},
                                      {82, 10}, {87, 4}, {93, 3}, {97, 2}, {100, 1}};
    static constexpr faixa_ medio[] = {{30, 6},  {50, 5}, {70, 7}, {75, 8}, {79, 9},
                                       {81, 10}, {87, 4}, {93, 3}, {97, 2}, {100, 1}};
    static constexpr faixa_ baixo[] = {{35, 6}, {55, 5}, {75, 7}, {82, 8}, {84, 9},
                                       {87, 4}, {93, 3}, {97, 2}, {100, 1}};
    // Every table ends at 100, so the fallback 1 is reached only for r above 100.
    const auto busca = [r](const auto& tabela) {
        for (const faixa_& f : tabela)
            if (r <= f.ate) return f.talento;
        return 1;
    };
    if (nivel >= 19) return busca(alto);
    if (nivel >= 15) return busca(medio);
    return busca(baixo);
}

// Nationality of a youngster: the club's country, now and then one of the countries its academies draw
// from (each draw independent; a later one overrides).
std::int32_t nacionalidade(Mundo& m, const time_& t) {
    // The club's country is the default. Each of the three independent 1-in-80 draws below may
    // replace it, and a later success overrides an earlier one. Each draw is taken only when its
    // club condition holds.
    std::int32_t pais = t.pais;
    if (t.pais == 29 && t.nivel > 17 && m.Random(80) == 0) {
        static constexpr std::int32_t vizinhos[] = {11, 42, 195};
        pais = vizinhos[m.Random(3)];
    }
    if ((t.pais == 3 || t.pais == 72 || t.pais == 85 || t.pais == 104 || t.pais == 154) &&
        m.Random(80) == 0) {
        static constexpr std::int32_t fortes[] = {3, 154, 85, 104, 72};
        pais = fortes[m.Random(5)];
    }
    if (continente_de(t.pais) == 0 && m.Random(80) == 0) {
        if (t.pais == 72) {
            static constexpr std::int32_t norte[] = {10, 169, 129};
            pais = norte[m.Random(3)];
        } else {
            static constexpr std::int32_t oeste[] = {50, 36, 141, 75};
            pais = oeste[m.Random(4)];
        }
    }
    return pais;
}

} // namespace

void sorteia_habilidades(Mundo& m, std::int32_t posicao, std::int32_t& h1, std::int32_t& h2) {
    // Out-of-range positions are clamped to the nearest row rather than rejected.
    const std::vector<par_>& pares =
        pares_posicao()[static_cast<std::size_t>(std::clamp(posicao, 0, num_posicoes - 1))];
    const par_ p = pares[static_cast<std::size_t>(m.Random(static_cast<std::int32_t>(pares.size())))];
    h1 = p.h1;
    h2 = p.h2;
}

std::string nome_gerado(Mundo& m) {
    // With an empty pool the name is numbered by the current size of the player array, which is
    // the index an appended record would receive.
    if (m.nomes_jogadores.empty()) return "Jogador " + std::to_string(m.jogadores.size());
    std::string nome = m.nomes_jogadores[static_cast<std::size_t>(
        m.Random(static_cast<std::int32_t>(m.nomes_jogadores.size())))];
    return nome;
}

std::int32_t cria_junior(Mundo& m, std::int32_t clube, std::int32_t posicao, std::int32_t registro,
                         const std::string& nome, std::int64_t preco_maximo) {
    if (!indice_valido(m.times, clube)) return -1;
    // Slot 0 is never overwritten, and a reuse index must already exist. The academy limit applies
    // only when appending.
    if (registro >= 0 && (registro == 0 || !indice_valido(m.jogadores, registro))) return -1;
    if (registro < 0 && m.times[static_cast<std::size_t>(clube)].njuniores >= max_juniores) return -1;
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    jogador_ j;
    j.junior = 1;
    j.time = clube;
    j.talento = talento_sorteado(t.nivel, 1 + m.Random(100));
    j.estrela = m.Random(100) == 0 ? 1 : 0;
    j.idade = 16 + m.Random(4);
    // With rp in 1..100 the split is 10, 20, 20, 30 and 20 values per position. The draw is taken
    // even when `posicao` forces the position, which keeps the sequence of draws the same.
    const std::int32_t rp = 1 + m.Random(100);
    j.posicao = rp <= 10   ? goleiro
                : rp <= 30 ? lateral
                : rp <= 50 ? zagueiro
                : rp <= 80 ? meio_campo
                           : atacante;
    if (posicao >= 0 && posicao < num_posicoes) j.posicao = posicao;
    sorteia_habilidades(m, j.posicao, j.habilidade1, j.habilidade2);
    j.pais = nacionalidade(m, t);
    // A youngster drawn from another country gets his talent redrawn to 7..10, overriding the
    // club-level table.
    if (j.pais != t.pais) j.talento = 7 + m.Random(4);
    j.desenvolvimento = desenvolvimento_junior(j.idade, j.talento, m.rng);
    j.cpe = cpe_junior(j.talento, m.rng);
    j.ind = 0;
    j.forca = 10 + j.talento + m.Random(12);
    j.nome.define(nome.empty() ? nome_gerado(m) : nome);
    j.lado = m.Random(2);
    j.titular = 0;
    j.funcao = calcula_funcao(j.posicao, j.habilidade1, j.habilidade2);
    j.energia = 100;
    j.moral = 3;
    j.lesionado_ate = 0;
    // Pricing needs the record at its final index, because valor_mercado and salario_justo take
    // the player index. So the record is stored first and priced afterwards.
    std::int32_t p = registro;
    if (p < 0) {
        p = static_cast<std::int32_t>(m.jogadores.size());
        m.jogadores.push_back(j);
    } else {
        m.jogadores[static_cast<std::size_t>(p)] = j;
    }
    jogador_& novo = m.jogadores[static_cast<std::size_t>(p)];
    novo.passe = std::int64_t{valor_mercado(m, p)} * escala_dinheiro;
    novo.salario = std::int64_t{salario_justo(m, p)} * escala_dinheiro;
    // `preco_maximo` is in whole units and is scaled before comparing. It only lowers the value,
    // never raises it.
    if (preco_maximo > 0 && preco_maximo * escala_dinheiro < novo.passe)
        novo.passe = preco_maximo * escala_dinheiro;
    novo.preco_venda = novo.passe;
    contrato_semanas(m, p, 4);
    // The academy count is raised on both paths, appending and overwriting.
    ++m.times[static_cast<std::size_t>(clube)].njuniores;
    return p;
}

void desenvolve_junior(Mundo& m, std::int32_t jogador) {
    // Slot 0 and invalid indices are ignored. Players who are not juniors, are over 20, or have no
    // valid club do not develop.
    if (jogador <= 0 || !indice_valido(m.jogadores, jogador)) return;
    jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    if (!j.junior || j.idade > 20 || !indice_valido(m.times, j.time)) return;
    const time_& t = m.times[static_cast<std::size_t>(j.time)];
    const bool estaduais = m.estado.jogar_estaduais != 0;
    const bool vinte = m.estado.modo_divisoes == 2;
    const bool forte = !t.humano && t.nivel >= 21;
    const bool medio = !t.humano && t.nivel >= 19 && t.nivel <= 20;
    double b;
    // The divisor b shrinks the age step. Strong (nivel 21+) and middle (19..20) computer clubs
    // have smaller divisors and so faster development, while human clubs always take the third
    // value. State championships and 20-club divisions both enlarge it.
    if (estaduais)
        b = forte ? (vinte ? 35 : 22) : medio ? (vinte ? 37 : 24) : (vinte ? 43 : 25);
    else
        b = forte ? (vinte ? 28 : 15) : medio ? (vinte ? 30 : 18) : (vinte ? 35 : 20);
    double g = 0;
    // Example: a human club with state championships on and no 20-club divisions has b = 25. At
    // age 17 that gives 20/25 = 0.8, and talent 7 adds 0.07, for 0.87 per day.
    if (j.idade <= 17)
        g = 20 / b;
    else if (j.idade <= 19)
        g = 15 / b;
    else if (j.idade == 20)
        g = 5 / b;
    // Ages below 16 get no age step, only the talent bonus.
    if (j.idade < 16) g = 0;
    if (j.talento <= 3)
        g += 0.01;
    else if (j.talento <= 6)
        g += 0.04;
    else if (j.talento <= 8)
        g += 0.07;
    else
        g += 0.1;
    if (g <= 0) g = 0.01;
    j.ind = static_cast<float>(j.ind + g);
    // At most one point is converted per call, and any remainder stays in `ind` for the next day.
    // At 100 the step keeps accumulating without being converted.
    if (j.ind >= 1 && j.desenvolvimento < 100) {
        ++j.desenvolvimento;
        j.ind -= 1;
    }
}
