#pragma once
// The state-championship screen: for every state with more than 5 playable clubs, the system of its
// championship and the tie-break of its finals. "Salvar" keeps them and writes `p_e` and `p_d`;
// "Restaurar padrões" brings back the defaults of all 27 states.
#include "setup/opcoes_novo_jogo.h"

#include <QDialog>
#include <array>

struct sessao;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

class tela_estaduais : public QDialog {
    Q_OBJECT
  public:
    tela_estaduais(sessao& s, const std::array<int, num_estados>& jogaveis, config_estaduais_& estaduais,
                   opcoes_& opcoes, QWidget* pai = nullptr);

    QTableWidget* tabela() const { return tabela_; }
    // The drop-downs of a listed row (nullptr for a state not listed).
    QComboBox* sistema_do_estado(std::int32_t estado) const;
    QComboBox* desempate_do_estado(std::int32_t estado) const;

    void salvar();
    void restaurar_padroes();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void preenche();
    int linha_do_estado(std::int32_t estado) const;

    sessao& sessao_;
    std::array<int, num_estados> jogaveis_;
    config_estaduais_& estaduais_;
    opcoes_& op_;
    std::vector<std::int32_t> listados_;
    QTableWidget* tabela_ = nullptr;
    QCheckBox* grupos_reais_ = nullptr;
};
