#pragma once
// The list of the inbox: one row per message of a club, newest first, read live from the world so that
// a message marked read changes its picture and loses its bold at once.
#include <QAbstractTableModel>
#include <QColor>
#include <cstdint>
#include <vector>

struct Mundo;

class modelo_emails : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum coluna { col_lido, col_assunto, col_de, col_data, num_colunas };
    // The two colours of alternate rows.
    static const QColor cor_par, cor_impar;

    modelo_emails(const Mundo& m, std::int32_t clube, QObject* pai = nullptr);

    // Index into the world's messages of row `linha`, -1 outside the list.
    std::int32_t email_da_linha(int linha) const;
    int linha_do_email(std::int32_t email) const; // -1 when absent
    // A row's message changed (read mark, fine answer): the view draws it again.
    void linha_mudou(int linha);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    // Qt::DisplayRole: the header text; Qt::UserRole: the column's key ("lido", "assunto", "from",
    // "nxdata").
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

  private:
    const Mundo& m_;
    std::vector<std::int32_t> emails_;
};
