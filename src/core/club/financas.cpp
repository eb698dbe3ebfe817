/*
 * Keeps each club's season ledger in `m.financas`, parallel to `m.times` and grown to match it on
 * demand. Every booking moves the club's cash, which is stored times `escala_dinheiro`, and one
 * ledger line, which is in whole units and saturates at the int32 limits. The weekly charges,
 * match gates, prizes and season money all go through these helpers. `marca_caixa_inicial`
 * recovers the cash at season start as the current cash minus the season's balance, so the
 * statement's balance always equals the season's change of cash.
 */
#include "club/financas.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "season/temporada_nova.h"
#include "season/tipos_competicao.h"
#include "world/arredonda.h"
#include "world/data.h"
#include "world/indice.h"
#include "world/mundo.h"

namespace {

// Ledger lines are int32: a season's sums saturate instead of wrapping around.
void soma(std::int32_t& linha, std::int64_t valor) {
    // Example: a line at 2 147 000 000 plus 1 000 000 stays at INT32_MAX.
    const std::int64_t total = std::int64_t{linha} + valor;
    linha = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void move_caixa(time_& t, std::int64_t valor) {
    t.caixa += valor * escala_dinheiro;
}

} // namespace

// Cash always moves by `valor`. An entry line moves with it, while an exit line moves the other
// way: `lanca(m, c, &financas_::compra_jogadores, -1000)` lowers the cash by 1000 and raises
// `compra_jogadores` by 1000.
void lanca(Mundo& m, std::int32_t clube, std::int32_t financas_::*linha, std::int64_t valor) {
    financas_* f = financas_do_clube(m, clube);
    if (!f || !linha) return;
    move_caixa(m.times[static_cast<std::size_t>(clube)], valor);
    const bool entrada = linha == &financas_::ingressos || linha == &financas_::venda_jogadores ||
                         linha == &financas_::premios || linha == &financas_::emprestimo ||
                         linha == &financas_::patrocinio;
    soma(f->*linha, entrada ? valor : -valor);
}

std::int32_t juros_semanais(std::int32_t saldo_emprestimo) {
    if (saldo_emprestimo <= 0) return 0;
    // Example: 500 000 gives 15 000. A zero or negative balance pays nothing.
    return static_cast<std::int32_t>(rnd_fracao(std::int64_t{saldo_emprestimo} * 3, 100));
}

financas_* financas_do_clube(Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube)) return nullptr;
    // New ledgers start at their defaults, and the resize can invalidate pointers returned by
    // earlier calls.
    if (m.financas.size() < m.times.size()) m.financas.resize(m.times.size());
    return &m.financas[static_cast<std::size_t>(clube)];
}

