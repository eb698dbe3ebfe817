/*
 * Backs a read-only table view with rows of cells kept in modelo_grade. Each row keeps its
 * addition number in `original`. A stable sort uses it to break ties, column -1 uses it to return
 * to addition order, and callers use it to find a row again after sorting. Background, text
 * colour, font, icon, tooltip and alignment come from the cell, then its row, then the alternating
 * grid colours. grade_ordenavel creates the model, sets view behaviour and each column's width or
 * hiding, refits widths after each reset, and reports the current row through linha_escolhida.
 */
#include "widgets/grade_ordenavel.h"

#include <QFont>
#include <QHeaderView>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace {

// Values of these types are compared as doubles. Bool is among them, so false and true order as 0
// and 1.
bool numerico(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace

modelo_grade::modelo_grade(std::vector<coluna_grade> colunas, QObject* pai)
    : QAbstractTableModel(pai), colunas_(std::move(colunas)),
      colador_(QLocale(QLocale::Portuguese, QLocale::Brazil)) {
    colador_.setCaseSensitivity(Qt::CaseInsensitive);
    colador_.setNumericMode(true);
}

int modelo_grade::coluna(QStringView nome) const {
    for (std::size_t i = 0; i < colunas_.size(); ++i)
        if (colunas_[i].nome == nome) return static_cast<int>(i);
    return -1;
}

void modelo_grade::ajusta(linha_grade& l) const {
    // Pads short rows with empty cells and cuts long ones to the column count, so every cell index
    // below columnCount() is valid in data and celula.
    l.celulas.resize(colunas_.size());
}

void modelo_grade::limpa() {
    beginResetModel();
    linhas_.clear();
    proxima_original_ = 0;
    endResetModel();
}

void modelo_grade::define_linhas(std::vector<std::vector<celula_grade>> linhas) {
    beginResetModel();
    linhas_.clear();
    proxima_original_ = 0;
    linhas_.reserve(linhas.size());
    for (auto& celulas : linhas) {
        linha_grade l;
        l.celulas = std::move(celulas);
        // Addition numbers restart at 0 on each reset and only grow, so they stay unique among the
        // current rows.
        l.original = proxima_original_++;
        ajusta(l);
        linhas_.push_back(std::move(l));
    }
    endResetModel();
    // After a reset, the last chosen sort is applied again, so new rows follow the order the
    // header shows.
    if (coluna_ordenada_ >= 0) sort(coluna_ordenada_, ordem_);
}

int modelo_grade::acrescenta_linha(std::vector<celula_grade> celulas) {
    const int linha = static_cast<int>(linhas_.size());
    // A new row is appended at the end even while a sort is active, and it stays there until the
    // next sort.
    beginInsertRows({}, linha, linha);
    linha_grade l;
    l.celulas = std::move(celulas);
    l.original = proxima_original_++;
    ajusta(l);
    linhas_.push_back(std::move(l));
    endInsertRows();
    return linha;
}

int modelo_grade::linha_original(int linha) const {
    if (linha < 0 || linha >= rowCount()) return -1;
    return linhas_[static_cast<std::size_t>(linha)].original;
}

int modelo_grade::linha_de_original(int original) const {
    // A linear search, because sorting moves rows: it maps an addition number back to the row's
    // current position.
    for (std::size_t i = 0; i < linhas_.size(); ++i)
        if (linhas_[i].original == original) return static_cast<int>(i);
    return -1;
}

const celula_grade* modelo_grade::celula(int linha, int col) const {
    if (linha < 0 || linha >= rowCount() || col < 0 || col >= columnCount()) return nullptr;
    return &linhas_[static_cast<std::size_t>(linha)].celulas[static_cast<std::size_t>(col)];
}

void modelo_grade::define_celula(int linha, int col, celula_grade c) {
    if (linha < 0 || linha >= rowCount() || col < 0 || col >= columnCount()) return;
    linhas_[static_cast<std::size_t>(linha)].celulas[static_cast<std::size_t>(col)] = std::move(c);
    emit dataChanged(index(linha, col), index(linha, col));
}

void modelo_grade::define_cor_linha(int linha, const QColor& fundo, const QColor& cor_texto) {
    if (linha < 0 || linha >= rowCount()) return;
    auto& l = linhas_[static_cast<std::size_t>(linha)];
    l.fundo = fundo;
    l.cor_texto = cor_texto;
    emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
}

void modelo_grade::define_cores_alternadas(const QColor& par, const QColor& impar) {
    alternada_[0] = par;
    alternada_[1] = impar;
    // Every cell is refreshed, because a row's alternate colour depends on its position.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QVariant modelo_grade::valor_ordem(const linha_grade& l, int col) const {
    const auto& c = l.celulas[static_cast<std::size_t>(col)];
    // The cell's ordem wins. Otherwise the text is used, so the column sorts as collated strings.
    return c.ordem.isValid() ? c.ordem : QVariant(c.texto);
}

int modelo_grade::compara(const linha_grade& a, const linha_grade& b, int col) const {
    const QVariant va = valor_ordem(a, col), vb = valor_ordem(b, col);
    const bool na = numerico(va), nb = numerico(vb);
    if (na && nb) {
        const double da = va.toDouble(), db = vb.toDouble();
        return da < db ? -1 : (db < da ? 1 : 0);
    }
    // With one number and one non-number, the number is always less. Descending order negates
    // this, putting numbers last.
    if (na != nb) return na ? -1 : 1; // numbers before texts
    if (va.typeId() == QMetaType::QString || vb.typeId() == QMetaType::QString)
        return colador_.compare(va.toString(), vb.toString());
    const QPartialOrdering o = QVariant::compare(va, vb);
    if (o == QPartialOrdering::Less) return -1;
    if (o == QPartialOrdering::Greater) return 1;
    return 0;
}

void modelo_grade::sort(int col, Qt::SortOrder ordem) {
    if (col >= columnCount() || col < -1) return;
    // A request for a non-sortable column is ignored, and the previous column and order stay
    // recorded.
    if (col >= 0 && !colunas_[static_cast<std::size_t>(col)].ordenavel) return;
    int chave = col;
    // ordena_por sends the comparison to another column's values, while coluna_ordenada_ records
    // the clicked column. An unknown key sorts by the clicked column itself.
    if (col >= 0 && !colunas_[static_cast<std::size_t>(col)].ordena_por.isEmpty()) {
        const int twin = coluna(colunas_[static_cast<std::size_t>(col)].ordena_por);
        if (twin >= 0) chave = twin;
    }
    coluna_ordenada_ = col;
    ordem_ = ordem;

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Sorting a permutation of row indices, rather than the rows, keeps the old-to-new mapping
    // needed for persistent indexes.
    std::vector<int> perm(linhas_.size());
    std::iota(perm.begin(), perm.end(), 0);
    std::stable_sort(perm.begin(), perm.end(), [&](int i, int j) {
        const auto& a = linhas_[static_cast<std::size_t>(i)];
        const auto& b = linhas_[static_cast<std::size_t>(j)];
        if (chave >= 0) {
            int c = compara(a, b, chave);
            // Descending order negates the comparison but not the tie-break, so equal rows keep
            // their addition order either way.
            if (ordem == Qt::DescendingOrder) c = -c;
            if (c != 0) return c < 0;
        }
        return a.original < b.original; // ties keep the order of addition
    });
    std::vector<linha_grade> novas;
    novas.reserve(linhas_.size());
    std::vector<int> nova_posicao(linhas_.size());
    for (std::size_t k = 0; k < perm.size(); ++k) {
        // Maps each old row to its new row. Example: perm {2,0,1} gives old 2 → 0, old 0 → 1, old
        // 1 → 2.
        nova_posicao[static_cast<std::size_t>(perm[k])] = static_cast<int>(k);
        novas.push_back(std::move(linhas_[static_cast<std::size_t>(perm[k])]));
    }
    linhas_ = std::move(novas);
    // Persistent indexes, such as the view's current item and selection, are moved to follow their
    // rows, so the chosen row stays chosen after a sort.
    const QModelIndexList antigos = persistentIndexList();
    QModelIndexList novos;
    novos.reserve(antigos.size());
    for (const QModelIndex& i : antigos)
        novos.append(index(nova_posicao[static_cast<std::size_t>(i.row())], i.column()));
    changePersistentIndexList(antigos, novos);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int modelo_grade::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int modelo_grade::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(colunas_.size());
}

QVariant modelo_grade::data(const QModelIndex& indice, int papel) const {
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const auto& l = linhas_[static_cast<std::size_t>(indice.row())];
    const auto& c = l.celulas[static_cast<std::size_t>(indice.column())];
    switch (papel) {
    case Qt::DisplayRole:
        return c.texto;
    case Qt::ToolTipRole:
        return c.dica.isEmpty() ? QVariant() : QVariant(c.dica);
    case Qt::BackgroundRole: {
        // The band colour follows the row's current position, so banding stays even after a sort.
        // A cell's colour beats its row's, and the row's beats the band.
        const QColor& alternada = alternada_[indice.row() % 2];
        const QColor cor = c.fundo.isValid() ? c.fundo : (l.fundo.isValid() ? l.fundo : alternada);
        return cor.isValid() ? QVariant(cor) : QVariant();
    }
    case Qt::ForegroundRole: {
        // Text colour has no alternating fallback: cell, then row, otherwise no value, so the
        // view's palette applies.
        const QColor cor = c.cor_texto.isValid() ? c.cor_texto : l.cor_texto;
        return cor.isValid() ? QVariant(cor) : QVariant();
    }
    case Qt::FontRole:
        if (c.negrito) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::DecorationRole:
        return c.icone.isNull() ? QVariant() : QVariant(c.icone);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(colunas_[static_cast<std::size_t>(indice.column())].alinhamento);
    case papel_ordem:
        return valor_ordem(l, indice.column());
    default:
        return {};
    }
}

QVariant modelo_grade::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= columnCount()) return {};
    const auto& c = colunas_[static_cast<std::size_t>(secao)];
    if (papel == Qt::DisplayRole) return c.titulo;
    // UserRole on a header section gives the column's key.
    if (papel == Qt::UserRole) return c.nome;
    return {};
}

