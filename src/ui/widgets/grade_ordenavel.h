#pragma once
// A grid with named columns (`nxnome`, `nxforca`, `tid`...), per-cell colours, hints and icons, sorted by
// clicking a column header. Screens keep an enum of their columns in the order they pass them here.
#include <QAbstractTableModel>
#include <QCollator>
#include <QColor>
#include <QPixmap>
#include <QTableView>
#include <QVariant>
#include <vector>

struct coluna_grade {
    QString nome;   // the column's key
    QString titulo; // header text
    bool oculta = false;
    bool ordenavel = true;
    QString
        ordena_por; // key of the column whose values order this one (a hidden numeric twin); empty: itself
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    int largura = 0; // pixels; 0: fit the contents
};

struct celula_grade {
    QString texto;
    QVariant ordem; // value used for sorting; invalid: the text
    QString dica;
    QColor fundo;     // invalid: the row's or the grid's colour
    QColor cor_texto; // invalid: the grid's colour
    QPixmap icone;
    bool negrito = false;
};

class modelo_grade : public QAbstractTableModel {
    Q_OBJECT
  public:
    // Role that gives a cell's sort value.
    static constexpr int papel_ordem = Qt::UserRole + 1;

    explicit modelo_grade(std::vector<coluna_grade> colunas, QObject* pai = nullptr);

    const std::vector<coluna_grade>& colunas() const { return colunas_; }
    int coluna(QStringView nome) const; // -1 when no column has that key

    // Rows are kept in the order added until a sort; `linha_original` gives the order of addition.
    void limpa();
    void define_linhas(std::vector<std::vector<celula_grade>> linhas);
    int acrescenta_linha(std::vector<celula_grade> celulas);
    int linha_original(int linha) const;
    int linha_de_original(int original) const; // -1 when absent

    const celula_grade* celula(int linha, int coluna) const;
    const celula_grade* celula(int linha, QStringView nome) const { return celula(linha, coluna(nome)); }
    void define_celula(int linha, int coluna, celula_grade c);
    void define_cor_linha(int linha, const QColor& fundo, const QColor& cor_texto = {});
    // Rows without their own background alternate these two colours (none when invalid).
    void define_cores_alternadas(const QColor& par, const QColor& impar);

    // Stable sort; column -1 restores the order of addition.
    void sort(int coluna, Qt::SortOrder ordem = Qt::AscendingOrder) override;
    int coluna_ordenada() const { return coluna_ordenada_; }
    Qt::SortOrder ordem() const { return ordem_; }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

  private:
    struct linha_grade {
        std::vector<celula_grade> celulas;
        QColor fundo, cor_texto;
        int original = 0;
    };
    void ajusta(linha_grade& l) const;
    int compara(const linha_grade& a, const linha_grade& b, int coluna) const;
    QVariant valor_ordem(const linha_grade& l, int coluna) const;

    std::vector<coluna_grade> colunas_;
    std::vector<linha_grade> linhas_;
    QColor alternada_[2];
    int proxima_original_ = 0;
    int coluna_ordenada_ = -1;
    Qt::SortOrder ordem_ = Qt::AscendingOrder;
    QCollator colador_;
};

class grade_ordenavel : public QTableView {
    Q_OBJECT
  public:
    explicit grade_ordenavel(std::vector<coluna_grade> colunas, QWidget* pai = nullptr);

    modelo_grade* modelo() const { return modelo_; }
    int linha_atual() const; // -1 with no row selected

  signals:
    void linha_escolhida(int linha);

  private:
    modelo_grade* modelo_;
};
