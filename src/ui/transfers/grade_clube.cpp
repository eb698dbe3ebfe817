/*
 * Shows one club's professionals in a sortable grid: colunas() gives the base class
 * grade_ordenavel its column table, and preenche turns each player of elenco_ordenado into a row
 * of cells with text, sort value, colour, tooltip and icon. The money columns show formatted text,
 * while the hidden passet and salariot columns hold the plain integers. The hidden id column keeps
 * the player index in its sort value, which is how jogador_da_linha and linha_do_jogador map rows
 * back to players. encaixa_colunas is run with the name column at construction, after each change
 * of sort indicator and after each fill.
 */
#include "transfers/grade_clube.h"

#include "club/painel_clube.h"
#include "club/regras_elenco.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "principal/grade_elenco.h"
#include "transfers/modelo_busca.h"
#include "world/data.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QHeaderView>
#include <algorithm>

namespace {

// Odd rows use this colour and the others white; preenche hands both colours to the model before
// it sets the rows.
const QColor cor_amarelo_claro(0xFF, 0xFF, 0xE1);
// Green marks a player here on loan, navy a player offered for loan, and maroon the price of a
// listed player.
const QColor cor_verde(0, 128, 0);
const QColor cor_azul_marinho(0, 0, 128);
const QColor cor_marrom(128, 0, 0);

// The entries must stay in the order of the coluna enum, because preenche stores each cell at the
// index of its enum value. The third field is true only for id, passet and salariot, the hidden
// columns. The fifth field links passe to passet and salario to salariot, the columns that hold
// their integers.
std::vector<coluna_grade> colunas() {
    const auto esq = Qt::AlignLeft | Qt::AlignVCenter;
    const auto dir = Qt::AlignRight | Qt::AlignVCenter;
    const auto meio = Qt::AlignCenter;
    return {
        {QStringLiteral("posicaojog"), QStringLiteral("P"), false, true, {}, meio, 20},
        {QStringLiteral("funcaojog"), QStringLiteral("L"), false, true, {}, meio, 20},
        {QStringLiteral("nome"), QStringLiteral("Nome"), false, true, {}, esq, 0},
        {QStringLiteral("forca"), QStringLiteral("F"), false, true, {}, dir, 24},
        {QStringLiteral("energia"), QStringLiteral("E"), false, true, {}, dir, 24},
        {QStringLiteral("passe"), QStringLiteral("Passe"), false, true, QStringLiteral("passet"), dir, 0},
        {QStringLiteral("salario"), QStringLiteral("salario"), false, true, QStringLiteral("salariot"), dir,
         0},
        {QStringLiteral("idade"), QStringLiteral("I"), false, true, {}, dir, 22},
        {QStringLiteral("gols"), QStringLiteral("G"), false, true, {}, dir, 22},
        {QStringLiteral("habilidades"), QStringLiteral("Habil."), false, true, {}, esq, 0},
        {QStringLiteral("avenda"), QStringLiteral("Vda"), false, true, {}, meio, 30},
        {QStringLiteral("emprestimo"), QStringLiteral("Emp"), false, true, {}, meio, 30},
        {QStringLiteral("id"), QStringLiteral("id"), true, true, {}, dir, 0},
        {QStringLiteral("passet"), QStringLiteral("passet"), true, true, {}, dir, 0},
        {QStringLiteral("salariot"), QStringLiteral("salariot"), true, true, {}, dir, 0},
    };
}

// The cell gets its display text and an optional ordem. When ordem is not given it stays an empty
// QVariant.
celula_grade texto(const QString& s, QVariant ordem = {}) {
    celula_grade c;
    c.texto = s;
    c.ordem = std::move(ordem);
    return c;
}

// Divides the stored amount by escala_dinheiro and clamps the quotient to the int32 range before
// the cast, so a huge sum becomes INT32_MAX instead of wrapping. Integer division truncates toward
// zero.
std::int32_t inteiro(std::int64_t dinheiro) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(dinheiro / escala_dinheiro, INT32_MIN, INT32_MAX));
}

// Returns h when it lies in [0, num_habilidades); otherwise it returns one of two fallbacks,
// chosen by whether the player is a goalkeeper. preenche passes 0 and 1 for goalkeepers and 13 and
// 11 for other players.
std::int32_t habilidade(std::int32_t h, bool goleiro, std::int32_t padrao_goleiro, std::int32_t padrao) {
    return h >= 0 && h < num_habilidades ? h : (goleiro ? padrao_goleiro : padrao);
}

} // namespace

// The 16x16 icon size matches the pixmaps made by icone_a_venda.
grade_clube::grade_clube(QWidget* pai) : grade_ordenavel(colunas(), pai) {
    setObjectName(QStringLiteral("grade_clube"));
    setIconSize(QSize(16, 16));
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this] { encaixa_colunas(*this, col_nome); });
    encaixa_colunas(*this, col_nome);
}

