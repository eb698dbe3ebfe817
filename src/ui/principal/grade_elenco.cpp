/*
 * Fills a sortable grid with a club's squad. preenche walks the players in squad order and builds
 * one row of celula_grade per player, setting text, sort value, icon, tooltip and text colour per
 * column. It then hands all rows, plus optional per-position row colours, to the model. Cells are
 * placed by index of the coluna enum, so the list in colunas() must keep the same order. The sort
 * value kept in each cell's ordem serves for sorting, for the energy bar and, in the hidden id
 * column, for mapping a row back to its player after any sort. encaixa_colunas refits widths after
 * each fill and each sort change.
 */
#include "principal/grade_elenco.h"

#include "club/painel_clube.h"
#include "club/regras_elenco.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "principal/icones_principal.h"
#include "widgets/cor_texto.h"
#include "world/formatacao.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

const QColor cor_amarelo_claro(0xFF, 0xFF, 0xE1);
const QColor cor_verde(0, 128, 0);
const QColor cor_azul_marinho(0, 0, 128);
const QColor cor_marrom(128, 0, 0);
const QColor cor_vermelho_escuro(139, 0, 0);
const QColor cor_oliva(128, 128, 0);

// The energy as a bar, with its number over it.
class delegado_energia : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base delegate draws the background and selection with the text removed. The bar is then
    // drawn from the cell's sort value clamped to 0..100, not from its text.
    void paint(QPainter* g, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        QStyleOptionViewItem o = opcao;
        initStyleOption(&o, indice);
        o.text.clear();
        QStyledItemDelegate::paint(g, o, indice);
        const int valor = std::clamp(indice.data(modelo_grade::papel_ordem).toInt(), 0, 100);
        const QRect r = opcao.rect.adjusted(3, 3, -3, -3);
        g->save();
        g->setPen(QColor(90, 90, 90));
        g->setBrush(QColor(235, 235, 235));
        g->drawRect(r.adjusted(0, 0, -1, -1));
        // Green from 70, yellow from 40, red below that.
        const QColor cor = valor >= 70   ? QColor(40, 160, 40)
                           : valor >= 40 ? QColor(230, 180, 0)
                                         : QColor(210, 40, 30);
        // The fill scales with the value inside a one-pixel border. With r 50 px wide and energy
        // 75, (50-2)*75/100 = 36 px of green; energy 50 gives 24 px of yellow and 30 gives 14 px
        // of red.
        g->fillRect(QRect(r.left() + 1, r.top() + 1, (r.width() - 2) * valor / 100, r.height() - 2), cor);
        g->setPen(Qt::black);
        QFont f = g->font();
        f.setPointSizeF(f.pointSizeF() * 0.85);
        g->setFont(f);
        g->drawText(r, Qt::AlignCenter, QString::number(valor));
        g->restore();
    }
};

// Entries follow the order of grade_elenco::coluna. The last value is the minimum width that
// encaixa_colunas keeps, and 0 leaves the width to title and content. status, salario and passe
// name their hidden numeric twin (nxstatus, salariot, passet) in the field before the alignment.
std::vector<coluna_grade> colunas() {
    const auto esq = Qt::AlignLeft | Qt::AlignVCenter;
    const auto dir = Qt::AlignRight | Qt::AlignVCenter;
    const auto meio = Qt::AlignCenter;
    return {
        {QStringLiteral("status"), QString(), false, true, QStringLiteral("nxstatus"), meio, 24},
        {QStringLiteral("posicaojog"), QStringLiteral("P"), false, false, {}, meio, 20},
        {QStringLiteral("condicao"), QString(), false, true, {}, meio, 22},
        {QStringLiteral("nome"), QStringLiteral("Nome"), false, true, {}, esq, 0},
        {QStringLiteral("funcaojog"), QStringLiteral("Lado"), false, true, {}, meio, 0},
        {QStringLiteral("forca"), QStringLiteral("F"), false, true, {}, dir, 24},
        {QStringLiteral("energia"), QStringLiteral("Energia"), false, true, {}, meio, 56},
        {QStringLiteral("salario"), QStringLiteral("Salário"), false, true, QStringLiteral("salariot"), dir,
         0},
        {QStringLiteral("passe"), QStringLiteral("Passe"), false, true, QStringLiteral("passet"), dir, 0},
        {QStringLiteral("gols"), QStringLiteral("G"), false, true, {}, dir, 22},
        {QStringLiteral("habilidades"), QStringLiteral("Car."), false, true, {}, esq, 0},
        {QStringLiteral("idade"), QStringLiteral("I"), false, true, {}, dir, 22},
        {QStringLiteral("moral"), QStringLiteral("M"), false, true, {}, meio, 24},
        {QStringLiteral("id"), QStringLiteral("id"), true, true, {}, dir, 0},
        {QStringLiteral("passet"), QStringLiteral("passet"), true, true, {}, dir, 0},
        {QStringLiteral("salariot"), QStringLiteral("salariot"), true, true, {}, dir, 0},
        {QStringLiteral("nxstatus"), QStringLiteral("nxstatus"), true, true, {}, dir, 0},
    };
}

