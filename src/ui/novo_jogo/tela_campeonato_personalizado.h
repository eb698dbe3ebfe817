#pragma once
// The custom-world screen "Campeonato personalizado": the countries whose clubs play together as one
// league pyramid of four divisions of ten. "Continuar >>" prepares those leagues in the session's world.
#include "database/varre_clubes.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "setup/novo_jogo.h"

struct sessao;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class lista_paises;

class tela_campeonato_personalizado : public tela_fundo {
    Q_OBJECT
  public:
    // `cfg` carries the options of the options screen; `varredura` is its scan of the club files.
    tela_campeonato_personalizado(sessao& s, const lista_clubes_& varredura, config_novo_jogo_ cfg,
                                  QWidget* pai = nullptr);

    lista_paises* lista() const { return lista_; }
    QPushButton* botao_continuar() const { return continuar_; }
    config_novo_jogo_ config() const;
    void continuar();

  signals:
    void voltar();
    void ligas_prontas(const config_novo_jogo_& cfg);

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    void atualiza_somas();

    sessao& sessao_;
    const lista_clubes_& varredura_;
    config_novo_jogo_ cfg_;
    bool saindo_ = false;

    lista_paises* lista_ = nullptr;
    QLabel* paises_com_times_ = nullptr;
    QLabel* paises_selecionados_ = nullptr;
    QLabel* times_selecionados_ = nullptr;
    QLabel* aviso_limite_ = nullptr;
    QCheckBox* jogar_copa_ = nullptr;
    QComboBox* sistema_ = nullptr;
    QPushButton* voltar_ = nullptr;
    QPushButton* continuar_ = nullptr;
};