// For a club index outside m.times, linhas stays empty and the model is still given the colours
// and an empty row list, so the grid is cleared. Goals come from numeros_da_temporada by player
// index, and a player with no entry shows 0.
void grade_clube::preenche(const Mundo& m, std::int32_t clube) {
    std::vector<std::vector<celula_grade>> linhas;
    if (indice_valido(m.times, clube)) {
        const auto numeros = numeros_da_temporada(m, clube);
        for (const std::int32_t p : elenco_ordenado(m, clube)) {
            // The index comes from elenco_ordenado and is used without a bounds check.
            const jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
            // Each row has num_colunas cells, so every enum index can be written. Cells that are
            // not set keep their defaults.
            std::vector<celula_grade> l(num_colunas);
            l[col_posicao] = texto(texto_qt(letra_posicao(j.posicao)));
            l[col_lado] = texto(j.lado == lado_esquerdo ? QStringLiteral("E") : QStringLiteral("D"));
            l[col_nome] = texto(texto_qt(j.nome.utf8()));
            if (j.estrela) l[col_nome].negrito = true;
            if (j.emprestimo == emprestimo_aqui) {
                l[col_nome].cor_texto = cor_verde;
                l[col_nome].dica = QStringLiteral("Emprestado até ") + texto_qt(data_curta(j.contrato_ate));
            } else if (j.emprestimo == emprestimo_oferecido) {
                l[col_nome].cor_texto = cor_azul_marinho;
            }
            // Numeric cells also carry the number as ordem, so they can be ordered by value rather
            // than by text ("9" against "10").
            l[col_forca] = texto(QString::number(j.forca), j.forca);
            l[col_energia] = texto(QString::number(j.energia), j.energia);

            // A listed player shows the price he is sold for.
            const std::int32_t valor = inteiro(j.avenda ? j.preco_venda : j.passe);
            // The column shows the shortened amount, the tooltip shows it written out, and passet
            // holds the integer. A listed player shows preco_venda in maroon instead of passe.
            l[col_passe] = texto(texto_qt(dinheiro_k(valor)));
            l[col_passe].dica = texto_qt(dinheiro_extenso(valor));
            l[col_passet] = texto(QString::number(valor), valor);
            if (j.avenda) l[col_passe].cor_texto = cor_marrom;
            const std::int32_t salario = inteiro(j.salario);
            l[col_salario] = texto(texto_qt(agrupa_digitos(salario)));
            l[col_salariot] = texto(QString::number(salario), salario);

            l[col_idade] = texto(QString::number(j.idade), j.idade);
            // Ages up to 31 are blue and ages of 32 and above are red.
            l[col_idade].cor_texto = j.idade > 31 ? QColor(Qt::red) : QColor(Qt::blue);
            const auto n = numeros.find(p);
            const std::int32_t gols = n == numeros.end() ? 0 : n->second.gols;
            l[col_gols] = texto(QString::number(gols), gols);
            const bool goleiro_ = j.posicao == goleiro;
            const texto_celula h = texto_habilidades(habilidade(j.habilidade1, goleiro_, 0, 13),
                                                     habilidade(j.habilidade2, goleiro_, 1, 11));
            l[col_habilidades] = texto(texto_qt(h.texto));
            l[col_habilidades].dica = texto_qt(h.dica);

            // The sale column shows only an icon. Its ordem of 1 or 0 groups listed players
            // together when it is sorted.
            l[col_venda].icone = icone_a_venda(j.avenda != 0);
            l[col_venda].ordem = j.avenda ? 1 : 0;
            if (j.avenda) l[col_venda].dica = QStringLiteral("À venda");
            const bool oferecido = j.emprestimo == emprestimo_oferecido;
            // "Sim" with ordem 1 appears only for a player offered for loan; other players get
            // empty text with ordem 0.
            l[col_emprestimo] = texto(oferecido ? QStringLiteral("Sim") : QString(), oferecido ? 1 : 0);
            if (oferecido) {
                l[col_emprestimo].cor_texto = cor_azul_marinho;
                l[col_emprestimo].dica = QStringLiteral("Disponível para empréstimo");
            }
            // jogador_da_linha reads the player index back from this ordem.
            l[col_id] = texto(QString::number(p), p);
            linhas.push_back(std::move(l));
        }
    }
    modelo()->define_cores_alternadas(QColor(Qt::white), cor_amarelo_claro);
    modelo()->define_linhas(std::move(linhas));
    encaixa_colunas(*this, col_nome);
}

// Returns -1 when the model gives no cell for that row.
std::int32_t grade_clube::jogador_da_linha(int linha) const {
    const celula_grade* c = modelo()->celula(linha, col_id);
    return c ? c->ordem.toInt() : -1;
}

// Scans the rows in display order and returns the first match. The cost grows with the number of
// rows.
int grade_clube::linha_do_jogador(std::int32_t jogador) const {
    for (int l = 0; l < modelo()->rowCount(); ++l)
        if (jogador_da_linha(l) == jogador) return l;
    return -1;
}
