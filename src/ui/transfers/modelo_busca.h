#pragma once
// The result list of the player search: one row per player found, read live from the world, rows in
// two alternating colours. The list can be put in order of market value, up or down.
#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>
#include <cstdint>
#include <vector>

struct Mundo;
struct recursos_jogo;

class modelo_busca : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum coluna {
        col_bandeira,
        col_estrela,
        col_jogador,
        col_clube,
        col_posicao,
        col_lado,
        col_forca,
        col_idade,
        col_salario,
        col_passe,
        col_caract,
        col_venda,
        col_gols,
        num_colunas
    };
    static const QColor cor_par, cor_impar;

    modelo_busca(const Mundo& m, const recursos_jogo& recursos, QObject* pai = nullptr);

    // Replaces the list by these players, in the order given.
    void define_jogadores(std::vector<std::int32_t> jogadores);
    // Orders the list by market value; equal values keep their order.
    void ordena_por_passe(bool crescente);
    // Player index of row `linha`, -1 outside the list.
    std::int32_t jogador_da_linha(int linha) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    // Qt::DisplayRole: the header text; Qt::UserRole: the column's key.
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

  private:
    const Mundo& m_;
    const recursos_jogo& recursos_;
    std::vector<std::int32_t> jogadores_;
};

// The picture of the "A venda" column: a price tag for a listed player, a faint dash otherwise.
QPixmap icone_a_venda(bool listado);
