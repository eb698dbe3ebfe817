/*
 * Serves a table model over a list of player indices into the world. It stores only the indices
 * and reads every name, figure and club from the referenced Mundo on each data() call, so the
 * world must outlive the model and changes in it show on the next repaint. define_jogadores and
 * ordena_por_passe both wrap their change in beginResetModel and endResetModel, so attached views
 * reload every row. icone_a_venda, shared with grade_clube, draws its two pixmaps once and reuses
 * them.
 */
#include "transfers/modelo_busca.h"

#include "match/tema_partida.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// Clamps after dividing by escala_dinheiro, the same way as in grade_clube.
std::int32_t inteiro(std::int64_t dinheiro) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(dinheiro / escala_dinheiro, INT32_MIN, INT32_MAX));
}

// The caract column shows text and a tooltip only when both skills pass this check.
bool habilidade_valida(std::int32_t h) {
    return h >= 0 && h < num_habilidades;
}

// Gives an empty name when the player's team index lies outside m.times.
QString nome_clube(const Mundo& m, std::int32_t clube) {
    return indice_valido(m.times, clube) ? texto_qt(m.times[static_cast<std::size_t>(clube)].nome.utf8())
                                         : QString();
}

} // namespace

QPixmap icone_a_venda(bool listado) {
    // The function-local statics are built on the first call and reused after that.
    static const QPixmap sim = [] {
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        // The tag has a pointed left end at (1.5, 8) and a body out to x = 14.5. The "$" is
        // centred in the rect that starts at x = 5.
        QPainterPath etiqueta;
        etiqueta.moveTo(1.5, 8);
        etiqueta.lineTo(6, 2.5);
        etiqueta.lineTo(14.5, 2.5);
        etiqueta.lineTo(14.5, 13.5);
        etiqueta.lineTo(6, 13.5);
        etiqueta.closeSubpath();
        g.setPen(QPen(QColor(0x6B, 0x3A, 0x06), 1));
        g.setBrush(QColor(0xF2, 0xA9, 0x2C));
        g.drawPath(etiqueta);
        QFont f;
        f.setPixelSize(10);
        f.setBold(true);
        g.setFont(f);
        g.setPen(QColor(0x3A, 0x1E, 0x00));
        g.drawText(QRectF(5, 2, 10, 12), Qt::AlignCenter, QStringLiteral("$"));
        return p;
    }();
    static const QPixmap nao = [] {
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        QPainter g(&p);
        // Draws a 2 px grey dash from x = 5 to 11 on the middle row.
        g.setPen(QPen(QColor(0x9A, 0xA4, 0x94), 2));
        g.drawLine(5, 8, 11, 8);
        return p;
    }();
    return listado ? sim : nao;
}

// data() gives cor_par to even rows and cor_impar to odd rows.
const QColor modelo_busca::cor_par{0xF4, 0xF7, 0xEE};
const QColor modelo_busca::cor_impar{0xE2, 0xEB, 0xD9};

// Both are kept as references, so the world and the resources must outlive the model.
modelo_busca::modelo_busca(const Mundo& m, const recursos_jogo& recursos, QObject* pai)
    : QAbstractTableModel(pai), m_(m), recursos_(recursos) {}

void modelo_busca::define_jogadores(std::vector<std::int32_t> jogadores) {
    beginResetModel();
    jogadores_ = std::move(jogadores);
    endResetModel();
}

// Sorts by the raw passe, not the clamped value, and counts an index outside the world as 0. The
// reset makes views reload.
void modelo_busca::ordena_por_passe(bool crescente) {
    const auto valor = [this](std::int32_t p) {
        return indice_valido(m_.jogadores, p) ? m_.jogadores[static_cast<std::size_t>(p)].passe : 0;
    };
    beginResetModel();
    std::stable_sort(jogadores_.begin(), jogadores_.end(), [&](std::int32_t a, std::int32_t b) {
        // The descending order uses > rather than a negated <, so equal values keep their order in
        // both directions, as stable_sort requires.
        return crescente ? valor(a) < valor(b) : valor(a) > valor(b);
    });
    endResetModel();
}

std::int32_t modelo_busca::jogador_da_linha(int linha) const {
    return linha >= 0 && static_cast<std::size_t>(linha) < jogadores_.size()
               ? jogadores_[static_cast<std::size_t>(linha)]
               : -1;
}

