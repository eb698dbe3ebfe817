#pragma once
// The country list of the new-game screens: one row per country with a tick cell, the flag, the name,
// the number of playable clubs and the country id. Clicking the tick cell toggles the row.
#include <QTableWidget>
#include <cstdint>
#include <utility>
#include <vector>

struct recursos_jogo;

class lista_paises : public QTableWidget {
    Q_OBJECT
  public:
    enum coluna { col_marca, col_bandeira, col_nome, col_clubes, col_id, num_colunas };

    explicit lista_paises(const recursos_jogo& recursos, QWidget* pai = nullptr);

    // Rows in the order given: (country id, playable clubs).
    void define_paises(const std::vector<std::pair<std::int32_t, int>>& paises);
    int linha_de(std::int32_t pais) const; // -1 when the country is not listed
    std::int32_t pais_da_linha(int linha) const;

    void marca(std::int32_t pais, bool marcado);
    void marca_todos();
    void alterna_linha(int linha);
    bool marcado(std::int32_t pais) const;
    // Ticked countries in list order.
    std::vector<std::int32_t> marcados() const;

  signals:
    void marcacao_mudou();

  private:
    void define_marca(int linha, bool marcado);

    const recursos_jogo& recursos_;
    std::vector<std::int32_t> paises_;
};
