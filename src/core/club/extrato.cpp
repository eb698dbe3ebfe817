/*
 * Builds the statement by copying the club's season ledger lines and using the shared helpers in
 * `financas` for the subtotals, balance and weekly interest. Cash is converted from its scaled
 * storage to whole units.
 */
#include "club/extrato.h"

#include "club/financas.h"
#include "world/arredonda.h"
#include "world/indice.h"
#include "world/mundo.h"

extrato_ extrato_do_clube(const Mundo& m, std::int32_t clube) {
    extrato_ e;
    if (!indice_valido(m.times, clube)) return e;
    // The cash is filled in before the ledger check, so a club without a ledger still shows its
    // cash.
    e.caixa = rnd_fracao(m.times[static_cast<std::size_t>(clube)].caixa, escala_dinheiro);
    // A club appended after the ledgers were sized has booked nothing yet.
    if (!indice_valido(m.financas, clube)) return e;
    const financas_& f = m.financas[static_cast<std::size_t>(clube)];

    e.ingressos = f.ingressos;
    e.venda_jogadores = f.venda_jogadores;
    e.premios = f.premios;
    // A season that began with a balance of 1 000 000 and now has 500 000 shows −500 000.
    e.emprestimo = std::int64_t{f.emprestimo} - f.emprestimo_inicio;
    e.patrocinio = f.patrocinio;
    e.subtotal_entradas = entradas_temporada(f);

    e.compra_jogadores = f.compra_jogadores;
    e.estadio = f.estadio;
    e.salarios = f.salarios;
    e.juros = f.juros;
    e.multa_rescisao = f.multa_rescisao;
    e.diversos = f.diversos;
    e.subtotal_saidas = saidas_temporada(f);
    e.saldo = saldo_temporada(f);
    e.mostra_juros_semanais = f.emprestimo > 0;
    // For example, a balance of 1 000 000 gives 30 000, which is 3 %.
    e.juros_semanais = juros_semanais(f.emprestimo);
    e.salario_semanal = f.salario_semanal;
    return e;
}