// Checks in fixed priority: three yellow cards, then a suspension, then an injury lasting past
// today. Cards and suspensions are kept per day type, so a tipo outside 0..num_tipos_jogador-1
// skips both and only injury can apply.
marca_condicao condicao(const jogador_& j, std::int32_t tipo, double hoje) {
    const bool tipo_ok = tipo >= 0 && tipo < num_tipos_jogador;
    if (tipo_ok && j.amarelos[tipo] >= 3) return marca_condicao::tres_amarelos;
    if (tipo_ok && j.suspensao[tipo] > 0) return marca_condicao::suspenso;
    if (j.lesionado_ate > hoje) return marca_condicao::contundido;
    return marca_condicao::apto;
}

QString dica_condicao(marca_condicao c, bool estrela) {
    QString t;
    switch (c) {
    case marca_condicao::suspenso:
        t = QStringLiteral("Suspenso");
        break;
    case marca_condicao::tres_amarelos:
        t = QStringLiteral("Suspenso: 3 cartões amarelos");
        break;
    case marca_condicao::contundido:
        t = QStringLiteral("Contundido");
        break;
    case marca_condicao::apto:
        break;
    }
    // The star note stands alone for a fit player and is otherwise appended in brackets; an
    // injured star gets "Contundido (jogador estrela)".
    if (estrela) t += t.isEmpty() ? QStringLiteral("Jogador estrela") : QStringLiteral(" (jogador estrela)");
    return t;
}

// Plain text cell. The optional ordem is the value the grid sorts by and stays empty for text-only
// columns.
celula_grade texto(const QString& s, QVariant ordem = {}) {
    celula_grade c;
    c.texto = s;
    c.ordem = std::move(ordem);
    return c;
}

// Converts a stored money amount to whole units by dividing by escala_dinheiro, truncating toward
// zero. It then clamps the result into the int32 range, so very large amounts do not wrap.
std::int32_t inteiro(std::int64_t dinheiro) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(dinheiro / escala_dinheiro, INT32_MIN, INT32_MAX));
}

} // namespace

void encaixa_colunas(grade_ordenavel& g, int elastica) {
    QHeaderView* cabecalho = g.horizontalHeader();
    cabecalho->setStretchLastSection(false);
    // An out-of-range elastica stretches no column and leaves every visible column to the loop
    // below.
    if (elastica >= 0 && elastica < g.model()->columnCount())
        cabecalho->setSectionResizeMode(elastica, QHeaderView::Stretch);
    // Headers are drawn bold, with a few pixels of padding and a border.
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    const QFontMetrics medida(negrito);
    constexpr int folga_cabecalho = 10;
    const auto& colunas = g.modelo()->colunas();
    const int seta = cabecalho->sortIndicatorSection();
    for (int c = 0; c < static_cast<int>(colunas.size()); ++c) {
        if (c == elastica || g.isColumnHidden(c)) continue;
        const coluna_grade& col = colunas[static_cast<std::size_t>(c)];
        int largura = medida.horizontalAdvance(col.titulo) + folga_cabecalho;
        // The sorted column's header gets extra width equal to the header height, to make room for
        // the sort arrow.
        if (c == seta) largura += cabecalho->height();
        largura =
            std::max({largura, static_cast<const QAbstractItemView&>(g).sizeHintForColumn(c), col.largura});
        g.setColumnWidth(c, largura);
    }
}

