/*
 * Table model of one club's inbox. The constructor takes the club's list of message indices once,
 * from emails_do_clube, and the model never rebuilds it, so messages added later do not appear.
 * Each data call reads its message from the world again, so a read mark or fine answer shows as
 * soon as the view repaints. linha_mudou triggers that repaint. Rows are positions in emails_;
 * email_da_linha and linha_do_email convert between rows and world indices.
 */
#include "careers/modelo_emails.h"

#include "careers/emails.h"
#include "careers/icones_emails.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "world/data.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <QFont>

const QColor modelo_emails::cor_par{0xF4, 0xF7, 0xEE};
const QColor modelo_emails::cor_impar{0xE2, 0xEB, 0xD9};

modelo_emails::modelo_emails(const Mundo& m, std::int32_t clube, QObject* pai)
    : QAbstractTableModel(pai), m_(m), emails_(emails_do_clube(m, clube)) {}

// Negative rows and rows past the end give -1. With three messages, row 3 gives -1.
std::int32_t modelo_emails::email_da_linha(int linha) const {
    return linha >= 0 && static_cast<std::size_t>(linha) < emails_.size()
               ? emails_[static_cast<std::size_t>(linha)]
               : -1;
}

// A linear search that returns the first matching row, or -1. linha_mudou ignores -1.
int modelo_emails::linha_do_email(std::int32_t email) const {
    for (std::size_t i = 0; i < emails_.size(); ++i)
        if (emails_[i] == email) return static_cast<int>(i);
    return -1;
}

// Out-of-range rows, -1 included, emit nothing. A valid row is signalled across every column.
void modelo_emails::linha_mudou(int linha) {
    if (linha < 0 || linha >= rowCount()) return;
    emit dataChanged(index(linha, 0), index(linha, num_colunas - 1));
}

int modelo_emails::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(emails_.size());
}

int modelo_emails::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : num_colunas;
}

QVariant modelo_emails::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.column() >= num_colunas) return {};
    const std::int32_t i = email_da_linha(indice.row());
    // The world index is checked again, so a list entry that no longer names a message gives empty
    // data instead of a read outside the vector.
    if (!indice_valido(m_.emails, i)) return {};
    const email_& e = m_.emails[static_cast<std::size_t>(i)];
    const int c = indice.column();
    switch (papel) {
    case Qt::DisplayRole:
        switch (c) {
        case col_assunto:
            return texto_qt(assunto_email(m_, e));
        case col_de:
            return texto_qt(remetente_email(m_, e));
        case col_data:
            return texto_qt(data_curta(e.data));
        default:
            return {};
        }
    case Qt::DecorationRole:
        return c == col_lido ? QVariant(icone_email(e.lido != 0)) : QVariant();
    case Qt::ToolTipRole:
        if (c == col_lido) return e.lido ? QStringLiteral("Lido") : QStringLiteral("Não lido");
        return c == col_assunto ? QVariant(texto_qt(assunto_email(m_, e))) : QVariant();
    case Qt::FontRole:
        if (!e.lido) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::BackgroundRole:
        // Row 0 uses cor_par, row 1 cor_impar, and so on alternately.
        return indice.row() % 2 ? cor_impar : cor_par;
    case Qt::ForegroundRole:
        return QColor(0x10, 0x24, 0x0E);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c == col_lido || c == col_data ? Qt::Alignment(Qt::AlignCenter)
                                                                  : Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant modelo_emails::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= num_colunas) return {};
    static const char* const chaves[num_colunas] = {"lido", "assunto", "from", "nxdata"};
    static const char* const titulos[num_colunas] = {"", "Assunto", "De", "Data"};
    if (papel == Qt::DisplayRole) return QString::fromUtf8(titulos[secao]);
    if (papel == Qt::UserRole) return QString::fromLatin1(chaves[secao]);
    return {};
}

Qt::ItemFlags modelo_emails::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
