#pragma once
// The club and coach selection: each human coach in turn picks a club of the prepared leagues, types a
// name and chooses a nationality. After the last one the choices are complete in the configuration
// and the world can be built.
#include "novo_jogo/tema_novo_jogo.h"
#include "setup/novo_jogo.h"

struct sessao;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class seletor_clubes;

class tela_escolha_time : public tela_fundo {
    Q_OBJECT
  public:
    // The session's world holds the prepared leagues; `cfg` the settings they were prepared from.
    tela_escolha_time(sessao& s, config_novo_jogo_ cfg, QWidget* pai = nullptr);

    const config_novo_jogo_& config() const { return cfg_; }
    std::int32_t humano_atual() const { return humano_; }
    seletor_clubes* seletor() const { return seletor_; }
    bool vinte_clubes() const { return vinte_; }

    // The confirm button.
    void confirmar();

  signals:
    // The last human coach has chosen; config() holds every choice.
    void escolhas_feitas(const config_novo_jogo_& cfg);

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    void muda_pais();
    void reavalia();
    void mostra_vez();

    sessao& sessao_;
    config_novo_jogo_ cfg_;
    std::int32_t humano_ = 1;
    bool vinte_ = true;
    bool terminou_ = false;

    QLabel* rotulo_pais_ = nullptr;
    QComboBox* combo_pais_ = nullptr;
    QLabel* rotulo_time_ = nullptr;
    QLineEdit* nome_ = nullptr;
    QComboBox* nacionalidade_ = nullptr;
    seletor_clubes* seletor_ = nullptr;
    QPushButton* confirmar_ = nullptr;
};