grade_elenco::grade_elenco(QWidget* pai) : grade_ordenavel(colunas(), pai) {
    setObjectName(QStringLiteral("grade_elenco"));
    // Energy cells are painted as bars. The delegate is parented to the grid, so it is deleted
    // with it.
    setItemDelegateForColumn(col_energia, new delegado_energia(this));
    setIconSize(QSize(22, 16));
    // "P" gives the squad order back, whatever the last sort was.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int secao) {
        if (secao != col_posicao) return;
        modelo()->sort(-1);
        // The indicator is cleared as well, so no column shows an arrow once the squad order is
        // back.
        horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    });
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this] { encaixa_colunas(*this, col_nome); });
    encaixa_colunas(*this, col_nome);
}

void grade_elenco::preenche(Mundo& m, std::int32_t clube) {
    // Today's date is taken from the calendar at dia_atual; contract and injury dates are compared
    // against it.
    const double hoje = m.calendario.data(m.estado.dia_atual);
    // The current day type selects which card and suspension counters condicao reads.
    const std::int32_t tipo = m.estado.tipo_dia;
    const auto numeros = numeros_da_temporada(m, clube);
    // Position background colours are only used when opcornalista is nonzero.
    const bool cores = m.estado.opcornalista != 0;
    std::vector<std::vector<celula_grade>> linhas;
    std::vector<QColor> fundos;
    for (const std::int32_t p : elenco_ordenado(m, clube)) {
        jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
        std::vector<celula_grade> l(num_colunas);
        // The shirt icon shows the number, and the hidden nxstatus copy holds it as a sort value.
        l[col_status].icone = icone_numero(j.numero);
        l[col_nxstatus] = texto(QString::number(j.numero), j.numero);
        l[col_posicao] = texto(texto_qt(letra_posicao(j.posicao)));
        const marca_condicao c = condicao(j, tipo, hoje);
        l[col_condicao].icone = icone_condicao(c, j.estrela != 0);
        l[col_condicao].dica = dica_condicao(c, j.estrela != 0);
        // The sort key is the condition times two, plus one for a star, so rows group by condition
        // and, within each group, stars come after the others.
        l[col_condicao].ordem = static_cast<int>(c) * 2 + (j.estrela ? 1 : 0);
        l[col_nome] = texto(texto_qt(j.nome.utf8()));
        // The name colour marks the loan state: green for emprestimo_aqui, navy for
        // emprestimo_oferecido.
        if (j.emprestimo == emprestimo_aqui)
            l[col_nome].cor_texto = cor_verde;
        else if (j.emprestimo == emprestimo_oferecido)
            l[col_nome].cor_texto = cor_azul_marinho;
        l[col_lado] = texto(j.lado == lado_esquerdo ? QStringLiteral("E") : QStringLiteral("D"));
        l[col_forca] = texto(QString::number(j.forca), j.forca);
        l[col_energia] = texto(QString::number(j.energia), j.energia);

        const std::int32_t salario = inteiro(j.salario);
        l[col_salario] = texto(texto_qt(agrupa_digitos(salario)));
        l[col_salariot] = texto(QString::number(salario), salario);
        // Days left on the contract, as a difference of two calendar dates held as doubles.
        const double dias = j.contrato_ate - hoje;
        // Example: 10 days left gives the under-three-weeks tooltip and olive text, and 5 days
        // gives the one-week tooltip and dark red. A negative count gives the expired tooltip and
        // also dark red, since the colour test only checks below 8.
        if (dias < 0)
            l[col_salario].dica = QStringLiteral("Contrato expirado");
        else if (dias < 8)
            l[col_salario].dica = QStringLiteral("Contrato expira em 1 semana");
        else if (dias < 21)
            l[col_salario].dica = QStringLiteral("Contrato expira em menos de 3 semanas");
        if (dias < 8)
            l[col_salario].cor_texto = cor_vermelho_escuro;
        else if (dias < 21)
            l[col_salario].cor_texto = cor_oliva;
        else if (j.avenda)
            l[col_salario].cor_texto = cor_marrom;

        // A player up for sale shows his asking price instead of his transfer value, both in Passe
        // and in its hidden copy.
        const std::int32_t valor = inteiro(j.avenda ? j.preco_venda : j.passe);
        l[col_passe] = texto(texto_qt(dinheiro_k(valor)));
        l[col_passe].dica = texto_qt(dinheiro_extenso(valor));
        l[col_passet] = texto(QString::number(valor), valor);
        if (j.avenda)
            l[col_passe].cor_texto = cor_marrom;
        else if (j.emprestimo == emprestimo_aqui)
            l[col_passe].cor_texto = cor_verde;

        const auto n = numeros.find(p);
        // A player with no entry in the season numbers shows 0 goals.
        const std::int32_t gols = n == numeros.end() ? 0 : n->second.gols;
        l[col_gols] = texto(QString::number(gols), gols);
        const texto_celula h = texto_habilidades(j);
        l[col_habilidades] = texto(texto_qt(h.texto));
        l[col_habilidades].dica = texto_qt(h.dica);
        l[col_idade] = texto(QString::number(j.idade), j.idade);
        // Ages above 31 are shown in red and all others in blue.
        l[col_idade].cor_texto = j.idade > 31 ? QColor(Qt::red) : QColor(Qt::blue);
        l[col_moral].icone = icone_moral(j.moral);
        l[col_moral].ordem = j.moral;
        // Moral 3 or more reads high, exactly 2 normal, and anything else low; icone_moral clamps
        // the same value to 1..3 for the face.
        l[col_moral].dica = j.moral >= 3   ? QStringLiteral("Moral alta")
                            : j.moral == 2 ? QStringLiteral("Moral normal")
                                           : QStringLiteral("Moral baixa");
        // The hidden id holds the player index as its sort value, which jogador_da_linha reads
        // back.
        l[col_id] = texto(QString::number(p), p);
        linhas.push_back(std::move(l));
        // fundos stays parallel to linhas. An invalid QColor marks a row with no colour of its
        // own, including a player whose position is out of range.
        if (cores && j.posicao >= 0 && j.posicao < num_posicoes)
            fundos.push_back(cor_de_registro(m.estado.cores_posicao[j.posicao]));
        else
            fundos.emplace_back();
    }
    modelo()->define_cores_alternadas(QColor(Qt::white), cor_amarelo_claro);
    modelo()->define_linhas(std::move(linhas));
    for (std::size_t i = 0; i < fundos.size(); ++i)
        if (fundos[i].isValid())
            modelo()->define_cor_linha(modelo()->linha_de_original(static_cast<int>(i)), fundos[i]);
    encaixa_colunas(*this, col_nome);
}

std::int32_t grade_elenco::jogador_da_linha(int linha) const {
    const celula_grade* c = modelo()->celula(linha, col_id);
    // A row outside the model has no cell, which gives -1.
    return c ? c->ordem.toInt() : -1;
}

int grade_elenco::linha_do_jogador(std::int32_t jogador) const {
    // A linear scan over the displayed rows, so the row found follows the current sort.
    for (int l = 0; l < modelo()->rowCount(); ++l)
        if (jogador_da_linha(l) == jogador) return l;
    return -1;
}

void grade_elenco::seleciona_jogador(std::int32_t jogador) {
    const int l = linha_do_jogador(jogador);
    if (l >= 0) selectRow(l);
}