// A valid parent has no children, which keeps the model a flat table.
int modelo_busca::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(jogadores_.size());
}

int modelo_busca::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : num_colunas;
}

// Returns an empty QVariant for an invalid index, a column past the end, or a row whose stored
// index is no longer a valid player.
QVariant modelo_busca::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.column() >= num_colunas) return {};
    const std::int32_t p = jogador_da_linha(indice.row());
    if (!indice_valido(m_.jogadores, p)) return {};
    const jogador_& j = m_.jogadores[static_cast<std::size_t>(p)];
    const int c = indice.column();
    const bool habilidades = habilidade_valida(j.habilidade1) && habilidade_valida(j.habilidade2);
    switch (papel) {
    case Qt::DisplayRole:
        switch (c) {
        case col_jogador:
            return texto_qt(j.nome.utf8());
        case col_clube:
            return nome_clube(m_, j.time);
        case col_posicao:
            return texto_qt(letra_posicao(j.posicao));
        case col_lado:
            return texto_qt(letra_lado(j.lado));
        case col_forca:
            return j.forca;
        case col_idade:
            return j.idade;
        case col_salario:
            return texto_qt(agrupa_digitos(inteiro(j.salario)));
        case col_passe:
            // The value shown here is passe, even for a listed player, unlike grade_clube, which
            // shows preco_venda.
            return texto_qt(agrupa_digitos(inteiro(j.passe)));
        case col_caract:
            return habilidades ? texto_qt(texto_habilidades(j.habilidade1, j.habilidade2).texto) : QString();
        case col_gols:
            return j.gols_total;
        default:
            return {};
        }
    case Qt::DecorationRole:
        if (c == col_bandeira) return icone_bandeira(recursos_, j.pais);
        if (c == col_estrela && j.estrela) return icone_estrela(14);
        if (c == col_venda) return icone_a_venda(j.avenda != 0);
        return {};
    case Qt::ToolTipRole:
        if (c == col_bandeira) return texto_qt(nome_pais(j.pais));
        if (c == col_estrela && j.estrela) return QStringLiteral("Jogador estrela");
        if (c == col_venda) return j.avenda ? QStringLiteral("À venda") : QStringLiteral("Não está à venda");
        if (c == col_caract && habilidades) {
            const texto_celula t = texto_habilidades(j.habilidade1, j.habilidade2);
            // The tooltip falls back to the cell text when texto_habilidades gives no dica.
            return texto_qt(t.dica.empty() ? t.texto : t.dica);
        }
        if (c == col_passe) return texto_qt(dinheiro_extenso(inteiro(j.passe)));
        return {};
    case Qt::BackgroundRole:
        return indice.row() % 2 ? cor_impar : cor_par;
    case Qt::ForegroundRole:
        // Every cell uses the same dark text colour.
        return QColor(0x10, 0x24, 0x0E);
    case Qt::TextAlignmentRole:
        switch (c) {
        case col_jogador:
        case col_clube:
        case col_caract:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        case col_salario:
        case col_passe:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        default:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        }
    default:
        return {};
    }
}

QVariant modelo_busca::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= num_colunas) return {};
    // Both arrays follow the coluna enum order and must be kept in step with it. The flag and star
    // columns have empty titles.
    static const char* const chaves[num_colunas] = {"bandeira", "estrela", "jogador", "clube",   "posicao",
                                                    "lado",     "forca",   "idade",   "salario", "passe",
                                                    "caract",   "avenda",  "gols"};
    static const char* const titulos[num_colunas] = {"",        "",        "Jogador",   "Clube",   "P",
                                                     "L",       "F",       "Idade",     "Salário", "Passe",
                                                     "Caract.", "A venda", "Gols carr."};
    if (papel == Qt::DisplayRole) return QString::fromUtf8(titulos[secao]);
    if (papel == Qt::UserRole) return QString::fromLatin1(chaves[secao]);
    // The tooltip on the Passe header goes with tela_busca, which sorts only on clicks on that
    // header.
    if (papel == Qt::ToolTipRole && secao == col_passe) return QStringLiteral("Ordenar pelo valor");
    return {};
}

// ItemIsEditable is absent, so the cells are read-only.
Qt::ItemFlags modelo_busca::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