Qt::ItemFlags modelo_grade::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    // Without ItemIsEditable, cells change only through define_celula.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

grade_ordenavel::grade_ordenavel(std::vector<coluna_grade> colunas, QWidget* pai)
    : QTableView(pai), modelo_(new modelo_grade(std::move(colunas), this)) {
    setModel(modelo_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    // Rows are the font's height plus 4 pixels rather than the style's default.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    // No sort until the user clicks a header: the rows keep the order they were added in.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting makes header clicks call the model's sort. With the indicator already at
    // -1, any sort this triggers asks for column -1, which keeps addition order.
    setSortingEnabled(true);
    const auto& cols = modelo_->colunas();
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const int c = static_cast<int>(i);
        setColumnHidden(c, cols[i].oculta);
        // Columns with a fixed width get it now. The others are fitted to their contents after
        // each model reset by the lambda below.
        if (cols[i].largura > 0) setColumnWidth(c, cols[i].largura);
    }
    auto ajusta_larguras = [this] {
        const auto& cs = modelo_->colunas();
        for (std::size_t i = 0; i < cs.size(); ++i)
            if (cs[i].largura <= 0 && !cs[i].oculta) resizeColumnToContents(static_cast<int>(i));
    };
    // Only modelReset refits widths, so rows added by acrescenta_linha or edited by define_celula
    // do not resize columns.
    connect(modelo_, &QAbstractItemModel::modelReset, this, ajusta_larguras);
    // An invalid current index, meaning no current row, is reported as -1.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) { emit linha_escolhida(atual.isValid() ? atual.row() : -1); });
}

int grade_ordenavel::linha_atual() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}
