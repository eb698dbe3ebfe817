/*
 * Builds the HTML text of the player panel on the main screen from the world data. The status and
 * contract lines are also public, so other screens can reuse them. texto_painel_jogador adds this
 * season's games, goals and yellow cards to them. It wraps every line in shad tags and joins the
 * lines with br.
 */
#include "principal/painel_jogador.h"

#include "club/painel_clube.h"
#include "club/regras_elenco.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "world/data.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <algorithm>

namespace {

// Integer division by escala_dinheiro truncates, and the result is clamped to int32 before
// dinheiro_extenso formats it. An amount beyond that range shows as INT32_MAX or INT32_MIN instead
// of wrapping.
QString dinheiro(std::int64_t valor) {
    const auto v =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(valor / escala_dinheiro, INT32_MIN, INT32_MAX));
    return QStringLiteral("$") + texto_qt(dinheiro_extenso(v));
}

// The label goes into the HTML raw, so callers must pass plain text with no markup. Only the value
// is escaped.
QString rotulo(const char* r, const QString& v) {
    return QStringLiteral("<b>%1</b> %2").arg(QString::fromUtf8(r), v.toHtmlEscaped());
}

} // namespace

// Suspensions are read only when tipo_dia indexes a valid player type. Three yellows are checked
// before the suspension count, so they win when both apply. An injury shows only while
// lesionado_ate is strictly after today's date, so a player whose injury ends today is already
// fit.
QString linha_situacao(const Mundo& m, std::int32_t p) {
    if (p <= 0 || !indice_valido(m.jogadores, p)) return {};
    const jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
    const std::int32_t tipo = m.estado.tipo_dia;
    if (tipo >= 0 && tipo < num_tipos_jogador) {
        if (j.amarelos[tipo] >= 3) return QStringLiteral("Suspenso por 1 jogo: 3 cartões amarelos");
        if (j.suspensao[tipo] > 0) return QStringLiteral("Suspenso por %1 jogo(s)").arg(j.suspensao[tipo]);
    }
    if (j.lesionado_ate > m.calendario.data(m.estado.dia_atual))
        return QStringLiteral("Contundido até ") + texto_qt(data_curta(j.lesionado_ate));
    return {};
}

QString linha_contrato(const Mundo& m, std::int32_t p) {
    if (p <= 0 || !indice_valido(m.jogadores, p)) return {};
    const jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
    // A player on loan here shows his loan end date even when contrato_expirado would also hold,
    // because the loan test comes first.
    if (j.emprestimo == emprestimo_aqui)
        return QStringLiteral("Emprestado até ") + texto_qt(data_curta(j.contrato_ate));
    if (contrato_expirado(m, p)) return QStringLiteral("Jogador com contrato expirado");
    return QStringLiteral("Contrato até ") + texto_qt(data_curta(j.contrato_ate));
}

QString texto_painel_jogador(const Mundo& m, std::int32_t p) {
    if (p <= 0 || !indice_valido(m.jogadores, p)) return {};
    const jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
    numeros_temporada_ n;
    // Only rows for this player, his current club and the current season are added up. Games for a
    // former club in the same season are left out, and several matching rows are summed.
    for (const estatistica_temporada_& e : m.arquivo.estatisticas_temporada)
        if (e.jogador == p && e.clube == j.time && e.temporada == m.estado.temporada) {
            n.gols += e.gols;
            n.jogos += e.jogos;
            n.amarelos += e.amarelos;
        }
    const texto_celula h = texto_habilidades(j.habilidade1, j.habilidade2);
    // The hint text is preferred over the short text whenever it is not empty.
    const QString car = h.dica.empty() ? texto_qt(h.texto) : texto_qt(h.dica);
    QStringList l;
    l << rotulo("Nome:", texto_qt(j.nome.utf8())) + QStringLiteral(" - ") +
             texto_qt(nome_posicao(j.posicao)).toHtmlEscaped();
    l << rotulo("Força:", QString::number(j.forca)) + QStringLiteral("  ") +
             rotulo("Idade:", QString::number(j.idade));
    // A player on the sale list shows his asking price instead of his pass value.
    l << rotulo("Passe:", dinheiro(j.avenda ? j.preco_venda : j.passe)) + QStringLiteral("  ") +
             rotulo("Salário:", dinheiro(j.salario));
    l << rotulo("Jogos:", QString::number(n.jogos)) + QStringLiteral("  ") +
             rotulo("Gols:", QString::number(n.gols)) + QStringLiteral("  <B>C.A.:</B> ") +
             QString::number(n.amarelos);
    l << rotulo("Características:", car);
    // The contract and status lines come back as plain text, so they are escaped here before
    // joining the HTML.
    l << linha_contrato(m, p).toHtmlEscaped();
    if (j.recem_transferido) l << QStringLiteral("Jogador só disponível no próximo jogo");
    const QString situacao = linha_situacao(m, p);
    if (!situacao.isEmpty())
        l << QStringLiteral("<font color=\"#FF6060\">") + situacao.toHtmlEscaped() +
                 QStringLiteral("</font>");
    // Each line gets its own shad pair. For example, the lines "a" and "b" give
    // "<shad>a</shad><br><shad>b</shad>".
    return QStringLiteral("<shad>") + l.join(QStringLiteral("</shad><br><shad>")) + QStringLiteral("</shad>");
}