std::int32_t folha_salarial(const Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube)) return 0;
    std::int64_t folha = 0;
    // Player 0 is the placeholder.
    for (std::size_t i = 1; i < m.jogadores.size(); ++i) {
        const jogador_& j = m.jogadores[i];
        if (j.time != clube || j.junior) continue;
        // Salaries are stored scaled and converted to whole units one by one, and academy players
        // are left out.
        folha += rnd_fracao(j.salario, escala_dinheiro);
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(folha, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void recalcula_folha(Mundo& m, std::int32_t clube) {
    financas_* f = financas_do_clube(m, clube);
    if (f) f->salario_semanal = folha_salarial(m, clube);
}

// Applies the same rule as `folha_salarial` to every club in one pass over the players, instead of
// one pass per club.
void recalcula_folhas(Mundo& m) {
    if (m.financas.size() < m.times.size()) m.financas.resize(m.times.size());
    std::vector<std::int64_t> folhas(m.times.size(), 0);
    for (std::size_t i = 1; i < m.jogadores.size(); ++i) {
        const jogador_& j = m.jogadores[i];
        if (j.junior || !indice_valido(m.times, j.time)) continue;
        folhas[static_cast<std::size_t>(j.time)] += rnd_fracao(j.salario, escala_dinheiro);
    }
    for (std::size_t c = 0; c < m.times.size(); ++c) {
        // Resetting to 0 and then calling `soma` saturates the int64 sum into the int32 line.
        m.financas[c].salario_semanal = 0;
        soma(m.financas[c].salario_semanal, folhas[c]);
    }
}

// `salario` is in whole units, and an invalid club on either side is skipped.
void move_folha(Mundo& m, std::int32_t de, std::int32_t para, std::int64_t salario) {
    if (financas_* f = financas_do_clube(m, de)) soma(f->salario_semanal, -salario);
    if (financas_* f = financas_do_clube(m, para)) soma(f->salario_semanal, salario);
}

void cobra_semana(Mundo& m, std::int32_t clube, bool com_juros) {
    financas_* f = financas_do_clube(m, clube);
    if (!f) return;
    time_& t = m.times[static_cast<std::size_t>(clube)];
    move_caixa(t, -std::int64_t{f->salario_semanal});
    soma(f->salarios, f->salario_semanal);
    // Interest is charged only when asked for and only on a positive balance.
    if (com_juros && f->emprestimo > 0) {
        const std::int32_t juros = juros_semanais(f->emprestimo);
        move_caixa(t, -std::int64_t{juros});
        soma(f->juros, juros);
    }
}

void registra_renda(Mundo& m, std::int32_t mandante, std::int32_t visitante, std::int32_t tipo,
                    std::int32_t renda) {
    // Cup gates are split evenly, and integer division drops the odd unit: 10 001 gives 5 000 to
    // each club.
    if (tipo == tipo_copa) {
        const std::int32_t metade = renda / 2;
        for (std::int32_t clube : {mandante, visitante})
            if (financas_* f = financas_do_clube(m, clube)) {
                move_caixa(m.times[static_cast<std::size_t>(clube)], metade);
                soma(f->ingressos, metade);
            }
        return;
    }
    // Other club competitions credit the whole gate to the home side, and any type not listed
    // books nothing.
    const bool de_clubes = tipo == tipo_amistoso || tipo == tipo_liga || tipo == tipo_estadual ||
                           tipo == tipo_continental1 || tipo == tipo_mundial || tipo == tipo_continental2 ||
                           tipo == tipo_recopa;
    if (!de_clubes) return;
    if (financas_* f = financas_do_clube(m, mandante)) {
        move_caixa(m.times[static_cast<std::size_t>(mandante)], renda);
        soma(f->ingressos, renda);
    }
}

void dinheiro_da_partida(Mundo& m, std::int32_t tipo, std::int32_t mandante, std::int32_t visitante,
                         std::int32_t renda) {
    // A league or state match on a Sunday charges the week with interest. A preseason friendly on
    // a day `amistoso_paga_salarios` accepts charges salaries only, because `com_juros` is false
    // there. Both clubs are charged before the gate is booked.
    const bool semana = (tipo == tipo_liga || tipo == tipo_estadual) && dia_semana(data_do_dia(m)) == domingo;
    const bool pre_temporada = tipo == tipo_amistoso && amistoso_paga_salarios(m.estado.dia_atual);
    if (semana || pre_temporada) {
        cobra_semana(m, mandante, semana);
        cobra_semana(m, visitante, semana);
    }
    registra_renda(m, mandante, visitante, tipo, renda);
}

void paga_premio(Mundo& m, std::int32_t clube, std::int32_t valor) {
    financas_* f = financas_do_clube(m, clube);
    if (!f) return;
    move_caixa(m.times[static_cast<std::size_t>(clube)], valor);
    soma(f->premios, valor);
}

std::int64_t entradas_temporada(const financas_& f) {
    // The loan movement since the season began counts as money in.
    return std::int64_t{f.ingressos} + f.venda_jogadores + f.premios +
           (std::int64_t{f.emprestimo} - f.emprestimo_inicio) + f.patrocinio;
}

std::int64_t saidas_temporada(const financas_& f) {
    return std::int64_t{f.multa_rescisao} + f.diversos + f.compra_jogadores + f.estadio + f.salarios +
           f.juros;
}

std::int64_t saldo_temporada(const financas_& f) {
    return entradas_temporada(f) - saidas_temporada(f);
}

std::int32_t patrocinio_divisao(std::int32_t divisao) {
    static constexpr std::int32_t valores[] = {500000, 3000000, 1500000, 1000000, 800000};
    // Any division outside 1..4 takes the first entry; division 2 gives 1 500 000.
    return divisao >= 1 && divisao <= 4 ? valores[divisao] : valores[0];
}

void marca_caixa_inicial(Mundo& m) {
    if (m.financas.size() < m.times.size()) m.financas.resize(m.times.size());
    m.caixa_inicio_temporada.resize(m.times.size());
    for (std::size_t c = 0; c < m.times.size(); ++c)
        m.caixa_inicio_temporada[c] = m.times[c].caixa - saldo_temporada(m.financas[c]) * escala_dinheiro;
}

namespace {

// Clubs of the countries in play come first in the club array.
std::int32_t clubes_em_jogo(const Mundo& m) {
    return std::clamp<std::int32_t>(m.estado.num_clubes, 0, static_cast<std::int32_t>(m.times.size()));
}

void paga_inscricoes(Mundo& m, std::int32_t clube) {
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    // Each competition the club is in adds its amount as an entry to both the cash and the
    // `patrocinio` line.
    if (t.no_continental1) lanca(m, clube, &financas_::patrocinio, 5000000);
    if (t.no_continental2) lanca(m, clube, &financas_::patrocinio, 3000000);
    if (t.na_copa_nacional) lanca(m, clube, &financas_::patrocinio, 1000000);
}

} // namespace

void dinheiro_inicial(Mundo& m) {
    if (m.financas.size() < m.times.size()) m.financas.resize(m.times.size());
    // Registrations move cash through `lanca`, while the division money is only written to the
    // ledger. With cash C, division money S and registrations R, the cash becomes C + R and the
    // balance S + R, so the start is marked at C − S.
    for (std::int32_t c = 0; c < clubes_em_jogo(m); ++c) {
        paga_inscricoes(m, c);
        // Already in the starting cash: the season begins before it came in.
        soma(m.financas[static_cast<std::size_t>(c)].patrocinio,
             patrocinio_divisao(m.times[static_cast<std::size_t>(c)].divisao));
    }
    marca_caixa_inicial(m);
}

void zera_financas(Mundo& m) {
    if (m.financas.size() < m.times.size()) m.financas.resize(m.times.size());
    for (std::size_t c = 0; c < m.times.size(); ++c) {
        financas_& f = m.financas[c];
        const std::int32_t emprestimo = f.emprestimo;
        // The ledger is cleared except for the loan balance, which also becomes the season's
        // starting balance, so this season's loan movement starts at 0.
        f = financas_{};
        f.emprestimo = emprestimo;
        f.emprestimo_inicio = emprestimo;
        time_& t = m.times[c];
        t.cd = std::max(t.cd, 80);
        t.ct = std::max(t.ct, 80);
    }
    // Must follow the reset, which cleared `salario_semanal`. With an empty ledger, the start mark
    // then equals the current cash.
    recalcula_folhas(m);
    marca_caixa_inicial(m);
}

void dinheiro_da_temporada(Mundo& m) {
    if (m.financas.size() < m.times.size()) m.financas.resize(m.times.size());
    for (std::int32_t c = 0; c < clubes_em_jogo(m); ++c) {
        time_& t = m.times[static_cast<std::size_t>(c)];
        const std::int32_t valor = patrocinio_divisao(t.divisao);
        if (!t.humano) {
            // The computer club's cash is set anew; the season's start moves with it.
            const std::int64_t novo = std::int64_t{12000000} * escala_dinheiro;
            // Shifting the start mark by the same difference as the cash keeps the season balance
            // equal to the change of cash.
            if (indice_valido(m.caixa_inicio_temporada, c))
                m.caixa_inicio_temporada[static_cast<std::size_t>(c)] += novo - t.caixa;
            t.caixa = novo;
        }
        // Every club in play, human or computer, books the division money and its registrations as
        // entries.
        lanca(m, c, &financas_::patrocinio, valor);
        paga_inscricoes(m, c);
    }
}
