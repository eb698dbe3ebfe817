#pragma once
// The new-game options screen: real or custom mode, the countries whose leagues are played, the main
// country, the division size, the number of human coaches and the competitions. "Iniciar Jogo >>"
// prepares the leagues of the real mode in the session's world, or asks for the custom-world screen.
#include "database/varre_clubes.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "persistence/opcoes.h"
#include "setup/novo_jogo.h"
#include "setup/opcoes_novo_jogo.h"

#include <array>

struct sessao;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class lista_paises;
class tela_estaduais;
class tela_opcoes_extras;

class tela_opcoes_novo_jogo : public tela_fundo {
    Q_OBJECT
  public:
    explicit tela_opcoes_novo_jogo(sessao& s, QWidget* pai = nullptr);

    const lista_clubes_& varredura() const { return varredura_; }
    const opcoes_& opcoes() const { return op_; }
    const config_estaduais_& estaduais() const { return estaduais_; }
    const caixas_competicoes_& caixas() const { return caixas_; }
    QCheckBox* caixa(caixa_competicao c) const { return caixas_widgets_[static_cast<std::size_t>(c)]; }
    lista_paises* lista() const { return lista_; }

    // The settings as the core takes them (countries, main country, sizes, competitions, options).
    config_novo_jogo_ config() const;

    // "Iniciar Jogo >>".
    void iniciar();
    tela_estaduais* abre_estaduais();
    tela_opcoes_extras* abre_extras();

  signals:
    void voltar();
    // Real mode: the leagues are prepared in the session's world.
    void ligas_prontas(const config_novo_jogo_& cfg);
    // Custom mode: the custom-world screen takes over.
    void pede_personalizado(const config_novo_jogo_& cfg);

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    void monta();
    QWidget* monta_opcoes();
    QWidget* monta_paises();
    void preenche();
    void muda_modo();
    void muda_pais_principal();
    void clica_caixa(caixa_competicao c, bool marcada);
    void mostra_caixas();
    std::int32_t pais_principal() const;
    // Whether the main country's league is among the ticked ones (it has to be, to be played).
    bool pais_principal_marcado(const config_novo_jogo_& cfg) const;

    sessao& sessao_;
    lista_clubes_ varredura_;
    opcoes_ op_;
    config_estaduais_ estaduais_;
    caixas_competicoes_ caixas_;
    bool saindo_ = false;

    QRadioButton* modo_real_ = nullptr;
    QRadioButton* modo_fantasia_ = nullptr;
    QComboBox* pais_principal_ = nullptr;
    QRadioButton* divisoes_10_ = nullptr;
    QRadioButton* divisoes_20_ = nullptr;
    QComboBox* num_humanos_ = nullptr;
    std::array<QCheckBox*, num_caixas_competicao> caixas_widgets_{};
    QPushButton* botao_estaduais_ = nullptr;
    QPushButton* botao_extras_ = nullptr;
    lista_paises* lista_ = nullptr;
    QPushButton* sel_todas_ = nullptr;
    QPushButton* voltar_ = nullptr;
    QPushButton* iniciar_ = nullptr;
};
