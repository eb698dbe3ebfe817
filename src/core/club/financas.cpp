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
    const std::int64_t total = std::int64_t{linha} + valor;
    linha = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void move_caixa(time_& t, std::int64_t valor) {
    t.caixa += valor * escala_dinheiro;
}

// Friendlies on these first calendar days of the season are the pre-season weeks: salaries are due.
constexpr std::int32_t dias_pre_temporada = 10;

} // namespace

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
    return static_cast<std::int32_t>(rnd_fracao(std::int64_t{saldo_emprestimo} * 3, 100));
}

financas_* financas_do_clube(Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube)) return nullptr;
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
        folha += rnd_fracao(j.salario, escala_dinheiro);
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(folha, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void recalcula_folha(Mundo& m, std::int32_t clube) {
    financas_* f = financas_do_clube(m, clube);
    if (f) f->salario_semanal = folha_salarial(m, clube);
}

void recalcula_folhas(Mundo& m) {
    if (m.financas.size() < m.times.size()) m.financas.resize(m.times.size());
    std::vector<std::int64_t> folhas(m.times.size(), 0);
    for (std::size_t i = 1; i < m.jogadores.size(); ++i) {
        const jogador_& j = m.jogadores[i];
        if (j.junior || !indice_valido(m.times, j.time)) continue;
        folhas[static_cast<std::size_t>(j.time)] += rnd_fracao(j.salario, escala_dinheiro);
    }
    for (std::size_t c = 0; c < m.times.size(); ++c) {
        m.financas[c].salario_semanal = 0;
        soma(m.financas[c].salario_semanal, folhas[c]);
    }
}

void cobra_semana(Mundo& m, std::int32_t clube, bool com_juros) {
    financas_* f = financas_do_clube(m, clube);
    if (!f) return;
    time_& t = m.times[static_cast<std::size_t>(clube)];
    move_caixa(t, -std::int64_t{f->salario_semanal});
    soma(f->salarios, f->salario_semanal);
    if (com_juros && f->emprestimo > 0) {
        const std::int32_t juros = juros_semanais(f->emprestimo);
        move_caixa(t, -std::int64_t{juros});
        soma(f->juros, juros);
    }
}

void registra_renda(Mundo& m, std::int32_t mandante, std::int32_t visitante, std::int32_t tipo,
                    std::int32_t renda) {
    if (tipo == tipo_copa) {
        const std::int32_t metade = renda / 2;
        for (std::int32_t clube : {mandante, visitante})
            if (financas_* f = financas_do_clube(m, clube)) {
                move_caixa(m.times[static_cast<std::size_t>(clube)], metade);
                soma(f->ingressos, metade);
            }
        return;
    }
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
    const bool semana = (tipo == tipo_liga || tipo == tipo_estadual) && dia_semana(data_do_dia(m)) == domingo;
    const bool pre_temporada =
        tipo == tipo_amistoso && m.estado.dia_atual >= 1 && m.estado.dia_atual <= dias_pre_temporada;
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
